#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace glyphspin::test {

/// One way to spoil a sound file: every `from` in it becomes `to`.
struct Damage {
    std::string_view what;
    std::string_view from;
    std::string_view to;

    std::string doneTo(std::string text) const {
        EXPECT_NE(text.find(from), std::string::npos) << "nothing to damage for: " << what;
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    }
};

}  // namespace glyphspin::test
