// The Challenge puzzles: random deals, each with a solution in everyday words for the player to beat.

#include <algorithm>
#include <stdexcept>

#include "board/challengeScore.h"
#include "board/xml.h"
#include "board/xml_challenge.h"
#include "puzzlegen/cards.h"
#include "puzzlegen/chain.h"
#include "puzzlegen/families.h"
#include "puzzlegen/workshop.h"
#include "puzzlegen/xmlWriter.h"
#include "state/textUtils.h"

namespace glyphspin::puzzlegen {
namespace {

/// How well the author plays.
struct Strength {
    // Counts the answers of both chains together. A lower number is the harder task, since the
    // same two crossings must be made with fewer words.
    int words;
    int longestWord;
    int leastScore = 0;
};

/// The author gets better in even steps as a collection goes on.
constexpr std::array<Strength, 4> essentialStrengths{{{12, 6}, {11, 6}, {10, 7}, {9, 7}}};
// Both limits tighten together: from eight words worth at least 35000 to seven worth at least
// 50000, with longer words allowed to make up for the smaller count.
constexpr std::array<Strength, 4> expertStrengths{
    {{8, 7, 35000}, {8, 8, 40000}, {7, 8, 43000}, {7, 9, 50000}}};

/// The game refuses a solution of more words.
constexpr bool isReadable(const std::array<Strength, 4>& strengths) {
    return std::ranges::all_of(
        strengths, [](const Strength& strength) { return strength.words <= mostChallengeAnswers; });
}
// A strength with too many words stops the build, before any unreadable file can be written.
static_assert(isReadable(essentialStrengths) && isReadable(expertStrengths));

// The solution is held as squares only. Its words are read off the board when needed, so they
// cannot disagree with the letters.
struct Challenge {
    BoardData board;
    Chain across;
    Chain down;

