/*
 * Runs the home screen around open_, which names the drawer that is up. A tap on a bar switches
 * the controls off, then slides the drawers or opens a dialog; a callback later switches on what
 * may be used, from the end of the slide or from the dialog through a listener method. The
 * constructor builds the drawers and bars, and enter() slides them in. A game button stores the
 * chosen mode in GBL, which decides the next scene.
 */
#include "frontend/landingscreen.h"

#include "controls/blackBoxes.h"
#include "dialogs/di_highscores.h"
#include "frontend/firstTime.h"
#include "frontend/landingPanels.h"
#include "frontend/launchBackground.h"
#include "platform/console.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "state/app.h"
#include "state/avatars.h"
#include "state/gameChoices.h"
#include "state/sceneNames.h"

namespace glyphspin {
namespace {

using namespace constants::landing;

constexpr Millis panelMoveTime = 250;
constexpr Millis preGameEffectTime = 300;

/// From the fifth launch on, the author bar takes turns with the board game's.
bool offersBoardGame(const PrefMgr& preferences) {
    const int launches = preferences.returnTimesOpened();
    // Launches 5, 7 and 9 offer the board game; 1 to 4, 6 and 8 the author.
    return launches >= 5 && launches % 2 == 1;
}

std::string shortName(const std::string& name) {
    constexpr std::size_t longestWhole = 16;
    // Lengths are in bytes, so a name with accented letters is cut sooner. Sixteen bytes stay
    // whole; a longer name keeps at most 14, plus three dots.
    if (name.size() <= longestWhole) return name;
    return utf8::firstBytes(name, longestWhole - 2) + "...";
}

void takeMiniPlace(Button& button, const GameButtonPoint& point) {
    button.setPosition(point.mini);
    button.setScale(point.miniScale);
    // The touch area loses miniOverlap on both sides: width 100 and overlap 10 leave x from 10 to
    // 90. The width used is the unscaled one.
    button.setTouchArea({point.miniOverlap, 0, point.box.width - 2 * point.miniOverlap, point.box.height});
}

}  // namespace

// The drawers are built in the initialiser list, where addDrawer uses app_ and bars_, so both must
// stay declared before sol_; namesAndIcons_ likewise needs ident_ first.
LandingScreen::LandingScreen(App& app)
    : Scene(app.platform),
      app_(app),
      sol_(addDrawer(Panel::Sol, "solbar", solbargfx, solbarpoint, soltriplebkggfx, soltriplebkgpoint)),
      mp_(addDrawer(Panel::Mp, "mpbar", mpbargfx, mpbarpoint, solregbkggfx, solregbkgpoint)),
      ident_(addDrawer(Panel::Ident, "identbar", identbargfx, identbarpoint, playidbkggfx, playidbkgpoint)),
      namesAndIcons_(ident_.contents.add<Group>()) {
    addLaunchBackground(*this, app.Constants.isIPhone5);
    addGameButtons();
    refreshPlayerNamesAndIcons();
    ident_.contents.add<Button>(app, "changeIdentityBtn", changeIDbtngfx, changeIDbtnpoint,
                                [this] { showIDScreen(); });
    addBottomRow();
    addTopBottomBlackBoxes(*this, app.Constants.isIPhone5);
}

void LandingScreen::enter() {
    app_.sounds.play(Sound::reveal_low);
    bringInBars();
}

LandingScreen::Drawer LandingScreen::addDrawer(Panel panel, std::string_view id, std::string_view bargfx,
                                               Box barpoint, std::string_view bkggfx, Box bkgpoint) {
    auto& group = add<Group>();
    group.setPosition(barpoint.topLeft() + Point{0, app_.Constants.iPhone5AddY});
    group.add<Picture>(bkggfx, bkgpoint);
    // The handler captures the panel's value because the Drawer is not made until the return
    // below.
    bars_.push_back(&group.add<Button>(app_, id, bargfx, drawerBar, [this, panel] { movePanels(panel); }));
    return {panel, group, group.add<Group>(), group.position()};
}

void LandingScreen::addGameButtons() {
    const bool miniLayout = app_.GBL.miniActive;
    for (const GameChoice& choice : gameChoices) {
        if (choice.subType == GameSubtype::Mini && !miniLayout) continue;
        Group& contents = (isBoardGame(choice.gameName) ? mp_ : sol_).contents;
        auto& button = contents.add<Button>(app_, choice.id, choice.gfx, choice.point.box,
                                            [this, &choice] { onGameButton(choice); });
        if (miniLayout) takeMiniPlace(button, choice.point);
    }
}

void LandingScreen::addBottomRow() {
    const Point lower{0, app_.Constants.iPhone5AddY};
    offersBoardGame_ = offersBoardGame(app_.prefObject);
    const std::string_view qvmgfx = offersBoardGame_ ? boardgamebargfx : qvmbargfx;
    bars_.push_back(&add<Button>(app_, "hiscoresbar", hiscoresbargfx, hiscoresbarpoint.moved(lower),
                                 [this] { showHiScoreScreen(); }));
    qvmbar_ = add<Button>(app_, "qvmbar", qvmgfx, qvmbarpoint.moved(lower), [this] { onAuthorBar(); });
    bars_.push_back(qvmbar_.get());
    add<Picture>(bottomedge, bottomedgepoint.moved(lower));
}

void LandingScreen::refreshPlayerNamesAndIcons() {
    const ThreeIcons& row = threeIconsPoints;
    const TextStyle style{app_.Constants.HelveticaLT, row.fontsize, row.namecolor};
    namesAndIcons_.removeChildren();
    float shift = 0;
    for (const PlayerId player : allPlayers) {
        const std::string name = shortName(app_.prefObject.getPref(pref::playerName(player)));
        namesAndIcons_.add<Label>(name, style, Point{row.namestartx + shift, row.namey})
            .setMaxWidth(row.namewidth);
        namesAndIcons_.add<Picture>(
            avatarPicture(player, app_.prefObject.getPref(pref::playerIcon(player))),
            Box::around({row.iconstartx + shift, row.icony}, constants::player::iconBasePoint));
        shift += row.xspacing;
    }
}

void LandingScreen::bringInBars() {
    const auto bringIn = [this](DisplayObject& object, Millis time, Action onArrival = {}) {
        // Read before the object is moved to its starting place, or its resting place would be
        // lost.
        const float rest = object.y();
        object.setY(app_.Constants.isIPhone5 ? 620 : 550);
        object.tween({.time = time, .y = rest}, std::move(onArrival));
    };
    allButtonsAndBarsInactive();
    // The longest slide, 800 ms, carries the callback, so the bars wake when the shorter ones are
    // over.
    bringIn(sol_.group, 800, [this] { setBarsActive(); });
    bringIn(mp_.group, 750);
    bringIn(ident_.group, 700);
    for (Button* bottomBar : childrenOf<Button>()) bringIn(*bottomBar, 650);
}

void LandingScreen::movePanels(Panel which) {
    allButtonsAndBarsInactive();
    // A tap on the bar of the open drawer asks for None, which closes it.
    slideTo(which == open_ ? Panel::None : which, [this] { setOpenPanelActive(); });
}

void LandingScreen::collapseForDialog() {
    allButtonsAndBarsInactive();
    // With no drawer open there is nothing to slide, and so no sound. The empty action leaves the
    // controls off.
    if (open_ != Panel::None) slideTo(Panel::None, {});
}

void LandingScreen::slideTo(Panel open, Action onArrival) {
    // Must come before open_ is overwritten. The enum order decides: from Sol to Ident gives
    // swish4, from Ident to Sol swish1.
    app_.sounds.play(open > open_ ? Sound::swish4 : Sound::swish1);
    open_ = open;
    // A drawer that opens lifts those above it too.
    const float rise = open == Panel::Sol ? sol1PanelMoveDist : stdPanelMoveDist;
    for (const Drawer* drawer : drawers()) {
        // Opening Mp lifts Sol and Mp and leaves Ident at rest; None lifts nothing, as each drawer
        // ranks above it. Measuring from rest keeps repeated slides from adding up.
        const float y = drawer->rest.y - (drawer->panel <= open ? rise : 0);
        // The first tween takes the callback and the exchange leaves an empty one for the others,
        // so it is not run three times. The tweens share one duration.
        drawer->group.tween({.time = panelMoveTime, .y = y}, std::exchange(onArrival, {}));
    }
}

void LandingScreen::setBarsActive() {
    for (Button* bar : bars_) bar->setActive(true);
}

void LandingScreen::returnFromIDScreen() {
    // The identity drawer stayed open under the dialog, so its buttons must wake too, which
    // setBarsActive alone would not do.
    setOpenPanelActive();
}

void LandingScreen::setOpenPanelActive() {
    setBarsActive();
    for (const Drawer* drawer : drawers()) setButtonsActive(drawer->contents, drawer->panel == open_);
}

void LandingScreen::allButtonsAndBarsInactive() {
    for (Button* bar : bars_) bar->setActive(false);
    for (const Drawer* drawer : drawers()) setButtonsActive(drawer->contents, false);
}

void LandingScreen::testConfetti() {
    constexpr Millis duration = 15000;
    confettiObj_.remove();
    confettiObj_ = add<Confetti>(duration, *this);
}

void LandingScreen::killConfettiObject() {
    if (!confettiObj_) return;
    console("Got killConfettiObject()");
    confettiObj_.remove();
}

void LandingScreen::onGameButton(const GameChoice& choice) {
    app_.GBL.gamemode = choice.gameName;
    app_.GBL.gamesubtype = choice.subType;
    // The mode must be stored first, as the choice of scene reads it. Asking also marks
    // instructions as seen, so ask once and keep the answer.
    const std::string_view next = sceneAfterGameButton(app_);
    if (next == scene::transScreen) platform().scenes().setEffectTime(preGameEffectTime);
    platform().scenes().changeScene(next);
}

void LandingScreen::showIDScreen() {
    allButtonsAndBarsInactive();
    dialogs_.open<PlayersDialog>(app_, *this, PlayersDialog::Context::Choose);
}

void LandingScreen::showHiScoreScreen() {
    collapseForDialog();
    dialogs_.open<HighScoresDialog>(app_, *this);
}

void LandingScreen::onAuthorBar() {
    collapseForDialog();
    if (offersBoardGame_) {
        app_.logEvent("ViewBoardGame");
        dialogs_.open<BoardGamePanel>(app_, *this);
    } else {
        dialogs_.open<AuthorPanel>(app_, *this);
    }
}

void LandingScreen::showRateGameScreen() {
    collapseForDialog();
    dialogs_.open<RateGameDialog>(app_, *this);
}

void LandingScreen::swapQVMBarForRateGame() {
    // The flag and the picture change together, because onAuthorBar picks its panel by the flag.
    offersBoardGame_ = false;
    qvmbar_->swapOutButtonGraphics(qvmbargfx, qvmbarpoint.size());
}

}  // namespace glyphspin
