/*
 * Turns a puzzle's XML into a FrenzyPuzzle and draws hints from it. readFrenzyFile fills in the
 * grid, the answer lists and, for GameMode::Frenzy, the Magic Words, but leaves the squares of
 * each answer empty. Looking the answers up on the grid is a later step, which passes those it
 * can't find to reportNotInGrid. returnHintInfo draws on the same lists, so the squares have to be
 * filled in by then if a hint is to have a place on the grid.
 */
#include "frenzy/frenzyPuzzle.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/console.h"
#include "platform/random.h"
#include "state/arrayUtils.h"
#include "state/gameRecords.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

/// Every text about them speaks of four.
constexpr std::size_t magicWordCount = 4;

/// A list that a cut would spoil: it would turn a word into another, which the player is then told to find.
/// A word longer than the grid has squares could never be found at all.
bool areMagicWords(const std::vector<std::string>& words) {
    // An empty list passes.
    return words.size() <= magicWordCount && std::ranges::all_of(words, [](const std::string& word) {
               return std::ssize(word) <= frenzyGrid.count();
           });
}

/// "+" shows a letter. A mask listed twice is drawn twice as often. Straight words are easier to spot, so
/// their masks give less away.
std::vector<std::string_view> hintMasks(GameMode mode, int length) {
    using Masks = std::vector<std::string_view>;
    const bool straight = mode == GameMode::Wsf;
    // Each mask is exactly as long as its case, because returnHintInfo indexes it letter by
    // letter. Any other length gives an empty list, which ends as no hint.
    switch (length) {
        case 3: return straight ? Masks{"+_+", "++_", "++_"} : Masks{"+_+", "++_", "++_", "+_+"};
        case 4:
            return straight ? Masks{"+++_", "++__", "+_+_", "+_+_", "++__"}
                            : Masks{"+++_", "++_+", "+_++", "+_+_", "++_+"};
        // At five letters the straight masks show two or three letters, the others four.
        case 5:
            return straight ? Masks{"+_+__", "++___", "+_+__", "++__+", "++___"}
                            : Masks{"+_+++", "++_++", "+_+++", "+++_+", "++_++"};
        case 6:
            return straight ? Masks{"+___+_", "++_+__", "+_+___", "++_+__", "+++___"}
                            : Masks{"+_+_++", "++_+_+", "+++__+", "++_++_", "++++_+"};
        default: return {};
    }
}

void printLocation(const Squares& squares) {
    std::vector<std::string> names;
    std::vector<std::string> numbers;
    for (const Square square : squares) {
        names.push_back(nameOf(square));
        numbers.push_back(std::to_string(frenzyGrid.numberOf(square)));
    }
    console("AnswerStartEnd  all " + join(names, ","));
    console("AnswerStartEnd  posarray " + join(numbers, ","));
}

}  // namespace

// Compares the spelling in this direction only. checkWord covers the reverse by asking through
// Readings.
bool FrenzyPuzzle::isAnswer(std::string_view word) const {
    return std::ranges::any_of(answers, [word](const auto& list) {
        return std::ranges::find(list.second, word, &PlacedWord::word) != list.second.end();
    });
}

std::string FrenzyPuzzle::magicWordsString() const {
    constexpr std::array after{", ", ", ", " and "};
    std::string text;
    for (std::size_t i = 0; i < magicWords.size(); ++i) {
        text += magicWords[i];
        // With four words, a separator follows each of the first three; the fourth has index 3,
        // past the end of the array.
        if (i < after.size()) text += after[i];
    }
    return text;
}

std::optional<FrenzyPuzzle> readFrenzyFile(std::string_view text, GameMode mode) {
    const auto root = readPuzzleXml(text, "Answers");
    auto letters = root ? readLetterGrid(*root, frenzyGrid) : std::nullopt;
    if (!letters) return std::nullopt;

    FrenzyPuzzle puzzle{mode, std::move(*letters)};
    // One allowance shared by all the lists, not one for each.
    int answersLeft = mostFrenzyAnswers;
    if (const XmlElement* lists = root->child("Answers")) {
        // A list's place alone sets its length: the first is for the shortest words, the next for
        // one letter more. A length without answers still needs its element, or the later lists
        // move down.
        int length = frenzyLengths.front();
        for (const XmlElement& list : lists->children) {
            auto& answers = puzzle.answers[length++];
            // One word past the bound is enough to tell, rather than a million from a megabyte of commas.
            for (std::string& word : split(list.attribute("a"), ',', answersLeft + 1))
                answers.push_back({std::move(word)});
            // With 10 left, a list of 10 leaves 0 and is kept; a list of 11 or more leaves -1 and
            // the file is refused.
            answersLeft -= static_cast<int>(answers.size());
            if (answersLeft < 0) return std::nullopt;
        }
    }
    if (mode == GameMode::Frenzy) {
        puzzle.magicClue = cutToLength(root->field("MagicClue"), longestTheme);
        puzzle.magicWords = split(root->field("MagicWords"), ',');
        if (!areMagicWords(puzzle.magicWords)) return std::nullopt;
    }
    return puzzle;
}

// The answer stays in its list, so isAnswer still accepts it and returnHintInfo can still draw it,
// without squares.
void reportNotInGrid(FrenzyPuzzle& puzzle, std::string_view word) {
    console(fmt::format("XML PROBLEM - ANSWER NOT IN GRID: {}", word));
    puzzle.isParseError = true;
}

std::optional<HintInfo> returnHintInfo(int length, const FrenzyPuzzle& puzzle,
                                       const std::vector<std::string>& madeWords, Random& random) {
    const auto list = puzzle.answers.find(length);
    const auto masks = hintMasks(puzzle.mode, length);
    if (list == puzzle.answers.end() || masks.empty()) return std::nullopt;

    std::vector<PlacedWord> open = list->second;
    // Lists are filed by place, so a word in one may have another length; it must go, as the mask
    // would not fit it.
    std::erase_if(open, [&](const PlacedWord& answer) {
        return std::ssize(answer.word) != length || contains(madeWords, answer.word);
    });
    if (open.empty()) return std::nullopt;

    const PlacedWord& answer = random.pick(open);
    const std::string_view mask = random.pick(masks);
    HintInfo hint{.text = "Hint Letters - Green.", .squares = answer.squares};
    // "STAR" under the mask "+_+_" becomes "S_A_" and, spaced, "S _ A _ ".
    for (int i = 0; i < length; ++i) {
        const char shown = mask[i] == '+' ? answer.word[i] : '_';
        hint.shortHint += shown;
        hint.spacedHint += {shown, ' '};
    }
    if (puzzle.mode == GameMode::Wsf) printLocation(hint.squares);
    return hint;
}

}  // namespace glyphspin
