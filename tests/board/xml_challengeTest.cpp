/*
 * Parses one small challenge file and checks the deal and the answers it gives, then damages that
 * same text in one way at a time and checks that it is refused. The sound file parses, so each
 * refusal comes from the damage.
 */
#include <gtest/gtest.h>

#include "board/xml_challenge.h"
#include "support/damage.h"

namespace glyphspin::test {
namespace {

// The entries of the order have stray letters and blanks around their numbers, which must not
// matter. One direction has a capital letter, one is missing, and one word is in small letters.
// The second order must be ignored.
const std::string challengeFile = R"(<puzzle>
  <CardOrder v="c032,x001y,c2 ,c  3,c004,c005,c006,c007,c008,c009,c010,c011,c012,c013,c014,c015"/>
  <Answers>
    <a w="ONE" p="1,2,3" d="across"/>
    <a w="TWO" p="224,240,256" d="Across"/>
    <a w="SIX" p="17,18,19" d="across"/>
    <a w="ten" p="4,20,36"/>
  </Answers>
  <CardOrder v="never read"/>
</puzzle>)";

TEST(ChallengeFile, GivesTheDealAndSortsTheAnswersIntoAcrossAndDown) {
    const auto puzzle = parseChallengeXML(challengeFile);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->cardOrder, (CardOrder{32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(puzzle->across, (std::vector<PlacedWord>{{"ONE", {{1, 1}, {1, 2}, {1, 3}}},
                                                       {"SIX", {{2, 1}, {2, 2}, {2, 3}}}}));
    // Squares count row by row, 16 to a row: 224 is 13 full rows and 16 more, so (14,16). Only the
    // exact word "across" puts an answer into the other list; TWO and TEN both land here.
    EXPECT_EQ(puzzle->down, (std::vector<PlacedWord>{{"TWO", {{14, 16}, {15, 16}, {16, 16}}},
                                                     {"TEN", {{1, 4}, {2, 4}, {3, 4}}}}));
}

TEST(ChallengeFile, ASolutionOfMoreWordsThanTheBoundIsUnreadable) {
    const std::string_view answer = R"(<a w="SIX" p="17,18,19" d="across"/>)";
    const auto withAnswers = [&](int count) {
        std::string more;
        // Counts from 4 because the file already has four answers, one of which is put back after
        // the new ones.
        for (int i = 4; i < count; ++i) more += answer;
        return Damage{"more answers", answer, more + std::string(answer)}.doneTo(challengeFile);
    };
    const auto most = parseChallengeXML(withAnswers(mostChallengeAnswers));
    ASSERT_TRUE(most);
    EXPECT_EQ(most->totalAnswers(), mostChallengeAnswers);
    EXPECT_FALSE(parseChallengeXML(withAnswers(mostChallengeAnswers + 1)));
}

TEST(ChallengeFile, ABrokenOneIsUnreadable) {
    // Each square once is the most that a trace can take.
    std::string tooLong = R"(w=")" + std::string(boardGrid.count() + 1, 'X') + R"(" p="1)";
    // Gives the word as many squares as it has letters, 257, so that its length alone is wrong.
    for (int i = 0; i < boardGrid.count(); ++i) tooLong += ",1";
    tooLong += '"';
    // In the case without answers an empty list comes before the full one, which must not be read
    // in its place.
    for (const Damage& damage : std::initializer_list<Damage>{
             {"not XML", "</puzzle>", ""},
             {"no order", "CardOrder", "Order"},
             {"15 faces", ",c015", ""},
             {"17 faces", "c015", "c015,c016"},
             {"an empty entry", "c007", ""},
             {"face 33", "c032", "c033"},
             {"face 0", "c032", "c000"},
             {"no answer list", "Answers", "Words"},
             {"no answers", "<Answers>", "<Answers></Answers><Answers>"},
             {"no word", R"(w="SIX")", ""},
             {"no squares", R"(p="1,2,3")", ""},
             {"too few squares", "17,18,19", "17,18"},
             {"square 257", "256", "257"},
             {"a word longer than the board has squares", R"(w="SIX" p="17,18,19")", tooLong},
         }) {
        EXPECT_FALSE(parseChallengeXML(damage.doneTo(challengeFile))) << damage.what;
    }
}

}  // namespace
}  // namespace glyphspin::test
