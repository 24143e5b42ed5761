/*
 * Checks both readers of a frenzy file, the searches that place answers on the grid, and the hints
 * drawn from them. A file can fail in two ways: unreadable, when the reader gives nothing, or
 * readable with `isParseError` set, when an answer is at fault but the puzzle can be played. The
 * searches count their steps against a budget, and several tests measure a search first to predict
 * where that budget ends.
 */
#include <gmock/gmock.h>

#include <set>

#include "frenzy/xml_frenzy.h"
#include "frenzy/xml_wsf.h"
#include "platform/random.h"
#include "support/damage.h"

namespace glyphspin::test {
namespace {

using ::testing::ElementsAre;

// Every answer lies on a straight line, so that both readers take it.
const std::string frenzyFile = R"(<?xml version="1.0"?>
<puzzle>
  <Width v="6"/> <Height v="6"/>
  <Grid v="PLANET,COMETX,STARXX,SUNXXX,XXXXXX,MOONXX"/>
  <MagicClue v="Sky &amp; space"/> <MagicWords v="SUN,MOON,STAR,COMET"/>
  <Answers> <l a="SUN,NET,"/> <l a="STAR,MOON"/> <l a="COMET"/> <l a="PLANET"/> </Answers>
  <Grid v="never read"/>
</puzzle>)";

/// A grid of A but for a B on square 36, on which the search for AAAAAB goes a long way round.
const LetterGrid oneB{frenzyGrid, std::string(35, 'A') + 'B'};

/// A file for both modes with these lists of answers, on the letters of `oneB`.
std::string fileOnOneB(const std::array<std::string, 4>& lists) {
    std::string text = R"(<puzzle><Width v="6"/><Height v="6"/><Grid v=")";
    for (const std::string& row : oneB.rows()) text += row + ',';
    // Turns the comma after the last row into the quote that closes the attribute.
    text.back() = '"';
    text += "/><Answers>";
    for (const std::string& list : lists) text += R"(<l a=")" + list + R"("/>)";
    return text + "</Answers></puzzle>";
}

/// The word `count` times over, with commas between.
std::string listOf(std::string_view word, int count) {
    std::string list(word);
    // AAA three times gives AAA,AAA,AAA; the word is there once even for a count below 1.
    for (int i = 1; i < count; ++i) (list += ',') += word;
    return list;
}

/// The squares that a whole search for the word tries.
int stepsToTrace(std::string_view word, const LetterGrid& letters) {
    // Set far above what these searches use, so that the steps missing at the end are their full
    // cost.
    TraceBudget budget(1 << 30);
    std::ignore = traceWithin(word, letters, budget);
    return (1 << 30) - budget.left();
}

/// The numbers of the squares where `find` places CAT, on a grid of X but for some letters.
std::vector<int> placeOfCat(decltype(findThisAnswer) find, const std::map<int, char>& letters) {
    // Numbers run along the rows from 1, so 8 is row 2, column 2. X is not in CAT, so just the
    // given letters can match.
    LetterGrid grid{frenzyGrid, std::string(frenzyGrid.count(), 'X')};
    for (const auto& [number, letter] : letters) grid.at(frenzyGrid.squareAt(number)) = letter;
    return numbersOf(frenzyGrid, find("CAT", grid));
}

TEST(FrenzyFile, GivesTheGridTheAnswersAndTheMagicWords) {
    const auto puzzle = parseFrenzyXML(frenzyFile);
    ASSERT_TRUE(puzzle);
    EXPECT_FALSE(puzzle->isParseError);
    // The third card covers rows 4 to 6 of columns 1 to 3: SUN, XXX, MOO.
    EXPECT_EQ(puzzle->letters.cards(frenzyCardGrid).at(2).letters, "SUNXXXMOO");
    EXPECT_TRUE(puzzle->isAnswer("MOON"));
    // PLAN can be traced along the first row, but a word must be listed to be an answer.
    EXPECT_FALSE(puzzle->isAnswer("PLAN"));
    EXPECT_EQ(puzzle->magicClue, "Sky & space");
    EXPECT_EQ(puzzle->magicWordsString(), "SUN, MOON, STAR and COMET");
    EXPECT_TRUE(parseSkelbyFrenzyXML(frenzyFile).value().magicWords.empty());
}

