// The 32 card faces. The letters are shared out evenly among the faces, and each face is then rearranged
// until it is rich in words by itself and gets on with any neighbour, for a deal may put it beside any. What
// lines across the faces spell depends on the deal, and the game deals again until they spell nothing rude.

#include "puzzlegen/cards.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "board/xml.h"
#include "puzzlegen/families.h"
#include "puzzlegen/letters.h"
#include "puzzlegen/wordSearch.h"
#include "puzzlegen/workshop.h"
#include "puzzlegen/xmlWriter.h"

namespace glyphspin::puzzlegen {
namespace {

/// How often each letter occurs in the whole set. The vowels come first and make six to a face.
constexpr std::array<std::pair<char, int>, 26> letterCounts{{
    {'E', 62}, {'A', 42}, {'I', 38}, {'O', 34}, {'U', 16}, {'T', 38}, {'R', 36}, {'S', 36}, {'N', 35},
    {'L', 25}, {'D', 20}, {'C', 19}, {'H', 15}, {'P', 15}, {'M', 14}, {'G', 13}, {'B', 10}, {'Y', 9},
    {'F', 8},  {'W', 8},  {'K', 6},  {'V', 5},  {'X', 2},  {'Z', 2},  {'J', 2},  {'Q', 2},
}};

/// Deals the letters round by round, so that every face gets its share of the easy and the awkward ones.
std::vector<LetterGrid> shareLetters(Random& random) {
    std::vector<LetterGrid> faces(cardFaceCount, {faceGrid, {}});
    int dealt = 0;
    for (const auto& [letter, count] : letterCounts) {
        for (int i = 0; i < count; ++i) {
            faces[dealt++ % cardFaceCount].letters += letter;
            if (dealt % cardFaceCount == 0) random.shuffle(faces);
        }
    }
    const auto lacksU = [](const LetterGrid& face) {
        return !face.squaresOf('Q').empty() && face.squaresOf('U').empty();
    };
    return std::ranges::any_of(faces, lacksU) ? shareLetters(random) : faces;
}

/// The rows, then the columns. On a board, a line runs on into the same line of the next face.
Words linesOf(const LetterGrid& face) {
    Words lines = face.rows();
    for (const std::string& column : face.columns()) lines.push_back(column);
    return lines;
}

/// Lines that are short of vowels or of consonants, and so hold up words from the faces around, and Qs
/// without a U beside them.
int flawsOf(const LetterGrid& face) {
    int flaws = 0;
    for (const std::string& line : linesOf(face)) {
        const auto vowels = std::ranges::count_if(line, isVowel);
        if (vowels < 1 || vowels > 2) ++flaws;
    }
    for (const Square q : face.squaresOf('Q')) {
        if (face.wordOn(allSquaresTouching(faceGrid, q)).find('U') == std::string::npos) ++flaws;
    }
    return flaws;
}

class Arranger {
public:
    // Saved games and Challenge puzzles name faces by number, so the faces must outlast corrections to the
    // vocabulary: they are tuned on the uncorrected list, and a shipped face is kept while it passes. Each
    // face is judged by itself, so a newly blocked word costs only the faces that spell it.
    /// `shipped` holds each face as it was shipped, or nothing where no face of its letters was.
    Arranger(const Workshop& workshop, std::vector<std::optional<LetterGrid>> shipped)
        : workshop_(workshop), known_(wordlists::uncorrectedEveryday()), shipped_(std::move(shipped)) {}

    /// The next face's letters in their shipped order while that still passes, or else as near it as will
    /// pass, or else in a good new order.
    LetterGrid arrange(const LetterGrid& face) {
        const std::size_t index = arranged_++;
        if (const auto& before = shipped_.at(index)) {
            if (passes(*before)) return *before;
            if (auto mended = swappedOnce(*before)) return *mended;
        }

        Random random(index);
        for (int attempt = 0; attempt < 500; ++attempt) {
            LetterGrid arranged = anneal(face, random);
            if (passes(arranged)) return arranged;
        }
        throw std::runtime_error("no good card face can be made of " + face.letters);
    }

private:
    /// The richest face that passes of those that a swap of two letters makes: most of the shipped face
    /// stays, and with it the boards that were dealt from it.
    std::optional<LetterGrid> swappedOnce(const LetterGrid& face) const {
        std::optional<LetterGrid> best;
        double bestRichness = -HUGE_VAL;
        for (int first = 0; first < faceGrid.count(); ++first) {
            for (int second = first + 1; second < faceGrid.count(); ++second) {
                LetterGrid swapped = face;
                std::swap(swapped.letters[first], swapped.letters[second]);
                if (swapped == face || !passes(swapped)) continue;
                if (const double richness = richnessOf(swapped); richness > bestRichness) {
                    best = swapped;
                    bestRichness = richness;
                }
            }
        }
        return best;
    }

    /// What the face spells across its edges depends on the deal, which the game screens as it deals.
    bool passes(const LetterGrid& face) const { return flawsOf(face) == 0 && workshop_.isDecent(face); }

    LetterGrid anneal(LetterGrid face, Random& random) const {
        constexpr int steps = 5000;
        constexpr double penalty = 4;
        double merit = -HUGE_VAL;
        for (int step = 0; step < steps; ++step) {
            LetterGrid changed = face;
            const int first = random.between(0, faceGrid.count() - 1);
            std::swap(changed.letters[first], changed.letters[random.between(0, faceGrid.count() - 1)]);

            const double temperature = 2.0 * (steps - step) / steps;
            const double least = merit + temperature * std::log(random.fraction());
            const double newMerit = richnessOf(changed) - penalty * flawsOf(changed);
            if (newMerit < least) continue;
            face = changed;
            merit = newMerit;
        }
        return face;
    }

    /// Rewards words on every square, the poorest squares most, and long words more than short ones.
    double richnessOf(const LetterGrid& face) const {
        std::array<double, faceGrid.count()> cover{};
        std::vector<bool> seen(known_.words().size());
        known_.forEachTrace(face, [&](int word, const Squares& trace) {
            if (trace.size() < 4 || seen[word]) return;
            seen[word] = true;
            for (const Square square : trace) {
                cover[faceGrid.numberOf(square) - 1] += static_cast<double>(trace.size() - 3);
            }
        });
        double richness = 0;
        for (const double words : cover) richness += std::log(0.1 + words);
        return richness;
    }

    const Workshop& workshop_;
    WordSearch known_;
    std::vector<std::optional<LetterGrid>> shipped_;
    std::size_t arranged_ = 0;
};

}  // namespace

std::optional<CardFaces> readCardFaces(const Workshop& workshop) {
    return workshop.readKept(cardFileName, glyphspin::readCardFaces);
}

void makeCards(const Workshop& workshop) {
    Random random(1);
    const std::vector<LetterGrid> faces = shareLetters(random);
    std::vector<std::optional<LetterGrid>> shipped(faces.size());
    if (const auto before = readCardFaces(workshop)) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (std::ranges::is_permutation(before->at(i).letters, faces[i].letters))
                shipped[i] = before->at(i);
        }
    }
    Arranger arranger(workshop, std::move(shipped));
    Element boards{"Boards"};
    for (const LetterGrid& face : faces) {
        boards.children.push_back(field("Face", commaList(arranger.arrange(face).rows())));
    }
    workshop.write(cardFileName, xmlText({"glyboards", {}, {boards}}));
}

}  // namespace glyphspin::puzzlegen
