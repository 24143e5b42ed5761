// Fourteen straight words on 36 squares have to share most of their letters. The grid is annealed: words are
// written over it where they nearly fit, and a change that loses words is ever less likely to be kept.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "frenzy/xml_wsf.h"
#include "puzzlegen/families.h"
#include "puzzlegen/frenzyFile.h"
#include "state/gameTypes.h"
#include "state/textUtils.h"

namespace glyphspin::puzzlegen {
namespace {

constexpr int changesPerGrid = 60'000;
constexpr int attemptsPerPuzzle = 100;
constexpr int faultCost = 20;

bool isPartOf(const std::string& word, const std::string& longer) {
    return longer.find(word) != std::string::npos || longer.find(reverseString(word)) != std::string::npos;
}

struct Appraisal {
    Words answers;
    /// The number of ways in which the grid may not be shipped.
    int faults = 0;
    int richness = 0;

    int score() const { return richness - faultCost * faults; }
};

/// Spare short words are easy to come by, so those may be a little less everyday than the long ones.
Words answerWords(const wordlists::WordLists& lists) {
    Words words = plainWords(lists.common(), 3, 4, lists);
    std::ranges::copy(plainWords(lists.everyday(), 5, 6, lists), std::back_inserter(words));
    return words;
}

class SkelbyMaker {
public:
    explicit SkelbyMaker(const Workshop& workshop)
        : workshop_(workshop), answers_(answerWords(workshop.words)) {
        for (const std::string& word : answers_.words()) unused_[word.size()].push_back(word);
    }

    /// Keeps the grid already in the puzzle's file while it passes, with the answers that the lists now give
    /// it, as a saved game resumes on the same letters whatever the answers. Only a grid that fails is
    /// annealed again.
    void write(const Collection& collection, int index) {
        const std::string name = collection.fileOf(index);
        const FrenzyGrid grid = workshop_.keptOrMade(
            name, parseSkelbyFrenzyXML, [&](const FrenzyPuzzle& puzzle) { return shippable(puzzle.letters); },
            [&] { return make(collection, index); });
        workshop_.write(name, frenzyFileText(grid));
        retire(grid.answers);
    }

private:
    FrenzyGrid make(const Collection& collection, int index) const {
        Random random = randomFor(collection, index);
        for (int attempt = 0; attempt < attemptsPerPuzzle; ++attempt) {
            if (auto grid = shippable(anneal(random))) return *grid;
        }
        throw std::runtime_error(fmt::format("found no grid for {}", collection.fileOf(index)));
    }

    std::optional<FrenzyGrid> shippable(const LetterGrid& letters) const {
        Appraisal appraisal = appraise(letters);
        if (appraisal.faults > 0) return std::nullopt;
        return FrenzyGrid{letters, std::move(appraisal.answers)};
    }

    /// Keeps the puzzles from all being built on the same few long words.
    void retire(const Words& answers) {
        for (const std::string& word : answers) {
            if (word.size() >= 5) std::erase(unused_[word.size()], word);
        }
    }

    LetterGrid anneal(Random& random) const {
        LetterGrid letters = randomFrenzyGrid(random);
        int score = appraise(letters).score();
        for (int left = changesPerGrid; left > 0; --left) {
            const auto changed = withNewWord(letters, random);
            if (!changed) continue;
            const int changedScore = appraise(*changed).score();
            // The product of three fractions is seldom large.
            const double slack = 3.0 * faultCost * left / changesPerGrid * random.fraction() *
                                 random.fraction() * random.fraction();
            if (changedScore + static_cast<int>(slack) >= score) {
                letters = *changed;
                score = changedScore;
            }
        }
        return letters;
    }

    /// Writes a word along a random line, choosing among those that change the fewest letters.
    std::optional<LetterGrid> withNewWord(LetterGrid letters, Random& random) const {
        const int length = random.pick(frenzyLengths);
        const Direction direction = random.pick(allDirections);
        Squares line{frenzyGrid.squareAt(random.between(1, frenzyGrid.count()))};
        while (std::ssize(line) < length) line.push_back(step(line.back(), direction));
        if (!frenzyGrid.contains(line.back())) return std::nullopt;

        const std::string present = letters.wordOn(line);
        std::vector<const std::string*> nearest;
        int fewest = length;
        for (const std::string& word : unused_.at(length)) {
            int changes = 0;
            for (int i = 0; i < length; ++i) changes += word[i] != present[i] ? 1 : 0;
            if (changes == 0 || changes > fewest) continue;
            if (changes < fewest) nearest.clear();
            fewest = changes;
            nearest.push_back(&word);
        }
        const std::string& word = *random.pick(nearest);
        for (int i = 0; i < length; ++i) letters.at(line[i]) = word[i];
        return letters;
    }

    Appraisal appraise(const LetterGrid& letters) const {
        std::vector<std::pair<const std::string*, Direction>> found;
        answers_.forEachStraight(letters, [&](int word, const Squares& line) {
            found.emplace_back(&answers_.words()[word], *isInLineReturnDirection(line[0], line[1]));
        });

        Appraisal appraisal;
        std::array<int, 4> perAxis{};
        // Longest first, so that a word inside another is passed over, like a word's second reading.
        for (const int length : frenzyLengths | std::views::reverse) {
            int count = 0;
            for (const auto& [word, direction] : found) {
                if (std::ssize(*word) != length) continue;
                const auto holdsIt = [word = word](const std::string& answer) {
                    return isPartOf(*word, answer);
                };
                if (std::ranges::any_of(appraisal.answers, holdsIt)) continue;
                appraisal.answers.push_back(*word);
                ++perAxis[numberOf(direction) % perAxis.size()];
                ++count;
            }
            appraisal.faults += std::max(0, frenzyQuantity(length) - count) * (length - 1) / 2;
            appraisal.richness += std::min(count, frenzyQuantity(length) + 2) * length;
        }
        appraisal.faults += static_cast<int>(std::ranges::count(perAxis, 0));
        appraisal.faults += std::max(0, monotonyOf(letters) - 2);
        appraisal.faults += workshop_.offencesOn(letters);
        return appraisal;
    }

    const Workshop& workshop_;
    WordSearch answers_;
    /// The words that may still be written, by length.
    std::map<std::size_t, Words> unused_;
};

}  // namespace

void makeSkelbyFrenzy(const Workshop& workshop) {
    SkelbyMaker maker(workshop);
    for (int index = 0; index < wsfEssential.count; ++index) maker.write(wsfEssential, index);
}

}  // namespace glyphspin::puzzlegen
