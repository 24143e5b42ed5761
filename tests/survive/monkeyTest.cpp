/*
 * Runs the monkey in a fresh folder, once for each of the seeds 1, 2 and 3, and passes only if its
 * run returns an empty string and it reached the dialog at the game's end.
 */
#include <gmock/gmock.h>

#include "monkey/monkey.h"

namespace glyphspin::test {
namespace {

using testing::Contains;
using testing::Key;

class MonkeyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, FindsNothingWrong) {
    const TempFolder documents;
    Monkey monkey(GetParam(), documents.path());
    EXPECT_EQ(monkey.run(3000), "");
    // A monkey that gets nowhere proves nothing.
    EXPECT_THAT(monkey.reached(), Contains(Key("dialog gameend")));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace glyphspin::test
