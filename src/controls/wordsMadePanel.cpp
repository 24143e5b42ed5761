/*
 * Raises and lowers a sheet of word columns at a button's click. The mode fixes the columns: one
 * for each seat of a board game, two for a challenge and none otherwise. Words and titles reach
 * their column through `columnOf` or `quarlesColumn`, and holding a row comes back out as a call
 * to the screen. `panelShowing_` changes at the end of a slide, not at its start.
 */
#include "controls/wordsMadePanel.h"

#include "controls/ui.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/wordsmade.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using namespace constants::wordsmade;

constexpr Millis slideUpTime = 250;
constexpr Millis slideDownTime = 150;
constexpr std::size_t quarlesColumn = 1;

}  // namespace

WordsMadePanel::WordsMadePanel(App& app, Listener& screen, GameMode mode, Point rest)
    : Group(app.platform),
      app_(app),
      screen_(screen),
      mode_(mode),
      restY_(rest.y),
      sheet_(add<Group>()),
      panelBtn_(
          add<Button>(app, "panelBtn", wordmadebtngfx, wordmadebtnpoint, [this] { clickedPanelButton(); })) {
    setPosition(rest);
    sheet_.setVisible(false);
    sheet_.add<Picture>(wordmadebkggfx, Box{0, 0, wordmadebkgpoint.width, wordmadebkgpoint.height});
    if (isBoardGame(mode)) addColumns(seatsOf(mode).size());
    if (mode == GameMode::Challenge) addColumns(2);
    refreshPlayerNames();
}

void WordsMadePanel::addColumns(std::size_t count) {
    // A sheet 310 wide with a margin of 10 gives two columns a pitch of 150: they stand at 10 and
    // 160, each 140 wide, with 10 left over at the right.
    const float pitch = (sheet.width - margin) / count;
    for (std::size_t i = 0; i < count; ++i) {
        const Whose whose =
            mode_ == GameMode::Challenge && i == quarlesColumn ? Whose::Quarle : Whose::Player;
        columns_.push_back(&sheet_.add<WordColumn>(
            app_, margin + i * pitch, pitch - margin,
            [this, whose](const Squares& squares) { screen_.beginAnimateChipsTheseSquares(whose, squares); },
            [this] { screen_.stopAnimateChipsTheseSquares(); }));
    }
}

WordColumn& WordsMadePanel::columnOf(PlayerId player) const {
    // Seats count from 1 and columns from 0; outside the board game the players share column 0.
    return *columns_.at(isBoardGame(mode_) ? numberOf(player) - 1 : 0);
}

void WordsMadePanel::addWordToMadeList(PlayerId player, ListedWord word) {
    columnOf(player).addWord(std::move(word));
}

void WordsMadePanel::restoreSavedPlayerWordList(PlayerId player, std::vector<ListedWord> words) {
    if (!words.empty()) columnOf(player).setWords(std::move(words));
}

void WordsMadePanel::fillQuarleTextField(std::vector<ListedWord> words, bool masked) {
    if (words.empty()) return;
    if (masked) {
        // Changes this call's own list and leaves squares and points, so a masked row can still be
        // held and pass its squares on.
        for (ListedWord& listed : words) listed.word = changeWordToXs(listed.word);
    }
    columns_.at(quarlesColumn)->setWords(std::move(words));
}

void WordsMadePanel::resetWordsMadeForNewGame() {
    for (WordColumn* column : columns_) column->setWords({});
}

void WordsMadePanel::refreshPlayerNames() {
    const auto titleOf = [](std::string_view name) { return addApostrophe(name) + " Words:"; };
    const auto showName = [&](PlayerId player) {
        columnOf(player).setTitle(titleOf(app_.player(player).name()));
    };
    if (isBoardGame(mode_)) {
        for (const PlayerId seat : seatsOf(mode_)) showName(seat);
    } else if (mode_ == GameMode::Challenge) {
        showName(app_.prefObject.getPref(pref::defaultSolPlayer));
        columns_[quarlesColumn]->setTitle(titleOf("Quarle Venmark"));
    }
}

void WordsMadePanel::setActive(bool active) {
    panelBtn_.setActive(active);
    // The sheet goes down without the two calls to the screen that a click makes.
    if (!active && sheet_.visible()) slideDown();
}

void WordsMadePanel::clickedPanelButton() {
    // The screen gets the state from before the click, so false means that the sheet is about to
    // rise.
    screen_.toggleGameAndButtonsIfNotGameEnd(panelShowing_);
    screen_.possiblyToggleGameEndDialogueButtons(panelShowing_);
    if (panelShowing_) {
        slideDown();
    } else {
        slideUp();
    }
}

void WordsMadePanel::slideUp() {
    sheet_.setVisible(true);
    sheet_.setTouchable(true);
    // A slide down still under way would hide the sheet at its end.
    slide_.cancel();
    // The whole group moves, so the button rides with the sheet.
    slide_ = tween({.time = slideUpTime, .y = restY_ - slidedist}, [this] { panelShowing_ = true; });
}

void WordsMadePanel::slideDown() {
    sheet_.setTouchable(false);
    slide_.cancel();
    // The sheet is hidden at the end, or it would vanish before it had gone down.
    slide_ = tween({.time = slideDownTime, .y = restY_}, [this] {
        panelShowing_ = false;
        sheet_.setVisible(false);
    });
}

}  // namespace glyphspin
