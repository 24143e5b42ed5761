#include "support/gridReadings.h"

namespace glyphspin::test {
namespace {

/// The readings from every edge square, one step down and across at a time.
void addReadings(const LetterGrid& grid, int down, int across, std::vector<std::string>& readings) {
    const int rows = grid.grid.height;
    const int cols = grid.grid.width;
    const auto inside = [&](int row, int col) { return row >= 0 && row < rows && col >= 0 && col < cols; };
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (inside(row - down, col - across)) continue;
            std::string& reading = readings.emplace_back();
            for (int r = row, c = col; inside(r, c); r += down, c += across)
                reading += grid.letters.at(r * cols + c);
        }
    }
}

}  // namespace

std::vector<std::string> naturalLinesOf(const LetterGrid& grid) {
    std::vector<std::string> lines;
    // Rightwards, downwards, down to the right and up to the right.
    for (const auto& [down, across] : {std::pair{0, 1}, {1, 0}, {1, 1}, {-1, 1}})
        addReadings(grid, down, across, lines);
    return lines;
}

}  // namespace glyphspin::test