TEST(FrenzyFile, ABrokenOneIsUnreadableInBothModes) {
    // These faults lie in fields that both modes read, so both refuse the file. Small letters are
    // among them, although a finder file may have them.
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not XML", "</puzzle>", ""},
             {"no width", "Width", "Wide"},
             {"the wrong height", R"(Height v="6")", R"(Height v="7")"},
             {"no grid", "Grid", "Letters"},
             {"five rows", ",MOONXX", ""},
             {"a short row", "STARXX", "STARX"},
             {"small letters", "SUNXXX", "SUNxxx"},
         }) {
        EXPECT_FALSE(parseFrenzyXML(damage.doneTo(frenzyFile))) << damage.what;
        EXPECT_FALSE(parseSkelbyFrenzyXML(damage.doneTo(frenzyFile))) << damage.what;
    }
}

TEST(FrenzyFile, CutsAnOverlongThemeWithoutSplittingACharacter) {
    std::string longest;
    for (int i = 0; i < 100; ++i) longest += "\u00E9";
    std::string huge;
    while (huge.size() < 1 << 20) huge += longest;
    const auto puzzle = parseFrenzyXML(Damage{"a long theme", "Sky &amp; space", huge}.doneTo(frenzyFile));
    EXPECT_EQ(puzzle.value().magicClue, longest);
}

TEST(FrenzyFile, MagicWordsPastWhatTheGameCanShowAreUnreadable) {
    // The second word has 37 letters, one more than the 36 squares.
    const std::string tooLong = "STAR," + std::string(37, 'X');
    std::string huge = "SUN";
    while (huge.size() < 1 << 20) huge += ",SUN";
    for (const Damage& damage : std::initializer_list<Damage>{
             {"a fifth word", "STAR,COMET", "STAR,COMET,PLANET"},
             {"a word longer than the grid has squares", "STAR,COMET", tooLong},
             {"a megabyte of them", "SUN,MOON,STAR,COMET", huge},
         }) {
        EXPECT_FALSE(parseFrenzyXML(damage.doneTo(frenzyFile))) << damage.what;
        EXPECT_TRUE(parseSkelbyFrenzyXML(damage.doneTo(frenzyFile)))
            << damage.what << ", which Skelby ignores";
    }
}

TEST(FrenzyFile, AFaultyAnswerIsAnErrorThatLeavesThePuzzlePlayable) {
    struct Case {
        Damage damage;
        bool inFrenzy;
        bool inSkelby;
    };
    // The flags say in which mode the fault counts. Frenzy ties its four lists to the lengths
    // three to six, so an empty, missing or mixed-up list is an error there alone. Skelby does not
    // mind the list, and reads a fifth one too, but wants straight lines: COT turns at its O. A
    // comma at the end of a list, as in the good file, is no empty word.
    for (const auto& [damage, inFrenzy, inSkelby] : std::initializer_list<Case>{
             {{"not in the grid", "SUN,NET", "SUN,DOG"}, true, true},
             {{"an empty word", "SUN,NET", "SUN,,NET"}, true, true},
             {{"a square used twice", "SUN,NET", "SUN,NUN"}, true, true},
             {{"a bent word", "SUN,NET", "SUN,COT"}, false, true},
             {{"an empty list", R"(a="COMET")", ""}, true, false},
             {{"no lists", "<Answers>", "<Answers/><Answers>"}, true, false},
             {{"in the wrong list", "SUN,NET", "SUN,STAR"}, true, false},
             {{"a fifth list", "</Answers>", R"(<l a="MISSING"/></Answers>)"}, false, true},
         }) {
        // `value()` throws when there is no puzzle, so each case also checks that the file was
        // still readable.
        EXPECT_EQ(parseFrenzyXML(damage.doneTo(frenzyFile)).value().isParseError, inFrenzy) << damage.what;
        EXPECT_EQ(parseSkelbyFrenzyXML(damage.doneTo(frenzyFile)).value().isParseError, inSkelby)
            << damage.what;
    }
}