    // Lists the across words before the down words, each in playing order.
    Words words() const {
        Words words;
        for (const Squares& squares : across) words.push_back(board.letters.wordOn(squares));
        for (const Squares& squares : down) words.push_back(board.letters.wordOn(squares));
        return words;
    }
};

// Throws when there is no readable card file, because every deal is laid out from these faces. The
// order of `families` makes the cards first.
CardFaces readFaces(const Workshop& workshop) {
    const auto faces = readCardFaces(workshop);
    if (!faces) throw std::runtime_error("the cards must be made before the Challenge puzzles");
    return *faces;
}

Words authorsWords(const Workshop& workshop) {
    Words words = workshop.words.everyday();
    // The author spells as the game's own texts do.
    std::erase_if(words, [&](const std::string& word) { return workshop.words.isBritishOnly(word); });
    // A line may hold several words in either case. A word that is not in the list is passed over.
    for (const std::string& line : workshop.contentLines("challenge-avoided.txt")) {
        for (const std::string& word : split(upperCase(line), ' ')) std::erase(words, word);
    }
    return words;
}

// Finds the across chain first and the down chain on the squares it leaves. Returns nothing if
// either fails, and the caller then tries another deal.
std::optional<Challenge> solve(const BoardData& board, const WordSearch& search, Strength strength,
                               Random& random) {
    // Luck decides which direction gets the extra word of an odd total: 11 splits into 5 and 6 or
    // 6 and 5. An even total such as 12 splits evenly, as 12 / 2 and 13 / 2 both give 6.
    const int acrossWords = (strength.words + random.between(0, 1)) / 2;
    const auto across =
        findChain(search, board.letters, {&Square::col, acrossWords, strength.longestWord}, random);
    if (!across) return std::nullopt;

    // Blanking the across squares on a copy keeps the down chain off them. The board itself keeps
    // its letters, from which the words are read later.
    LetterGrid unclaimed = board.letters;
    for (const Squares& squares : *across) {
        for (const Square square : squares) unclaimed.at(square) = ' ';
    }
    const int downWords = strength.words - acrossWords;
    const auto down = findChain(search, unclaimed, {&Square::row, downWords, strength.longestWord}, random);
    if (!down) return std::nullopt;
    return Challenge{board, *across, *down};
}

// Takes a copy, because sorting brings equal words together but loses the playing order.
bool repeatsAWord(Words words) {
    std::ranges::sort(words);
    return std::ranges::adjacent_find(words) != words.end();
}

// One stream of luck runs through all the attempts, so each retry goes on to a new deal instead of
// repeating the last.
Challenge compose(const Workshop& workshop, const CardFaces& faces, const WordSearch& search,
                  Strength strength, Random random) {
    for (int attempt = 0; attempt < 5000; ++attempt) {
        const BoardData board = layOutCards(faces, dealRandomCards(random));
        const auto challenge = solve(board, search, strength, random);
        if (!challenge || !workshop.isDecent(board.letters)) continue;
        // findChain keeps words apart within one chain only, so a word used both across and down
        // has to be caught here.
        const Words words = challenge->words();
        if (!repeatsAWord(words) && challengeTotal(words) >= strength.leastScore) return *challenge;
    }
    // Ends the run, rather than settling for a weaker solution.
    throw std::runtime_error("no deal has a Challenge solution of the strength asked for");
}

/// The puzzle that a file already holds while it passes the checks that a new one must: its deal spells no
/// word kept off grids, and its solution still has the author's strength and words, each spelled by its
/// squares. Saved Challenge games name puzzles by file, so a change to the rules leaves a puzzle that passes
/// alone.
std::optional<Challenge> judge(const ChallengePuzzle& puzzle, const Workshop& workshop,
                               const CardFaces& faces, const WordSearch& search, Strength strength) {
    // The card order is checked before layOutCards uses it.
    if (!namesOnlyFaces(puzzle.cardOrder) || puzzle.totalAnswers() != strength.words) return std::nullopt;
    // The chains start empty and fill up as chainOf accepts each word.
    Challenge challenge{layOutCards(faces, puzzle.cardOrder), {}, {}};
    const auto chainOf = [&](const std::vector<PlacedWord>& placed, Chain& chain) {
        for (const auto& [word, squares] : placed) {
            // The board is laid out from the present card faces, so a puzzle whose letters have
            // changed under its solution is dropped.
            if (challenge.board.letters.wordOn(squares) != word) return false;
            // The search holds the author's present words, so adding a word to the avoided list
            // makes each puzzle that uses it anew.
            if (std::ranges::find(search.words(), word) == search.words().end()) return false;
            if (std::ssize(word) < 4 || std::ssize(word) > strength.longestWord) return false;
            chain.push_back(squares);
        }
        return true;
    };
    if (!chainOf(puzzle.across, challenge.across) || !chainOf(puzzle.down, challenge.down))
        return std::nullopt;
    // Both chains must be filled by now, or the repeats and the total would be judged on part of
    // the solution.
    const Words words = challenge.words();
    if (!workshop.isDecent(challenge.board.letters) || repeatsAWord(words) ||
        challengeTotal(words) < strength.leastScore)
        return std::nullopt;
    return challenge;
}

Element toXml(const Challenge& challenge) {
    Words order;
    for (const int face : challenge.board.cardOrder) order.push_back('c' + padLeadCharacters('0', 3, face));

    const LetterGrid& letters = challenge.board.letters;
    Element answers{"Answers"};
    // Writes one answer for each word, with its letters, squares and direction. The order within a
    // chain is the playing order and must be kept.
    const auto list = [&](const Chain& chain, const char* direction) {
        for (const Squares& squares : chain) {
            answers.children.push_back({"Answer",
                                        {{"w", letters.wordOn(squares)},
                                         {"p", squareList(squares, letters.grid)},
                                         {"d", direction}}});
        }
    };
    list(challenge.across, "across");
    list(challenge.down, "down");
    return {"glychallenge", {}, {field("CardOrder", commaList(order)), answers}};
}

}  // namespace

// Brings each puzzle of both collections up to date. The faces and the word search are built once
// and shared by all of them.
void makeChallenges(const Workshop& workshop) {
    const CardFaces faces = readFaces(workshop);
    const WordSearch search(authorsWords(workshop));
    for (const auto& [collection, strengths] : {std::pair{challengeEssential, essentialStrengths},
                                                std::pair{challengeCollection1, expertStrengths}}) {
        for (int index = 0; index < collection.count; ++index) {
            // Multiplying before dividing spreads the four strengths evenly. With 40 puzzles,
            // indexes 0 to 9 get the first, index 10 gives 40 / 40 = 1, and index 39 gives 156 /
            // 40 = 3.
            const Strength strength = strengths[index * std::ssize(strengths) / collection.count];
            const std::string name = collection.fileOf(index);
            const Challenge challenge = workshop.keptOrMade(
                name, parseChallengeXML,
                [&](const ChallengePuzzle& puzzle) {
                    return judge(puzzle, workshop, faces, search, strength);
                },
                [&] { return compose(workshop, faces, search, strength, randomFor(collection, index)); });
            // A kept puzzle is written out too, so its file follows the present format.
            workshop.write(name, xmlText(toXml(challenge)));
        }
    }
}

}  // namespace glyphspin::puzzlegen
