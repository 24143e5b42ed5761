/*
 * Picks a word worth playing in the position on the board, by the rules of the mode. For the modes
 * with a branch of their own in adviseWord, it parses the puzzle's file, makes sure that there is
 * one, and takes the first answer that still counts for the current player. The other modes go to
 * Descent, which searches the letters with a word list. An empty result means that no such word
 * was found.
 */
#include "monkey/adviser.h"

#include <set>

#include "board/letterBoardBase.h"
#include "board/letterSquare.h"
#include "board/xml_challenge.h"
#include "finder/xml_finder.h"
#include "frenzy/frenzyRules.h"
#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/arrayUtils.h"
#include "state/textUtils.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

/// The puzzle in play is the saved game's, or else the last one dealt.
template <class Save>
std::string puzzleText(App& app, const std::optional<Save>& save, pref::Text lastDealt) {
    // Text that cannot be read becomes an empty string, and the callers then check whether the
    // parser made a puzzle of it.
    const std::string name = save ? save->puzzle.filename : app.prefObject.getPref(lastDealt);
    return app.platform.resources.read(name).text.value_or("");
}

Squares adviseFinder(App& app, const LetterBoardBase& board) {
    const auto save = app.saveObject.returnSavedFinderData(app.GBL.gamesubtype);
    const auto puzzle = parseFinderXML(puzzleText(app, save, pref::lastFinderPuzzle));
    for (const FinderRound round : allFinderRounds) {
        // The round in play is recognised by its letters, so a round whose letters differ from the
        // board's gives no advice.
        if (!puzzle || (*puzzle)[round].letters != board.letters()) continue;
        const auto found = app.player(app.GBL.currPlayer).finder.answersOf(round);
        for (const FinderAnswer& answer : (*puzzle)[round].answers) {
            if (std::ranges::count(found, answer.word, &FinderAnswerRecord::word) == 0) return answer.squares;
        }
    }
    return {};
}

Squares adviseFrenzy(App& app, const LetterBoardBase& board) {
    const auto save = app.saveObject.returnSavedFrenzyData(app.GBL.gamemode, app.GBL.gamesubtype);
    const auto puzzle = app.GBL.gamemode == GameMode::Wsf
                            ? parseSkelbyFrenzyXML(puzzleText(app, save, pref::lastWSFPuzzle))
                            : parseFrenzyXML(puzzleText(app, save, pref::lastFrenzyPuzzle));
    if (!puzzle || puzzle->letters != board.letters()) return {};
    // Asks the game's own rules, with a word lookup that says no to everything. A word is thus
    // wanted only if the puzzle and the player's record speak for it.
    const auto isWanted = [&](const std::string& word) {
        const auto noOtherWord = [](const std::string&) { return false; };
        return checkWord(word, *puzzle, app.player(app.GBL.currPlayer).frenzy, noOtherWord).accepted();
    };
    // Magic words come first. They are plain text, so their squares have to be found in the
    // letters.
    for (const std::string& word : puzzle->magicWords) {
        if (isWanted(word)) return findThisAnswer(word, puzzle->letters);
    }
    for (const auto& [length, answers] : puzzle->answers) {
        for (const PlacedWord& answer : answers) {
            // An answer without squares is passed over, because returning it would look like
            // having no advice.
            if (!answer.squares.empty() && isWanted(answer.word)) return answer.squares;
        }
    }
    return {};
}

Squares adviseChallenge(App& app, const LetterBoardBase& board) {
    const auto save = app.saveObject.returnSavedChallengeData(app.GBL.gamesubtype);
    const auto puzzle = parseChallengeXML(puzzleText(app, save, pref::lastChallengePuzzle));
    if (!puzzle) return {};
    const bool goingDown = app.player(app.GBL.currPlayer).challenge.isTopBottomStage;
    for (const PlacedWord& answer : goingDown ? puzzle->down : puzzle->across) {
        // One square without an owner is enough: a word of five squares with two already taken is
        // still offered, one with all five taken is not.
        if (std::ranges::any_of(answer.squares,
                                [&](Square next) { return !board.square(next).returnOwner(); }))
            return answer.squares;
    }
    return {};
}

