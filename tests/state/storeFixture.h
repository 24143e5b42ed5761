#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "state/grid.h"
#include "support/folders.h"
#include "support/obstacles.h"

namespace glyphspin::test {

/// An empty documents folder.
class StoreTest : public testing::Test {
protected:
    std::string textOfFile(std::string_view name) const {
        return documents.read(name).text.value_or("<missing>");
    }

    /// While it lasts, every write fails.
    [[nodiscard]] ReadOnly blockWrites() const { return ReadOnly(temp.path()); }

    TempFolder temp;
    Folder documents{temp.path()};
};

/// `length` squares along a row, from its first column.
inline Squares rowOf(int row, int length) {
    Squares squares;
    for (int col = 1; col <= length; ++col) squares.push_back({row, col});
    return squares;
}

}  // namespace glyphspin::test
