/*
 * Feeds the finder reader one good file and many altered copies of it, to pin down what it
 * accepts, what it shortens and what it refuses. `Damage` swaps one piece of text for another and
 * carries a label that names the case when a check fails. The reader gives either a puzzle or
 * nothing, so a test asks for a puzzle before it looks inside.
 */
#include <gtest/gtest.h>

#include "finder/xml_finder.h"
#include "support/damage.h"

namespace glyphspin::test {
namespace {

// Mixes in oddities that the reader must cope with: an answer numbered 9 ahead of one numbered 1,
// a hyphen for an underscore, an `r1_Answer` that is no answer, a clue given twice, of which the
// later wins, and an answer after the end mark, which is not read.
const std::string finderFile = R"(<puzzle>
  <Title v="Test"/>
  <r1_Width v="6"/> <r1_Height v="6"/>
  <r1_a9 a="PEPPER" c="Salt &amp; this" d="LR" p="1, 2, 3, 4, 5, 6"/>
  <r1_Grid v="PEPPER,REGNIG,ABCDEF,GHIJKL,MNOPQR,STUVWX"/>
  <r1_Answer a="IGNORED"/>
  <r1-a1 a="GINGER" c="Redhead" d="RL" p="12,11,10,9,8,7"/>
  <r2_Width v="5"/> <r2_Height v="8"/> <r2_Clue v="Replaced"/> <r2_Clue v="Herbs"/>
  <r2_Grid v="RAAAA,OBBBB,SCCCC,EDDDD,MEEEE,AFFFF,RGGGG,YHHHH"/>
  <r2_a1 a="ROSEMARY" d="TB" p="1,6,11,16,21,26,31,36"/>
  <r3_Width v="4"/> <r3_Height v="4"/> <r3_Clue v="Sweet herb"/>
  <r3_Grid v="PEPP,XXXE,XXXR,TNIM"/>
  <r3_a1 a="PEPPERMINT" d="4C" p="1,2,3,4,8,12,16,15,14,13"/>
  <glyfinder/>
  <r3_a2 a="LATE"/>
</puzzle>)";

TEST(FinderFile, FilesItsFieldsAndAnswersByRound) {
    using enum FinderRound;
    const auto read = parseFinderXML(finderFile);
    ASSERT_TRUE(read);
    const FinderPuzzle& puzzle = *read;

    // Answers keep the order of the file, not of their numbers: `r1_a9` comes first, then `r1-a1`.
    ASSERT_EQ(puzzle[R1].answers.size(), 2);
    EXPECT_EQ(puzzle[R1].answers[0].clue, "Salt & this");
    EXPECT_EQ(puzzle[R1].answers[1].direction, AnswerDirection::RightLeft);
    EXPECT_EQ(puzzle[R2].clue, "Herbs");
    ASSERT_EQ(puzzle[R3].answers.size(), 1);
    for (const FinderRoundData& round : puzzle) {
        for (const FinderAnswer& answer : round.answers) {
            EXPECT_EQ(round.letters.wordOn(answer.squares), answer.word);
        }
    }
    // The second card of round 1 is rows 1 to 3 of columns 4 to 6: PER, NIG, DEF. In round 2 it is
    // rows 5 to 8 at full width.
    EXPECT_EQ(puzzle[R1].letters.cards(finderCardGrid(R1)).at(1).letters, "PERNIGDEF");
    EXPECT_EQ(puzzle[R2].letters.cards(finderCardGrid(R2)).at(1).letters, "MEEEEAFFFFRGGGGYHHHH");
}

TEST(FinderFile, MayBeWrittenInOtherWays) {
    for (const Damage& liberty : std::initializer_list<Damage>{
             {"small letters", "PEPPER", "pepper"},
             {"a field that only looks like a round's", "<Title", "<rating"},
             {"an empty answer clue", "Redhead", ""},
             {"an empty round clue", "Sweet herb", ""},
             {"a bare ampersand", "&amp;", "&"},
             {"single quotes", "\"", "'"},
             {"a comma after the last row", "STUVWX", "STUVWX,"},
             {"a byte order mark and a declaration", "<puzzle>", "\xEF\xBB\xBF<?xml version='1.0'?><puzzle>"},
         }) {
        const auto puzzle = parseFinderXML(liberty.doneTo(finderFile));
        ASSERT_TRUE(puzzle) << liberty.what;
        const FinderRoundData& round = (*puzzle)[FinderRound::R1];
        // The small-letter case changes grid and answer alike, and both must come out in the same
        // case for this to hold.
        EXPECT_EQ(round.letters.wordOn(round.answers.at(0).squares), round.answers.at(0).word)
            << liberty.what;
    }
}

TEST(FinderFile, CutsAnOverlongClueWithoutSplittingACharacter) {
    std::string longest;
    for (int i = 0; i < 200; ++i) longest += "\u00E9";
    // Grows by 400 bytes at a time until it reaches 1,048,576. An é takes two bytes in UTF-8, so a
    // cut at an odd byte would leave half a character and not match `longest`.
    std::string huge;
    while (huge.size() < 1 << 20) huge += longest;
    const std::string text = Damage{"a round's clue", "Herbs", huge}.doneTo(
        Damage{"an answer's clue", "Redhead", huge}.doneTo(finderFile));
    const auto puzzle = parseFinderXML(text);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ((*puzzle)[FinderRound::R1].answers.at(1).clue, longest);
    EXPECT_EQ((*puzzle)[FinderRound::R2].clue, longest);
}

TEST(FinderFile, ARoundWithMoreAnswersThanItHasPageDotsForIsUnreadable) {
    using enum FinderRound;
    // The first answer of each round, and how many the file has.
    const PerRound<std::string_view> answers{
        {R"(<r1_a9 a="PEPPER" c="Salt &amp; this" d="LR" p="1, 2, 3, 4, 5, 6"/>)",
         R"(<r2_a1 a="ROSEMARY" d="TB" p="1,6,11,16,21,26,31,36"/>)",
         R"(<r3_a1 a="PEPPERMINT" d="4C" p="1,2,3,4,8,12,16,15,14,13"/>)"}};
    const PerRound<int> inFile{{2, 1, 1}};
    for (const FinderRound round : allFinderRounds) {
        SCOPED_TRACE(textOf(round));
        // Puts copies of a round's first answer in front of it until the round has `count` in all:
        // five in round 1 are three copies, the original and GINGER. The copies share one element
        // name, yet each counts.
        const auto withAnswers = [&](int count) {
            std::string more;
            for (int i = inFile[round]; i < count; ++i) more += answers[round];
            return Damage{"more answers", answers[round], more + std::string(answers[round])}.doneTo(
                finderFile);
        };
        const auto most = parseFinderXML(withAnswers(mostAnswersPerRound));
        ASSERT_TRUE(most);
        EXPECT_EQ(std::ssize((*most)[round].answers), mostAnswersPerRound);
        EXPECT_FALSE(parseFinderXML(withAnswers(mostAnswersPerRound + 1)));
        EXPECT_FALSE(parseFinderXML(withAnswers(20'000)));
    }
}

TEST(FinderFile, ABrokenOneIsUnreadable) {
    // Each square once is the most that a trace can take.
    std::string tooLong = R"(a="GINGERGINGERGINGERGINGERGINGERGINGERX" c="Redhead" d="RL" p="1)";
    // With the 1 above, this gives 37 squares for 37 letters, so the lengths agree, but the grid
    // has just 36 squares.
    for (int i = 0; i < 36; ++i) tooLong += ",1";
    tooLong += '"';
    // Each change is made alone to a file that otherwise reads. A missing clue is refused here,
    // although an empty one passes in the test of other ways of writing. Square 17 lies outside a
    // grid of 4 by 4.
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not XML", "</puzzle>", ""},
             {"no end mark", "<glyfinder/>\n  <r3_a2 a=\"LATE\"/>", ""},
             {"a fourth round", "<Title", "<r4_Clue"},
             {"no width", "r2_Width", "r2_width"},
             {"the wrong height", R"(v="8")", R"(v="6")"},
             {"a long row", "RAAAA", "RAAAAA"},
             {"a missing row", ",TNIM", ""},
             {"a digit in the grid", "XXXE", "XX1E"},
             {"no round clue", "r3_Clue", "r3_Hint"},
             {"no answer clue", R"(c="Redhead")", ""},
             {"a round without answers", "r2_a1", "r2_b1"},
             {"no word", R"(a="GINGER")", ""},
             {"an unknown direction", R"(d="TB")", R"(d="UP")"},
             {"a square outside", "16,15", "17,15"},
             {"too few squares", ",31,36", ",31"},
             {"an answer longer than the grid has squares",
              R"(a="GINGER" c="Redhead" d="RL" p="12,11,10,9,8,7")", tooLong},
         }) {
        EXPECT_FALSE(parseFinderXML(damage.doneTo(finderFile))) << damage.what;
    }
}

}  // namespace
}  // namespace glyphspin::test
