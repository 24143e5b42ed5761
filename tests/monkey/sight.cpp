/*
 * Takes a snapshot of what the player could see and touch, and looks for states that contradict
 * each other. The constructor of Sight walks the display tree from the stage and sorts what it
 * meets into lists. contradictionIn then checks for loading trouble and alerts, and after that
 * applies either the rules for open dialogs or those for play, answering with the first breach.
 * The lists point into the living tree, so a Sight is good only until the objects in it are
 * removed.
 */
#include "monkey/sight.h"

#include <set>

#include "board/gameScreen.h"
#include "board/letterSquare.h"
#include "controls/gameClock.h"
#include "platform/platform.h"
#include "platform/textField.h"
#include "state/app.h"
#include "state/sceneNames.h"

namespace glyphspin::test {
namespace {

void walk(const DisplayObject& object, bool showing, Sight& sight) {
    // An object shows only if everything above it does, so the flag is handed down and can only
    // turn false.
    showing = showing && object.showing();
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group) {
        const auto* clock = dynamic_cast<const GameClock*>(&object);
        // Clocks are noted even when hidden, because one that runs unseen matters just as much.
        if (clock && clock->isRunning()) sight.runningClocks.push_back(clock);
    } else if (const auto* button = dynamic_cast<const ButtonBase*>(group)) {
        if (showing && button->active()) sight.buttons.push_back(button);
    } else if (const auto* board = dynamic_cast<const LetterBoardBase*>(group)) {
        // A hidden board is noted too. The search does not go below a board, a button or a field.
        sight.board = board;
    } else if (const auto* field = dynamic_cast<const TextField*>(group)) {
        if (showing) sight.fields.push_back(field);
    } else {
        if (const auto* dialog = dynamic_cast<const LargeDialog*>(group)) {
            // A dialog on its way out is skipped with all that it holds, so its buttons and clocks
            // do not count against the one that replaces it.
            if (dialog->leaving()) return;
            sight.dialogs.push_back(dialog);
        }
        for (const auto& child : group->children()) walk(*child, showing, sight);
    }
}

// The object itself is tried first, then its parents up to the root.
template <class T>
const T* enclosing(const DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* found = dynamic_cast<const T*>(object)) return found;
    }
    return nullptr;
}

std::optional<std::string> contradictionUnderDialogs(const Sight& sight) {
    // The last dialog in the order of the walk is taken as the top one. The caller makes sure that
    // there is one.
    const std::string top = kindOf(*sight.dialogs.back());
    if (sight.board && sight.board->active()) return "the board is on under " + top;
    if (!sight.runningClocks.empty()) return "a clock runs under " + top;
    for (const ButtonBase* button : sight.buttons) {
        // Only the top dialog may have live buttons, whether the others belong to the screen or to
        // a lower dialog.
        if (enclosing<LargeDialog>(button) != sight.dialogs.back())
            return button->id() + " is on under " + top;
    }
    std::set<std::string> kinds;
    for (const LargeDialog* dialog : sight.dialogs) {
        if (!kinds.insert(kindOf(*dialog)).second) return kindOf(*dialog) + " is open twice";
    }
    return std::nullopt;
}

template <class Word>
void addSquaresOf(const std::vector<Word>& words, std::set<Square>& squares) {
    for (const Word& word : words) squares.insert(word.squares.begin(), word.squares.end());
}

/// Finder is left out: its record holds the earlier rounds too.
bool chipsMatchWords(const LetterBoardBase& board, App& app) {
    if (app.GBL.gamemode == GameMode::Finder) return true;
    std::set<Square> used;
    for (const PlayerId id : allPlayers) {
        addSquaresOf(app.player(id).boardGame.words, used);
        addSquaresOf(app.player(id).challenge.words, used);
        addSquaresOf(app.player(id).frenzy.words, used);
    }
    const Grid grid = board.layout().grid;
    for (int number = 1; number <= grid.count(); ++number) {
        const Square square = grid.squareAt(number);
        // Works both ways: a chip that no word accounts for is a breach, and so is a word's square
        // without a chip.
        if (board.square(square).returnOwner().has_value() != used.contains(square)) return false;
    }
    return true;
}

