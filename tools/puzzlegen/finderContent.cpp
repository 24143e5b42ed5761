/*
 * Reads the hand-written Finder drafts and rejects any that the game or its grids could not take.
 * A draft is five kinds of check on lines in a fixed order: those of round 1, then one for round 2
 * and one for round 3, each of the form "2 ANSWERS: clue". A reader goes through the lines once
 * and tests each as it comes, so the first problem throws with the line it was found at. The
 * finished drafts can hand out their clues by round, for comparison with a puzzle on file.
 */
#include "puzzlegen/finderContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "finder/xml_finder.h"
#include "puzzlegen/workshop.h"
#include "state/textUtils.h"

namespace glyphspin::puzzlegen {
namespace {

/// Two lines of an answer panel, well within what the game keeps of a clue.
constexpr int longestClue = 60;
static_assert(longestClue <= longestFinderClue);
/// The hints have no patterns for longer words.
constexpr int longestAnswer = 12;

/// What a line of one round may hold.
struct LineRules {
    // The number that the line must begin with.
    int round;
    int fewestAnswers;
    int mostAnswers;
    int shortestAnswer;
};

constexpr LineRules round1Rules{.round = 1, .fewestAnswers = 1, .mostAnswers = 1, .shortestAnswer = 6};
// Its answers share one clue and, as in every round, must be equally long.
constexpr LineRules round2Rules{.round = 2, .fewestAnswers = 3, .mostAnswers = 4, .shortestAnswer = 8};
constexpr LineRules round3Rules{.round = 3, .fewestAnswers = 1, .mostAnswers = 1, .shortestAnswer = 10};
// The game refuses a round with more answers than it has page dots for.
static_assert(std::tuple_size_v<decltype(FinderDraft::round1)> <= mostAnswersPerRound);
// Rounds 2 and 3 put all the answers of one line into the round, so the limit applies to the line.
static_assert(std::max(round2Rules.mostAnswers, round3Rules.mostAnswers) <= mostAnswersPerRound);

// Works through the lines from front to back and never returns to one. It refers to the word lists
// of the workshop, which must outlive it.
class DraftReader {
public:
    DraftReader(const Workshop& workshop, std::string_view name)
        : words_(workshop.words), name_(name), lines_(workshop.contentLines(name)) {}

    bool atEnd() const { return linesRead_ == lines_.size(); }

    // The order of the reads is the order of the lines in the file. Must not be called at the end
    // of the file, since the error for a missing line quotes the line before it.
    FinderDraft readDraft() {
        FinderDraft draft;
        for (FinderClue& clue : draft.round1) clue = readClue(round1Rules);
        // Needs all of round 1, so an error here quotes the round's last line, whichever answer is
        // at fault.
        checkNoneInsideAnother(draft.round1Answers());
        draft.round2 = readClue(round2Rules);
        draft.round3 = readClue(round3Rules);
        return draft;
    }

private:
    FinderClue readClue(const LineRules& rules) {
        if (atEnd()) fail("the file ends in the middle of a puzzle");
        // Moves on before any check, so that fail quotes this very line.
        const std::string& line = lines_[linesRead_++];
        const std::string start = fmt::format("{} ", rules.round);
        // The first colon with a space after it ends the answers, and the clue may hold more of
        // them. It cannot fall within the round number and its space, so the length taken below is
        // never negative.
        const std::size_t colon = line.find(": ");
        if (!line.starts_with(start) || colon == std::string::npos) {
            fail(fmt::format("expected a line of the form \"{} ANSWER: clue\"", rules.round));
        }
        FinderClue clue{fieldsOf(line.substr(start.size(), colon - start.size()), ' '),
                        line.substr(colon + 2)};
        // Doubled spaces leave empty entries, which would otherwise count as answers.
        std::erase(clue.answers, "");
        checkAnswers(clue.answers, rules);
        checkText(clue);
        return clue;
    }

    void checkAnswers(const Words& answers, const LineRules& rules) const {
        // Also makes sure that there is a first answer for the length check and for round1Answers.
        if (std::ssize(answers) < rules.fewestAnswers) fail("too few answers");
        if (std::ssize(answers) > rules.mostAnswers) fail("too many answers");
        for (const std::string& answer : answers) {
            if (std::ssize(answer) < rules.shortestAnswer || std::ssize(answer) > longestAnswer) {
                fail(fmt::format("{} has {} letters, and this round takes {} to {}", answer, answer.size(),
                                 rules.shortestAnswer, longestAnswer));
            }
            if (answer.size() != answers.front().size()) {
                fail(fmt::format("{} and {} differ in length", answers.front(), answer));
            }
            if (!words_.isFit(answer)) {
                fail(fmt::format("{} is not fit for a family game, as content/words lists it", answer));
            }
            if (!words_.isWord(answer)) fail(fmt::format("{} is not a dictionary word in capitals", answer));
        }
    }

    void checkText(const FinderClue& clue) const {
        if (!std::ranges::all_of(clue.text, [](char c) { return c >= ' ' && c <= '~'; })) {
            fail("the clue is not plain ASCII");
        }
        if (std::ssize(clue.text) > longestClue) {
            fail(fmt::format("the clue has {} characters, and only {} fit", clue.text.size(), longestClue));
        }
        // Without the spaces, an answer that is split over neighbouring words of the clue is found
        // as well.
        const std::string letters = stripSpacesAndPunctuation(clue.text);
        for (const std::string& answer : clue.answers) {
            if (letters.find(answer) != std::string::npos) fail(fmt::format("the clue contains {}", answer));
        }
    }

    // The game takes an answer the moment it is traced, which could cut a longer one short.
    void checkNoneInsideAnother(const Words& answers) const {
        for (const std::string& inner : answers) {
            for (const std::string& outer : answers) {
                // Equal answers pass here; they are caught when the puzzle claims its answers.
                if (inner != outer && outer.find(inner) != std::string::npos) {
                    fail(fmt::format("{} is part of {} in the same round", inner, outer));
                }
            }
        }
    }

    // Quotes the line read last, so at least one must have been read.
    [[noreturn]] void fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}, at \"{}\": {}", name_, lines_[linesRead_ - 1], problem));
    }

    const wordlists::WordLists& words_;
    std::string_view name_;
    std::vector<std::string> lines_;
    // Also the index of the next line to read.
    std::size_t linesRead_ = 0;
};

}  // namespace

// Takes the first answer of each clue, which relies on the reader having allowed exactly one.
Words FinderDraft::round1Answers() const {
    Words answers;
    for (const FinderClue& clue : round1) answers.push_back(clue.answers.front());
    return answers;
}

// Gives rounds 2 and 3 as a list of one clue, the same form into which a puzzle on file is
// brought, so that the two can be compared directly.
std::vector<FinderClue> FinderDraft::cluesOf(FinderRound round) const {
    switch (round) {
        case FinderRound::R1: return {round1.begin(), round1.end()};
        case FinderRound::R2: return {round2};
        case FinderRound::R3: break;
    }
    return {round3};
}

// A file without content lines gives no drafts, and it is for the caller to compare the number
// with what it expects.
std::vector<FinderDraft> readFinderDrafts(const Workshop& workshop, std::string_view name) {
    DraftReader reader(workshop, name);
    std::vector<FinderDraft> drafts;
    while (!reader.atEnd()) drafts.push_back(reader.readDraft());
    return drafts;
}

}  // namespace glyphspin::puzzlegen
