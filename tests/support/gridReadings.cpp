#include "support/gridReadings.h"

namespace glyphspin::test {

std::vector<std::string> readingsOf(const LetterGrid& grid) {
    const int rows = grid.grid.height;
    const int cols = grid.grid.width;
    const auto inside = [&](int row, int col) { return row >= 0 && row < rows && col >= 0 && col < cols; };
    std::vector<std::string> readings;
    for (int down = -1; down <= 1; ++down) {
        for (int across = -1; across <= 1; ++across) {
            if (down == 0 && across == 0) continue;
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < cols; ++col) {
                    if (inside(row - down, col - across)) continue;
                    std::string& reading = readings.emplace_back();
                    for (int r = row, c = col; inside(r, c); r += down, c += across) {
                        reading += grid.letters.at(r * cols + c);
                    }
                }
            }
        }
    }
    return readings;
}

}  // namespace glyphspin::test