TEST(FrenzyFile, MoreAnswersThanTheBoundAreUnreadableInBothModes) {
    const auto withAnswers = [](int count) {
        // The three single words of four, five and six letters bring the total up to `count`.
        return fileOnOneB({listOf("AAA", count - 3), "AAAA", "AAAAA", "AAAAAA"});
    };
    for (const auto parse : {parseFrenzyXML, parseSkelbyFrenzyXML}) {
        const auto most = parse(withAnswers(mostFrenzyAnswers));
        ASSERT_TRUE(most);
        EXPECT_FALSE(most->isParseError);
        EXPECT_EQ(std::ssize(most->answers.at(3)), mostFrenzyAnswers - 3);
        EXPECT_FALSE(parse(withAnswers(mostFrenzyAnswers + 1)));
        EXPECT_FALSE(parse(fileOnOneB({"AAA", "AAAA", "AAAAA", std::string(1 << 20, ',') + "AAAAAA"})))
            << "a megabyte of commas makes empty answers";
    }
}

TEST(FrenzyFile, TheSearchEndsAtTheFirstAnswerThatIsNotInTheGrid) {
    // BBB needs three Bs and the grid has one. The second AAA could be placed, but it comes later
    // and so stays without squares, as does the word of six letters.
    const auto puzzle = parseFrenzyXML(fileOnOneB({"AAA,BBB,AAA", "AAAA", "AAAAA", "AAAAAB"}));
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->isParseError);
    EXPECT_EQ(puzzle->answers.at(3).at(0).squares.size(), 3);
    for (const PlacedWord* later : {&puzzle->answers.at(3).at(2), &puzzle->answers.at(6).at(0)})
        EXPECT_TRUE(later->squares.empty()) << later->word;
}

TEST(FrenzyFile, AllItsAnswersShareOneBudgetOfSteps) {
    // The short words are searched first, so their steps come off the shared budget before the
    // long ones begin.
    const int shortOnes =
        stepsToTrace("AAA", oneB) + stepsToTrace("AAAA", oneB) + stepsToTrace("AAAAA", oneB);
    const int eachLong = stepsToTrace("AAAAAB", oneB);
    const auto puzzle =
        parseFrenzyXML(fileOnOneB({"AAA", "AAAA", "AAAAA", listOf("AAAAAB", mostFrenzyAnswers - 3)}));
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->isParseError) << "the budget ran out, so an answer went unfound";
    const auto& longOnes = puzzle->answers.at(6);
    const auto found =
        std::ranges::count_if(longOnes, [](const PlacedWord& answer) { return !answer.squares.empty(); });
    // Whole division leaves out the search that the budget cuts short. With 1,000 steps, 100 of
    // them for the short words and 400 for each long one, 900 / 400 would place two.
    EXPECT_EQ(found, (mostTraceSteps - shortOnes) / eachLong);
    EXPECT_EQ(oneB.wordOn(longOnes.front().squares), "AAAAAB");
}

