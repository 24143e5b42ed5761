#pragma once

#include <gtest/gtest.h>

#include "monkey/watchedGame.h"

namespace glyphspin::test {

/// A test that is run once for each kind of play.
class EveryMode : public testing::TestWithParam<GameMode> {
public:
    static auto modes() {
        using enum GameMode;
        return testing::Values(Mp2, Mps3, Challenge, Finder, Frenzy, Wsf);
    }
    static std::string nameOf(const testing::TestParamInfo<GameMode>& info) {
        return std::string(textOf(info.param));
    }

protected:
    static const GameChoice& choice() { return gameChoice(GetParam(), GameSubtype::Essential); }
};

}  // namespace glyphspin::test