bool everyWordIsSaved(App& app) {
    const GameMode mode = app.GBL.gamemode;
    const GameSubtype subtype = app.GBL.gamesubtype;
    const SaveGameMgr& saves = app.saveObject;
    const PlayerRecord& player = app.player(app.GBL.currPlayer);
    if (subtype == GameSubtype::Mini || wordsMade(app) == 0) return true;
    if (!saves.returnIfSavedGame(mode, subtype)) return false;
    // The lookup goes by subtype alone and may find a save while another mode is in play, hence
    // the test of the mode. The Frenzy lookup below is given the mode and needs no such test.
    if (const auto save = saves.returnSavedChallengeData(subtype); save && mode == GameMode::Challenge)
        return save->playerarray.game == player.challenge;
    if (const auto save = saves.returnSavedFinderData(subtype); save && mode == GameMode::Finder)
        return save->playerarray.game == player.finder;
    if (const auto save = saves.returnSavedFrenzyData(mode, subtype))
        return save->playerarray.game.words == player.frenzy.words;
    // Reached when none of the saves above applied. Here every seat must match, not just the
    // current player.
    const MPGameSave save = saves.returnSavedMPData(mode).value();
    return std::ranges::all_of(
        seatsOf(mode), [&](PlayerId seat) { return save.players[seat].game == app.player(seat).boardGame; });
}

std::optional<std::string> contradictionInPlay(const Sight& sight, App& app) {
    // The board has to stand inside a GameScreen, as the pointer is followed without a test.
    const GameScreen& screen = *enclosing<GameScreen>(sight.board);
    const bool on = sight.board->active();
    const bool running = !sight.runningClocks.empty();
    if (screen.isGameEnd() && (on || running)) return "play goes on after the end of the game";
    if (sight.runningClocks.size() > 1) return "two clocks run";
    // Sight lists only buttons that show and are active, so finding this one means that it can be
    // pressed. It must be so exactly when the board is on.
    if (on != (sight.button("pauseBtn") != nullptr)) return "of the board and its buttons only one is on";

    // A Magic Word freezes the clock.
    const bool againstTheClock = screen.playMode() != GameMode::Challenge &&
                                 screen.subtype() != GameSubtype::Magic1 &&
                                 (!isBoardGame(screen.playMode()) || isTimed(screen.playMode()));
    // The rule runs one way: a clock that goes on while the board is off is no breach here.
    if (on && againstTheClock && !running) return "the clock stands during play";
    // This check and the next wait until the board is on, so they do not judge a move that is
    // still being carried out.
    if (on && !chipsMatchWords(*sight.board, app)) return "the chips are not those of the words made";
    if (on && !everyWordIsSaved(app)) return "the saved game is not the one in play";
    return std::nullopt;
}

}  // namespace

Sight::Sight(Platform& platform) {
    walk(platform.stage(), true, *this);
}

const ButtonBase* Sight::button(std::string_view id) const {
    // Searched from the end, so of several buttons with the same id the last one walked is found.
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                    [id](const ButtonBase* button) { return button->id() == id; });
    return found == buttons.rend() ? nullptr : *found;
}

bool Sight::boardOn() const {
    return board && board->active();
}

bool Sight::gameOver() const {
    return board && enclosing<GameScreen>(board)->isGameEnd();
}

std::string kindOf(const LargeDialog& dialog) {
    // Cuts the name at its last underscore, so that two dialogs of a kind compare equal: help_3
    // and help_7 both give help. A name without one stays whole, since substr then takes
    // everything.
    return dialog.name().substr(0, dialog.name().rfind('_'));
}

int wordsMade(App& app) {
    int count = 0;
    for (const PlayerId id : allPlayers) {
        const PlayerRecord& player = app.player(id);
        // Double words are taken off the Frenzy answers: 7 answers with 2 double words count as 5.
        count += player.boardGame.numTurns() + player.challenge.numWords() +
                 static_cast<int>(player.finder.answers.size()) + player.frenzy.returnFrenzyNumAnswers() -
                 player.frenzy.doubleWords;
    }
    return count;
}

std::optional<std::string> contradictionIn(const Sight& sight, App& app) {
    Platform& platform = app.platform;
    if (!platform.assets.problems().empty()) return "cannot load " + platform.assets.problems().front();
    // Every file is sound, the shipped ones and those that the game wrote.
    const Alert* alert = platform.alerts().showing();
    if (alert && (alert->title == "LOADING PROBLEM" || alert->title.ends_with(" CHANGED") ||
                  alert->title.ends_with("ERROR!")))
        return "the alert " + alert->message;
    // Between two scenes, half-finished states are normal, so the rules below wait. Loading
    // trouble and alerts have been dealt with by then.
    if (platform.scenes().isLeaving()) return std::nullopt;

    // Only the game screen may turn the stage, and it has to be upright again in every other
    // scene.
    if (platform.stage().rotation() != 0 && platform.scenes().currentName() != scene::gamescreen)
        return "the screen is left turned";
    // An open dialog replaces the rules of play, which would otherwise object to the stopped clock
    // and board.
    if (!sight.dialogs.empty()) return contradictionUnderDialogs(sight);
    return sight.board ? contradictionInPlay(sight, app) : std::nullopt;
}

}  // namespace glyphspin::test
