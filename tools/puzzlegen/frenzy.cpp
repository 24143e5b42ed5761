// A Frenzy grid grows around a long word, and around its Magic Words if it has any: the other squares are
// changed one at a time for as long as that brings more everyday words.

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "frenzy/xml_frenzy.h"
#include "puzzlegen/families.h"
#include "puzzlegen/frenzyFile.h"
#include "puzzlegen/letters.h"
#include "state/arrayUtils.h"
#include "state/gameTypes.h"
#include "state/textUtils.h"

namespace glyphspin::puzzlegen {
namespace {

constexpr char blank = ' ';
constexpr int bonusLength = 7;
constexpr int changesPerGrid = 1200;
constexpr int attemptsPerPuzzle = 200;
/// Every length lists at least this many times its quota.
constexpr int plenty = 5;
/// Beyond this many times its quota, more words of a length make a grid no better.
constexpr int surfeit = 12;

struct Theme {
    std::string clue;
    Words words;
};

std::vector<Theme> readThemes(const Workshop& workshop) {
    std::vector<Theme> themes;
    for (const std::string& line : workshop.contentLines("frenzy/magic1.txt")) {
        const auto fields = fieldsOf(line, ':');
        const Words words = fields.size() == 2 ? split(fields[0], ' ') : Words{};
        const auto isWord = [&](const std::string& word) { return workshop.words.isWord(word); };
        if (words.size() != 4 || !std::ranges::all_of(words, isWord)) {
            throw std::runtime_error(fmt::format("not four words and a theme: {}", line));
        }
        if (fields[1].size() > longestTheme) {
            throw std::runtime_error(fmt::format("a theme longer than the game shows: {}", line));
        }
        themes.push_back({fields[1], words});
    }
    return themes;
}

/// Long enough to take time off the clock.
bool isLong(const std::string& word) {
    return std::ssize(word) >= bonusLength;
}

/// Writes the rest of a word along blank squares, or across squares that hold the right letter already.
bool plant(std::string_view rest, Squares& trace, LetterGrid& letters, Random& random) {
    if (rest.empty()) return true;
    Squares choices = trace.empty() ? Squares{letters.grid.squareAt(random.between(1, letters.grid.count()))}
                                    : allSquaresTouching(letters.grid, trace.back());
    random.shuffle(choices);
    for (const Square square : choices) {
        const char before = letters.at(square);
        if ((before != blank && before != rest.front()) || contains(trace, square)) continue;
        letters.at(square) = rest.front();
        trace.push_back(square);
        if (plant(rest.substr(1), trace, letters, random)) return true;
        trace.pop_back();
        letters.at(square) = before;
    }
    return false;
}

std::optional<LetterGrid> plantAll(const Words& words, Random& random) {
    LetterGrid letters{frenzyGrid, std::string(frenzyGrid.count(), blank)};
    for (const std::string& word : words) {
        Squares trace;
        int starts = frenzyGrid.count();
        while (!plant(word, trace, letters, random)) {
            if (--starts == 0) return std::nullopt;
        }
    }
    return letters;
}

/// A word may have several traces, of which a hint shows only the one that the game finds.
bool hintsReachEverySquare(const LetterGrid& letters, const Words& answers) {
    Squares reached;
    for (const std::string& word : answers)
        reached = combineArraysNoDupes(reached, findThisAnswer(word, letters));
    return std::ssize(reached) == letters.grid.count();
}

struct Appraisal {
    Words answers;
    /// The number of ways in which the grid may not be shipped.
    int faults = 0;
    int richness = 0;

    int score() const { return richness - 60 * faults; }
};

class FrenzyMaker {
public:
    explicit FrenzyMaker(const Workshop& workshop)
        : workshop_(workshop),
          answers_(plainWords(workshop.words.everyday(), 3, 6, workshop.words)),
          blocked_(workshop.words.blockedWords()),
          longWords_(plainWords(workshop.words.everyday(), bonusLength, 9, workshop.words)) {
        for (const std::string& word : answers_.words()) {
            const std::string reverse = reverseString(word);
            isDouble_.push_back(reverse != word && workshop.words.isCommon(reverse));
        }
    }

    /// Keeps the grid already in the puzzle's file while it passes, and grows a new one only if it does not.
    void write(const Collection& collection, int index, const Theme& theme = {}) const {
        const std::string name = collection.fileOf(index);
        const FrenzyGrid grid = workshop_.keptOrMade(
            name, parseFrenzyXML, [&](const FrenzyPuzzle& puzzle) { return judge(puzzle, theme); },
            [&] { return grow(collection, index, theme); });

        std::vector<Element> magic;
        if (!theme.words.empty()) {
            magic = {field("MagicClue", theme.clue), field("MagicWords", commaList(theme.words))};
        }
        workshop_.write(name, frenzyFileText(grid, magic));
    }

private:
    /// The grid of a puzzle that is still the theme's while it passes, with the answers that the lists now
    /// give it: a saved game resumes on the same letters whatever the answers.
    std::optional<FrenzyGrid> judge(const FrenzyPuzzle& puzzle, const Theme& theme) const {
        if (puzzle.magicClue != theme.clue || puzzle.magicWords != theme.words) return std::nullopt;
        return shippable(puzzle.letters, theme);
    }

