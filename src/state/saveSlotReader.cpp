/*
 * Turns the parsed text of a slot's file into a saved game and refuses what could not be played
 * on. SaveSlot::read picks the reader for its mode, and the readers share small helpers for
 * puzzles, squares, words and clocks. A failed require does not stop the reading: the rest is
 * still read, and the verdict falls once, when read asks whether the file is valid. Code in
 * between must therefore cope with wrong sizes and keep its own indexes and copies in range.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/utf8.h"
#include "state/arrayUtils.h"
#include "state/jsonReader.h"
#include "state/saveSlot.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

using saved::mostHints;
using saved::mostSeconds;
using saved::mostTotalPoints;
using saved::mostWordPoints;
using saved::mostWords;

// Allows one leading puzzle folder and then a bare name: a further slash or backslash, "." and
// ".." are refused, since they could lead to another folder.
bool isPuzzleFileName(std::string_view name) {
    if (name.starts_with(puzzleFolder)) name.remove_prefix(puzzleFolder.size());
    const auto leadsElsewhere = [](char c) { return c == '/' || c == '\\' || c == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, leadsElsewhere);
}

PuzzleFile readPuzzleFile(const JsonValue& file) {
    PuzzleFile puzzle{file["puzzlefile"].text(), file["whichdirectory"].enumerator<Directory>()};
    file.require(isPuzzleFileName(puzzle.filename) && puzzle.indirectory != Directory::Bad);
    return puzzle;
}

Squares readSquares(const JsonValue& names, Grid grid) {
    Squares squares = names.list([](const JsonValue& name) { return name.textAs(squareFromName); });
    names.require(!squares.empty() && std::ssize(squares) <= grid.count());
    for (const Square square : squares) names.require(grid.contains(square));
    return squares;
}

/// Reads a player's words from arrays that run in step, one entry for each word.
class WordRows {
public:
    // Order matters: the count is checked first, the words are dropped if anything is wrong, and
    // only then is squares_ filled, because column sizes itself by words_. An array of 5,000 words
    // thus leaves no rows to walk.
    explicit WordRows(const JsonValue& part) : part_(part), words_(part["wordsarray"].elements()) {
        part.require(words_.size() <= mostWords);
        if (!part.valid()) words_.clear();
        squares_ = column("posarray");
    }

    std::size_t count() const { return words_.size(); }

    /// Holds `count()` entries whatever the file says.
    std::vector<JsonValue> column(std::string_view key) const {
        std::vector<JsonValue> entries = part_[key].elements();
        part_.require(entries.size() == count());
        // With 3 words and 2 points the file is refused, yet the column still gets a third entry,
        // so that reading by row stays in range until the verdict.
        entries.resize(count(), part_);
        return entries;
    }

    PlacedWord word(std::size_t row, Grid grid) const {
        PlacedWord placed{words_[row].text(), readSquares(squares_[row], grid)};
        // One square for each letter: "CAT" needs three.
        part_.require(isCapitalWord(placed.word) && placed.word.size() == placed.squares.size());
        return placed;
    }

    std::vector<PlacedWord> words(Grid grid) const {
        std::vector<PlacedWord> all;
        for (std::size_t row = 0; row < count(); ++row) all.push_back(word(row, grid));
        return all;
    }

private:
    JsonValue part_;
    std::vector<JsonValue> words_;
    std::vector<JsonValue> squares_;
};

template <class Record>
PlayerSave<Record> readPlayer(const JsonValue& part, PlayerId expected, Record game) {
    // The id is checked against what the caller expects, while too long a name is cut, not
    // refused.
    part.require(part["pid"].enumerator<PlayerId>() == expected);
    return {expected, utf8::firstCharacters(part["pname"].text(), maxNameLength), std::move(game)};
}

template <class Record>
PlayerSave<Record> readOnlyPlayer(const JsonValue& file, Record game) {
    // The file gives the one player's id twice, and the two must agree.
    return readPlayer(file["playerarray"], file["currplayer"].enumerator<PlayerId>(), std::move(game));
}

int readClock(const JsonValue& part) {
    return part["clocksecs"].integer(0, mostSeconds);
}

MPPlayerSave readSeat(const JsonValue& part, PlayerId seat) {
    const WordRows rows(part);
    // The points and numturns are checked but not kept; the record is made from the words and the
    // letter count alone.
    for (const JsonValue& points : rows.column("pointsarray")) points.integer(0, mostWordPoints);
    part["numturns"].integer(0, mostWords);
    MPPlayerSave player = readPlayer(
        part, seat, BoardGameRecord{rows.words(boardGrid), part["numletters"].integer(0, boardGrid.count())});
    player.clocksecs = readClock(part);
    return player;
}

MPGameSave readBoardGame(const JsonValue& file, GameMode mode) {
    MPGameSave save{.currplayer = file["currplayer"].enumerator<PlayerId>()};
    file.require(contains(seatsOf(mode), save.currplayer));

    std::vector<int> cards =
        file["cardarray"].list([](const JsonValue& card) { return card.integer(1, cardFaceCount); });
    file.require(cards.size() == cardCount);
    // The copy below writes as many numbers as the list has into an array of fixed size, so a list
    // of the wrong length, though already refused, is first cut or filled to cardCount.
    cards.resize(cardCount);
    std::ranges::copy(cards, save.cardarray.begin());

    for (const PlayerId seat : seatsOf(mode)) {
        save.players[seat] = readSeat(file[fmt::format("{}array", textOf(seat))], seat);
        save.ownerarray[seat] = file[fmt::format("{}ownerarray", textOf(seat))].list(
            [](const JsonValue& group) { return readSquares(group, boardGrid); });
        file.require(std::ssize(save.ownerarray[seat]) <= boardGrid.count());
    }
    const auto hasTime = [](const MPPlayerSave& player) { return player.clocksecs > 0; };
    // A timed game in which no player has time left is over, so there is nothing to resume.
    file.require(!isTimed(mode) || std::ranges::any_of(save.players, hasTime));
    return save;
}

ChallengeGameSave readChallenge(const JsonValue& file) {
    const JsonValue part = file["playerarray"];
    ChallengeRecord game{.isTopBottomStage = part["istopbottomstage"].flag(),
                         .ttlPoints = part["totalpoints"].integer(0, mostTotalPoints)};
    const WordRows rows(part);
    const auto points = rows.column("pointsarray");
    const auto stages = rows.column("worddirectarray");
    for (std::size_t row = 0; row < rows.count(); ++row) {
        const auto [word, squares] = rows.word(row, boardGrid);
        const auto stage = stages[row].enumerator<ChallengeStage>();
        // Over is no stage in which a word can be made, so a word that claims it spoils the file.
        part.require(stage != ChallengeStage::Over);
        game.words.push_back({word, squares, points[row].integer(0, mostWordPoints), stage});
    }
    return {readPuzzleFile(file), readOnlyPlayer(file, std::move(game))};
}

FinderRecord readFinderRecord(const JsonValue& part) {
    FinderRecord game{.ttlPoints = part["totalpoints"].integer(0, mostTotalPoints),
                      .hints = part["finderhints"].integer(0, mostHints)};
    const WordRows rows(part);
    const auto numbers = rows.column("answernumarray");
    const auto points = rows.column("pointsarray");
    const auto multipliers = rows.column("multiplearray");
    const auto rounds = rows.column("roundarray");
    for (std::size_t row = 0; row < rows.count(); ++row) {
        // The round is read first because it decides the grid that the word's squares must lie in.
        const auto round = rounds[row].enumerator<FinderRound>();
        const auto [word, squares] = rows.word(row, finderGrid(round));
        game.answers.push_back({numbers[row].integer(1, mostWords), word,
                                points[row].integer(0, mostWordPoints),
                                multipliers[row].integer(1, highestMultiplier), round, squares});
    }
    return game;
}

FinderGameSave readFinder(const JsonValue& file) {
    const JsonValue part = file["playerarray"];
    // roundnum counts from 1, so 1 picks entry 0 of allFinderRounds. The record and the timer both
    // come from `part`, the same object that readOnlyPlayer opens.
    return {.puzzle = readPuzzleFile(file),
            .playerarray = readOnlyPlayer(file, readFinderRecord(part)),
            .roundnum = allFinderRounds[file["roundnum"].integer(1, allFinderRounds.size()) - 1],
            .roundjustended = file["roundjustended"].flag(),
            .timer = {readClock(part), part["currmultiple"].integer(1, highestMultiplier),
                      part["timerpercent"].number(0, 1)}};
}

/// Every word must have a place on the screen's panels, and a slot must be left to play for.
void checkFrenzyLists(const JsonValue& part, const FrenzyRecord& game, GameMode mode) {
    int listed = 0;
    const auto checkList = [&](std::string_view key, const std::vector<std::string>& expected) {
        // The lists are worked out again from the words and must match the file's in order and
        // number.
        part.require(part[key].list([](const JsonValue& word) { return word.text(); }) == expected);
        listed += static_cast<int>(expected.size());
    };
    for (const int length : frenzyLengths) {
        const std::vector<std::string> words = game.returnFrenzyWordsMadeThisLength(length);
        checkList(fmt::format("w{}", length), words);
        part.require(std::ssize(words) <= frenzyQuantity(length));
    }
    if (mode == GameMode::Frenzy) {
        checkList("bonus", game.bonusWords());
        part["longbonuswords"].integer(0, mostWords);
    }
    part["gridpct"].integer(0, 100);
    // A word that fits no list shows up as a shortfall: 10 answers with 9 listed are refused.
    // Outside GameMode::Frenzy there is no bonus list to take such words.
    part.require(listed == game.returnFrenzyNumAnswers() && !game.isFrenzyGameOver());
}

FrenzyGameSave readFrenzy(const JsonValue& file, GameMode mode) {
    const JsonValue part = file["playerarray"];
    FrenzyRecord game{.words = WordRows(part).words(frenzyGrid),
                      .doubleWords = part["doublewords"].integer(0, mostWords),
                      .hints = part["hints"].integer(0, mostHints)};
    // Must come before the move below, which hands the words in `game` over to the save.
    checkFrenzyLists(part, game, mode);
    FrenzyGameSave save{readPuzzleFile(file), readOnlyPlayer(file, std::move(game))};
    save.playerarray.clocksecs = readClock(part);
    return save;
}

SavedGame readGame(const JsonValue& file, GameMode mode) {
    if (isBoardGame(mode)) return readBoardGame(file, mode);
    if (isFrenzyMode(mode)) return readFrenzy(file, mode);
    if (mode == GameMode::Finder) return readFinder(file);
    return readChallenge(file);
}

}  // namespace

bool SaveSlot::read(const JsonValue& file) {
    // Everything is read into a separate slot, so a refusal halfway leaves this one untouched.
    SaveSlot found{mode, subtype};
    // Asked of empty slots as well, so a blank file is refused and not taken for an empty slot.
    file.require(!file["saveversion"].text().empty());
    // Takes "saved" as the text "true" or as a flag; flag() is asked only when the text form did
    // not match.
    if (file["saved"].textIfAny() == "true" || file["saved"].flag()) {
        // Refuses a file that belongs to a different mode, such as one copied under this slot's
        // name.
        file.require(file["gameid"].text() == textOf(mode));
        found.game = readGame(file, mode);
        found.allnamestogether = file["allnamestogether"].text();
    }
    // Older files have no number.
    if (file["gamenumber"].present()) found.gameNumber = file["gamenumber"].integer(0, saved::mostGameNumber);
    if (!file.valid()) return false;
    *this = std::move(found);
    return true;
}

}  // namespace glyphspin