/// In alphabetical order.
std::vector<std::string> readShortWords() {
    // This also bounds the search in Descent, which lengthens a path only while its letters begin
    // one of these words.
    constexpr std::size_t longest = 5;
    std::vector<std::string> words;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto file = resourcesFolder() / "dictionary" / (letter + std::string(".txt"));
        for (std::string& word : split(readFile(file).text.value(), ',')) {
            if (word.size() >= 2 && word.size() <= longest) words.push_back(std::move(word));
        }
    }
    // The files are read from A to Z, but that orders the words by file only, and the binary
    // search in extend needs the whole list sorted.
    std::ranges::sort(words);
    return words;
}

/// Looks for the word that carries a player's line from the top edge furthest down.
class Descent {
public:
    Descent(const LetterBoardBase& board, PlayerId player) : board_(board), player_(player) {
        for (int col = 1; col <= board.layout().grid.width; ++col) reach({1, col});
    }

    Squares bestWord() {
        constexpr int startsTried = 16;
        int tried = 0;
        for (auto start = starts_.rbegin(); start != starts_.rend(); ++start) {
            // From the 17th start on, the search stops as soon as it holds a word. Without one it
            // goes on through all the starts.
            if (++tried > startsTried && !best_.empty()) break;
            extend(*start);
        }
        return best_;
    }

private:
    bool usable(Square square) const {
        // A square without an owner counts as the player's, so only the opponent's chips are
        // barred.
        return board_.square(square).returnOwner().value_or(player_) == player_;
    }

    void reach(Square square) {
        // A free square is kept as a start but not passed through; only the player's own chips
        // lead on to their neighbours. The insertion fails for a square seen before, which ends
        // the recursion where chips form a ring.
        if (!usable(square) || !starts_.insert(square).second || !board_.square(square).returnOwner()) return;
        for (const Square next : allSquaresTouching(board_.layout().grid, square)) reach(next);
    }

    /// The lowest row in which the squares gain a chip; 0 when they gain none.
    int gainOf(const Squares& squares) const {
        // With free squares in rows 3 and 5 and an owned one in row 7, the gain is 5.
        int row = 0;
        for (const Square square : squares) {
            if (!board_.square(square).returnOwner()) row = std::max(row, square.row);
        }
        return row;
    }

    void extend(Square square) {
        static const std::vector<std::string> words = readShortWords();
        if (!usable(square) || contains(path_, square)) return;
        path_.push_back(square);
        const std::string letters = board_.letters().wordOn(path_);
        // The first word not below the letters begins with them if any word does. Among BED, CAB
        // and CAT, the letters CA find CAB and the search goes on, while CU finds nothing and the
        // path is dropped.
        const auto word = std::ranges::lower_bound(words, letters);
        if (word != words.end() && word->starts_with(letters)) {
            // An empty best path gains 0, so a word that adds no chip is never taken, and of equal
            // words the first found stays.
            if (*word == letters && gainOf(path_) > gainOf(best_)) best_ = path_;
            for (const Square next : allSquaresTouching(board_.layout().grid, square)) extend(next);
        }
        // Takes the square off again, so that the caller's next neighbour starts from the same
        // path.
        path_.pop_back();
    }

    const LetterBoardBase& board_;
    PlayerId player_;
    /// Where a word can begin and be joined to the top edge.
    std::set<Square> starts_;
    Squares path_;
    Squares best_;
};

}  // namespace

Squares adviseWord(App& app, const LetterBoardBase& board) {
    switch (app.GBL.gamemode) {
        case GameMode::Finder: return adviseFinder(app, board);
        case GameMode::Challenge: return adviseChallenge(app, board);
        case GameMode::Frenzy:
        case GameMode::Wsf: return adviseFrenzy(app, board);
        default: return Descent(board, app.GBL.currPlayer).bestWord();
    }
}

}  // namespace glyphspin::test