TEST(FrenzyAnswers, EvenTheDeepestSearchStopsWithinItsBudget) {
    const LetterGrid allA{frenzyGrid, std::string(frenzyGrid.count(), 'A')};
    // Every trace of up to five squares is tried: 36 + 220 + 1,240 + 6,508 + 32,520.
    EXPECT_EQ(stepsToTrace("AAAAAB", allA), 40'524);

    // With no B in the grid the search can fail only at the last letter, after a vast number of
    // traces, so it is the budget that ends it. The same budget, now at zero, then leaves even AAA
    // unfound.
    TraceBudget budget;
    EXPECT_THAT(traceWithin(std::string(35, 'A') + 'B', allA, budget), ElementsAre());
    EXPECT_EQ(budget.left(), 0);
    EXPECT_THAT(traceWithin("AAA", allA, budget), ElementsAre()) << "nothing is left for another";
    EXPECT_THAT(findThisAnswer(std::string(35, 'A') + 'B', allA), ElementsAre())
        << "with a budget of its own, and an end";
}

TEST(FrenzyAnswers, AWordWithSeveralTracesAlwaysGetsTheSameOne) {
    const auto find = findThisAnswer;
    // Where two squares would do, the lower number is taken: A in 2 before 14, and below, T in 1
    // before 3. In the last grid no T touches 2, so the search goes back and takes 14.
    EXPECT_THAT(placeOfCat(find, {{8, 'C'}, {2, 'A'}, {14, 'A'}, {3, 'T'}, {15, 'T'}}), ElementsAre(8, 2, 3));
    EXPECT_THAT(placeOfCat(find, {{8, 'C'}, {2, 'A'}, {1, 'T'}, {3, 'T'}}), ElementsAre(8, 2, 1));
    EXPECT_THAT(placeOfCat(find, {{8, 'C'}, {2, 'A'}, {14, 'A'}, {20, 'T'}}), ElementsAre(8, 14, 20));
}

TEST(FrenzyAnswers, AStraightWordIsFoundInRowsThenColumnsThenDiagonals) {
    const auto find = findStraightAnswer;
    // CAT also runs backwards from 3, but the forward reading from 4 is taken.
    EXPECT_THAT(placeOfCat(find, {{1, 'T'}, {2, 'A'}, {3, 'C'}, {4, 'C'}, {5, 'A'}, {6, 'T'}}),
                ElementsAre(4, 5, 6));
    EXPECT_THAT(placeOfCat(find, {{15, 'C'}, {14, 'A'}, {13, 'T'}, {9, 'A'}, {3, 'T'}}),
                ElementsAre(15, 14, 13));
    EXPECT_THAT(placeOfCat(find, {{15, 'C'}, {8, 'A'}, {1, 'T'}, {9, 'A'}, {3, 'T'}}), ElementsAre(15, 9, 3));
    EXPECT_THAT(placeOfCat(find, {{13, 'C'}, {8, 'A'}, {3, 'T'}}), ElementsAre(13, 8, 3));
    // A step down and right adds 7, so 6, 13 and 20 look like a diagonal by number. But 6 is at
    // the right edge, and 13 is the first square of row 3.
    EXPECT_THAT(placeOfCat(find, {{6, 'C'}, {13, 'A'}, {20, 'T'}}), ElementsAre()) << "no line wraps round";
}

TEST(FrenzyHints, ShowPartOfAnUnmadeAnswerWithTheMasksOfTheMode) {
    Random random(1);
    const auto hintsOf = [&](const FrenzyPuzzle& puzzle) {
        std::set<std::string> hints;
        // One draw shows one mask, so forty are gathered in a set, which drops repeats and sorts
        // them for the comparison. With MOON made, STAR is the one answer of four letters left.
        for (int i = 0; i < 40; ++i) {
            const HintInfo hint = returnHintInfo(4, puzzle, {"MOON"}, random).value();
            EXPECT_THAT(numbersOf(frenzyGrid, hint.squares), ElementsAre(13, 14, 15, 16));
            hints.insert(hint.shortHint + '|' + hint.spacedHint);
        }
        return hints;
    };
    EXPECT_THAT(hintsOf(parseFrenzyXML(frenzyFile).value()),
                ElementsAre("STA_|S T A _ ", "ST_R|S T _ R ", "S_AR|S _ A R ", "S_A_|S _ A _ "));
    EXPECT_THAT(hintsOf(parseSkelbyFrenzyXML(frenzyFile).value()),
                ElementsAre("STA_|S T A _ ", "ST__|S T _ _ ", "S_A_|S _ A _ "));
}

TEST(FrenzyHints, ThereIsNoneWithoutAnUnmadeAnswerOfThatLength) {
    Random random(1);
    // The list for six letters now holds just NET, so it has nothing of that length to hint at. Of
    // three letters, both answers are made, and there are none of seven.
    const auto puzzle =
        parseFrenzyXML(Damage{"in the wrong list", R"(a="PLANET")", R"(a="NET")"}.doneTo(frenzyFile));
    EXPECT_FALSE(returnHintInfo(3, puzzle.value(), {"NET", "SUN"}, random));
    EXPECT_FALSE(returnHintInfo(6, puzzle.value(), {}, random));
    EXPECT_FALSE(returnHintInfo(7, puzzle.value(), {}, random));
}

}  // namespace
}  // namespace glyphspin::test
