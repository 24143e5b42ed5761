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

namespace glyphspin::test {

/// An empty documents folder.
class StoreTest : public testing::Test {
protected:
    std::string textOfFile(std::string_view name) const {
        return documents.read(name).text.value_or("<missing>");
    }

    /// Makes every write of the file fail, as a full disk would.
    void blockWrites(const std::string& name) const {
        std::filesystem::create_directory(documents.pathOf(name + ".tmp"));
    }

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
