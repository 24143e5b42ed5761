/*
 * Announces the coming game and then hands over to it. The constructor turns the chosen mode into
 * an Announcement, for a puzzle or for a board game, and draws it over the cover. It then either
 * starts a countdown or, for the mini game, adds a sponsor panel and waits for a tap. Both ways
 * end in gotoActualGame.
 */
#include "frontend/transScreen.h"

#include <fmt/core.h>

#include "controls/ui.h"
#include "dialogs/outsideLink.h"
#include "frontend/firstTime.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/gameChoices.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::landing;

constexpr int usualWaitFrames = 90;
/// Long enough to read that the puzzle was played before.
constexpr int replayWaitFrames = 180;

/// What the screen says, and for how long.
struct Announcement {
    // Order matters: title, players, saved-game answer and puzzle count are matched by index to
    // the heights in transtxtposarray.
    std::array<std::string, 4> lines;
    std::string closingLine;
    int triggerFrame = usualWaitFrames;
};

std::string gamestring(const App& app) {
    if (app.GBL.gamesubtype == GameSubtype::Mini) return app.Constants.miniName;
    return std::string(gameChoice(app.GBL.gamemode, app.GBL.gamesubtype).title);
}

std::string savedGameAnswer(const App& app) {
    return app.saveObject.returnIfSamePlayers(app.GBL.gamemode, app.GBL.gamesubtype, app.prefObject) ? "YES"
                                                                                                     : "NO";
}

Announcement announcePuzzle(const App& app) {
    const PlayerId player = app.prefObject.getPref(pref::defaultSolPlayer);
    const NextPuzzleInfo next = app.contentMgr.returnNextPuzzleData(app.GBL.gamemode, app.GBL.gamesubtype);
    // A replayed puzzle waits 180 frames instead of 90, except in Wsf mode or on the simulator.
    // The closing text goes by playedalready alone, so a replay in Wsf mode gets the replay text
    // with the usual wait.
    const bool lingers =
        next.playedalready && app.GBL.gamemode != GameMode::Wsf && !app.Constants.isSimulator();
    return {{gamestring(app), app.prefObject.getPref(pref::playerName(player)), savedGameAnswer(app),
             fmt::format("Puzzle #{} of {}", next.puzznumber, next.qtypuzzles)},
            std::string(transbottomtext[next.playedalready ? 1 : 0]),
            lingers ? replayWaitFrames : usualWaitFrames};
}

Announcement announceBoardGame(const App& app) {
    std::vector<std::string> names;
    for (const PlayerId player : seatsOf(app.GBL.gamemode))
        names.push_back(app.prefObject.getPref(pref::playerName(player)));
    // With 0 to 2 games completed the greeting is shown, from 3 on the count. The empty fourth
    // line stands where a puzzle has its number, and triggerFrame keeps its default of 90.
    const int completed = app.contentMgr.returnMPGamesCompleted();
    return {{gamestring(app), join(names, " & "), savedGameAnswer(app), ""},
            completed < 3 ? "Enjoy your game!"
                          : fmt::format("{} multiplayer games have been completed.", completed)};
}

}  // namespace

TransScreen::TransScreen(App& app) : WaitingScene(app), content_(add<Group>()) {
    content_.setY(app.Constants.iPhone5AddY);
    const bool boardGame = isBoardGame(app.GBL.gamemode);
    const Cover& cover = boardGame ? transmpcoverpoint : transcoverpoint;
    content_.add<Picture>(cover.gfx, cover.box);
    placeLogo();
    const Announcement announcement = boardGame ? announceBoardGame(app) : announcePuzzle(app);
    buildText(announcement.lines, announcement.closingLine);

    // This branch sets no timer, so the announcement's triggerFrame goes unused and the play
    // button leads on to the game.
    if (app.GBL.miniActive && app.GBL.gamesubtype == GameSubtype::Mini) {
        addSponsorPanel();
    } else {
        leaveAfter(announcement.triggerFrame, [this] { gotoActualGame(); });
    }
}

void TransScreen::addSponsorPanel() {
    app_.logEvent("ViewSponsorScreen");
    content_.add<Picture>(transminicoverpoint.gfx, transminicoverpoint.box);
    content_.add<Button>(app_, "actionBtn", transactionbtngfx, transactionbtnpoint,
                         [this] { offerSponsorPage(app_, *this); });
    content_.add<Button>(app_, "playpuzzBtn", transplaypuzzbtngfx, transplaypuzzbtnpoint,
                         [this] { gotoActualGame(); });
    app_.sounds.play(Sound::slideup);
}

void TransScreen::placeLogo() {
    const GameChoice& choice = gameChoice(app_.GBL.gamemode, app_.GBL.gamesubtype);
    // The logo shares the game button's size and base name: a gfx of "abc" gives "abc_down.png".
    content_.add<Picture>(fmt::format("{}_down.png", choice.gfx),
                          Box::around(translogopoint, choice.point.box.size()));
}

void TransScreen::buildText(const std::array<std::string, 4>& lines, const std::string& closingLine) {
    const TransText& layout = transtxtposarray;
    const std::string_view font = app_.Constants.Frutiger67BC;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextStyle style{font, layout.fontsize, layout.fontcolor, Align::Left};
        content_.add<Label>(lines[i], style, Point{layout.x, layout.y[i]}).setMaxWidth(layout.width);
    }
    const TextStyle style{font, layout.bottomfontsize, layout.bottomfontcolor};
    content_.add<Label>(closingLine, style, layout.bottom).setMaxWidth(layout.bottomwidth);
}

void TransScreen::gotoActualGame() {
    // Asked on leaving and not in the constructor, because sceneOfActualGame marks the Challenge
    // instructions as seen when it names them.
    platform().scenes().changeScene(sceneOfActualGame(app_));
}

}  // namespace glyphspin