    FrenzyGrid grow(const Collection& collection, int index, const Theme& theme) const {
        Random random = randomFor(collection, index);
        for (int attempt = 0; attempt < attemptsPerPuzzle; ++attempt) {
            Words words = theme.words;
            if (std::ranges::none_of(words, isLong)) words.push_back(random.pick(longWords_.words()));
            const auto planted = plantAll(words, random);
            if (!planted) continue;
            if (auto grid = shippable(fill(*planted, random), theme)) return *grid;
        }
        throw std::runtime_error(fmt::format("found no grid for {}", collection.fileOf(index)));
    }

    /// The grid with its answers if it may be shipped with the theme. Beside passing the appraisal, it holds
    /// the Magic Words and a word long enough for the bonus, as every grid grown for the theme does.
    std::optional<FrenzyGrid> shippable(const LetterGrid& letters, const Theme& theme) const {
        Appraisal appraisal = appraise(letters);
        if (appraisal.faults > 0 || !hintsReachEverySquare(letters, appraisal.answers)) return std::nullopt;
        const auto isTraced = [&](const std::string& word) { return !findThisAnswer(word, letters).empty(); };
        if (!std::ranges::all_of(theme.words, isTraced)) return std::nullopt;
        bool holdsBonus = std::ranges::any_of(theme.words, isLong);
        longWords_.forEachTrace(letters, [&](int, const Squares&) { holdsBonus = true; });
        if (!holdsBonus) return std::nullopt;
        return FrenzyGrid{letters, std::move(appraisal.answers)};
    }

    LetterGrid fill(LetterGrid letters, Random& random) const {
        const Squares free = letters.squaresOf(blank);
        for (const Square square : free) letters.at(square) = randomLetter(random);
        int score = appraise(letters).score();
        for (int change = 0; change < changesPerGrid; ++change) {
            LetterGrid changed = letters;
            changed.at(random.pick(free)) = randomLetter(random);
            if (const int changedScore = appraise(changed).score(); changedScore >= score) {
                letters = std::move(changed);
                score = changedScore;
            }
        }
        return letters;
    }

    Appraisal appraise(const LetterGrid& letters) const {
        Appraisal appraisal;
        std::vector<bool> found(answers_.words().size());
        LetterGrid uncovered = letters;
        int doubles = 0;
        answers_.forEachTrace(letters, [&](int word, const Squares& trace) {
            for (const Square square : trace) uncovered.at(square) = blank;
            if (found[word]) return;
            found[word] = true;
            appraisal.answers.push_back(answers_.words()[word]);
            doubles += isDouble_[word] ? 1 : 0;
        });

        for (const int length : frenzyLengths) {
            const auto fits = [&](const std::string& word) { return std::ssize(word) == length; };
            const int count = static_cast<int>(std::ranges::count_if(appraisal.answers, fits));
            appraisal.faults += std::max(0, plenty * frenzyQuantity(length) - count);
            // The long words are the ones that a player is left hunting for.
            appraisal.richness += std::min(count, surfeit * frenzyQuantity(length)) * (1 << (length - 3));
        }
        appraisal.faults +=
            frenzyGrid.count() - static_cast<int>(std::ranges::count(uncovered.letters, blank));
        appraisal.faults += std::max(0, 3 - doubles) + monotonyOf(letters) + offencesOn(letters);
        return appraisal;
    }

    /// Lines that spell a word that must not stand on a grid. Three letters can be traced almost anywhere, so
    /// traces count only for the longer slurs and obscenities, and only for those that are words: a disguised
    /// spelling or an acronym is nothing that a player traces for a word.
    int offencesOn(const LetterGrid& letters) const {
        int offences = workshop_.offencesOn(letters);
        blocked_.forEachTrace(letters,
                              [&](int, const Squares& trace) { offences += trace.size() > 3 ? 1 : 0; });
        return offences;
    }

    const Workshop& workshop_;
    WordSearch answers_;
    WordSearch blocked_;
    WordSearch longWords_;
    /// For each of the answers, whether its reverse is another common word.
    std::vector<bool> isDouble_;
};

}  // namespace

void makeFrenzy(const Workshop& workshop) {
    const FrenzyMaker maker(workshop);
    const auto themes = readThemes(workshop);
    if (std::ssize(themes) != frenzyMagic1.count) {
        throw std::runtime_error(fmt::format("{} needs {} themes", frenzyMagic1.name, frenzyMagic1.count));
    }
    for (int index = 0; index < frenzyMagic1.count; ++index) maker.write(frenzyMagic1, index, themes[index]);
    for (const Collection& collection : {frenzyEssential, frenzyCollection1}) {
        for (int index = 0; index < collection.count; ++index) maker.write(collection, index);
    }
}

}  // namespace glyphspin::puzzlegen
