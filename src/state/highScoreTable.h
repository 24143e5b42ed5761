#pragma once

#include <cstddef>
#include <string_view>

#include "platform/displayObject.h"
#include "state/highScoreMgr.h"

namespace glyphspin {

/// The best games of one mode, a row each, or a line that says there are none.
class HighScoreTable : public Group {
public:
    HighScoreTable(Platform& platform, const HighScoreMgr& scores, GameMode mode, std::size_t rowCount,
                   std::string_view font, Point topLeft);

private:
    void addRow(int rank, const HighScoreEntry& entry, std::string_view font);
};

}  // namespace glyphspin
