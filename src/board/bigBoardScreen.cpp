/*
 * Builds and runs the table around the big letter board, as a template over the two kinds of
 * screen that share it. The cards are read and dealt into `boardData_` first, and `buildTable`
 * then hands them to a new board, so loading has to come before building. Button presses go from
 * here to the board or to the base class, and the board calls back for banners, sounds and
 * blinking words. What differs between the two games comes from the style passed to the
 * constructor and from a few virtual methods.
 */
#include "board/bigBoardScreen.h"

#include <fmt/core.h>

#include "board/letterBoard.h"
#include "board/postedPicture.h"
#include "board/readings.h"
#include "controls/wordDisplay.h"
#include "platform/console.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/consoleFramed.h"
#include "state/constants/game.h"
#include "state/constants/screen.h"
#include "state/constants/wordsmade.h"

namespace glyphspin {
namespace {

namespace game = constants::game;

const game::Layout& layoutOf(const App& app) {
    return app.Constants.isIPhone5 ? game::layout_ip5 : game::layout;
}

// Gives nothing on failure, after a console line that tells a file that is there but cannot be
// read from one that is missing.
std::optional<std::string> readBoardFile(const Folder& resources, const std::string& path) {
    FileContents contents = resources.read(path);
    if (!contents.text) {
        consoleFramed(resources.exists(path)
                          ? fmt::format("File Open Failed {}  File:{}", contents.error, path)
                          : "File Not Found:" + path,
                      40);
    }
    // The text is a member of a local, so without the move it would be copied.
    return std::move(contents.text);
}

}  // namespace

// The strip is chosen from the parameter `style`, because the base is constructed before `style_`
// holds anything.
template <class Base>
BigBoardScreen<Base>::BigBoardScreen(App& app, const BigBoardStyle& style)
    : Base(app, style.hasRotateButton ? layoutOf(app).stripBesideRotate : layoutOf(app).strip),
      style_(style) {}

template <class Base>
bool BigBoardScreen<Base>::loadBoardXML(std::optional<CardOrder> order) {
    const std::optional<std::string> text =
        readBoardFile(this->platform().resources, this->app().GBL.boardXMLPath);
    const std::optional<CardFaces> faces = text ? readCardFaces(*text) : std::nullopt;
    // An order passed in, such as one from a saved game, is used as it stands. The search for a
    // clean deal is just for a new one.
    if (faces && !order) order = dealCleanBoard(*faces);
    // The order is tested for being there before it is read. A failure leaves `boardData_` as it
    // was.
    if (!faces || !order || !namesOnlyFaces(*order)) {
        this->showLoadFailureAlert();
        return false;
    }
    boardData_ = layOutCards(*faces, *order);
    return true;
}

template <class Base>
std::optional<CardOrder> BigBoardScreen<Base>::dealCleanBoard(const CardFaces& faces) {
    // The word list is kept after the first successful read. A failed read leaves it empty, so the
    // next deal tries again.
    if (!offGrid_) offGrid_ = OffGridWords::read(this->platform().resources);
    if (!offGrid_) return std::nullopt;
    const std::optional<CleanDeal> deal = dealCleanCards(faces, *offGrid_, this->platform().random);
    if (!deal) consoleFramed("No deal of the cards keeps every line clean", 40);
    return deal ? std::optional(deal->order) : std::nullopt;
}

template <class Base>
void BigBoardScreen<Base>::buildTable() {
    this->setBackground(game::bggfx, game::bggfx_ip5);
    Group& layer = this->boardLayer();
    layer.add<Picture>(game::boardlogogfx, game::boardlogopt);

    constexpr Box place = constants::letterboard::stagepospt;
    auto& window = layer.add<Group>();
    window.setPosition(place.topLeft());
    // The clip is in the window's own coordinates, so it starts at zero although the window itself
    // stands at `place`.
    window.setClip({0, 0, place.width, place.height});
    App& app = this->app();
    // Added to the screen and not to the window, so the scroll bars are not cut off by the clip.
    auto& scrollBars = this->template add<Group>();
    // One board is made, of the kind that suits the device, and both kinds are reached through the
    // same pointer type.
    board_ = app.Constants.isIPhone
                 ? &window.add<LetterBoardiPhone>(app, *this, *this, scrollBars, style_.board)
                 : &window.add<LetterBoard>(app, *this, *this, scrollBars, style_.board);
    board_->setBoardData(boardData_);
    addButtons();
}

template <class Base>
void BigBoardScreen<Base>::addButtons() {
    const game::Layout& layout = layoutOf(this->app());
    const auto add = [this](std::string_view id, const game::ButtonPlace& place, Action onRelease) {
        this->addMainButton(id, place.gfx, place.box, std::move(onRelease));
    };
    // The press goes to a virtual method that does nothing unless the derived screen overrides it.
    if (style_.hasRotateButton) add("rotateScreenBtn", layout.rotatebtn, [this] { clickedRotate(); });
    add("magnifyBtn", layout.magnifybtn, [this] { board_->clickedMagnifyButton(); });
    add("helpBtn", layout.helpbtn, [this] { this->showHelpScreen(); });
    add("dictionaryBtn", layout.dictionarybtn, [this] { this->showDictionaryDialogue(); });
    add("pauseBtn", layout.pausebtn, [this] { this->showPauseDialogue(); });
    add("clearBtn", layout.clearbtn, [this] { this->playerClickedClear(); });
    add("enterBtn", layout.enterbtn, [this] { playerClickedEnter(); });
    // Dialogs go before the screen starts to leave. The call after that is virtual, and the board
    // game uses it to turn the screen upright first.
    add("closeBtn", layout.closexbtn, [this] {
        this->instantRemoveAllDialogues();
        this->clickedHomeFromGameScreen();
    });
}

template <class Base>
void BigBoardScreen<Base>::playerClickedEnter() {
    // Old banners are removed before the word is entered, because the entry may raise a new one
    // that has to stay.
    this->killTimedDialoguesShowing();
    board_->playerClickedEnter();
}

template <class Base>
void BigBoardScreen<Base>::putBoardAway() {
    this->toggleGameAndButtons(false);
    board_->unMagnify();
    board_->setVisible(false);
}

template <class Base>
Point BigBoardScreen<Base>::returnTimedDialogueXY() const {
    return game::timeddialoguexy;
}

template <class Base>
Point BigBoardScreen<Base>::wordsMadePlace() const {
    // The panel moves down by the extra screen height less the button offset: 40 and 10 would give
    // 30.
    const ConstantsHolder& device = this->app().Constants;
    return constants::wordsmade::wordmadebkgpoint.topLeft() +
           Point{0, device.iPhone5AddY - device.bottomButtonOffset};
}

template <class Base>
void BigBoardScreen<Base>::beginAnimateChipsTheseSquares(WordsMadePanel::Whose whose,
                                                         const Squares& squares) {
    // While the game runs, a word of Quarle's gets a different sound and its squares do not blink,
    // so its place is not given away. Once the game has ended it blinks like any other.
    const bool secret = whose == WordsMadePanel::Whose::Quarle && !this->isGameEnd();
    this->app().sounds.play(secret ? Sound::baddink : Sound::highgood);
    if (!secret) board_->createBlinkingWordSet(squares);
}

template <class Base>
FirstTimeOverlay BigBoardScreen<Base>::overlayOf(pref::Flag seen, std::string_view picture) const {
    return {seen, std::string(picture), constants::bgpoint_ip5};
}

template <class Base>
void BigBoardScreen<Base>::tooShortDialogue() {
    this->showBanner({BannerKind::TooShort, style_.tooShortHold});
}

template <class Base>
void BigBoardScreen<Base>::noUnusedDialogue() {
    this->showBanner({BannerKind::Unused, style_.unusedHold});
}

template <class Base>
void BigBoardScreen<Base>::notAWordDialogue(const Readings& readings) {
    this->showNotAWord(readings.word, style_.longestShownBothWays, style_.notWordHold);
}

template <class Base>
void BigBoardScreen<Base>::showWordMade(const std::string& name, const std::string& word) {
    // The length counts bytes, which equals the number of letters as long as each takes one byte.
    // CAT is announced as a 3 letter word.
    this->wordDisplay().displayInfoMessage(
        fmt::format("{} just made this {} letter word:", name, word.size()), word);
}

template <class Base>
std::optional<PostedPicture> BigBoardScreen<Base>::postWithCaption(std::string_view caption) const {
    console("GOT HERE - letterBoard returnLastWordGraphicForFacebook");
    return buildPostedPicture(this->app(), *board_, caption, {.smallTile = 16});
}

template <class Base>
void BigBoardScreen<Base>::resetDialogue() {
    // Play stays paused until the prompt answers through `okToResetGame` or `cancelResetGame`.
    this->dialogs().template open<RestartPrompt>(this->app(), *this);
    this->toggleGameAndButtons(false);
    this->playPaused();
}

template <class Base>
void BigBoardScreen<Base>::okToResetGame() {
    // The saved game is wiped before the new deal, so the abandoned one cannot be resumed.
    this->killTimedDialoguesShowing();
    this->wipeSavedGame();
    this->prepareNextGame();
    dealSameGameAgain();
}

// The definitions are in this source file, so the header's `extern template` lines depend on these
// two. Another base would need a line in both places.
template class BigBoardScreen<GameScreen>;
template class BigBoardScreen<SoloScreen>;

}  // namespace glyphspin
