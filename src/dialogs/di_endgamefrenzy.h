#pragma once

#include "dialogs/endPanel.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// One step of the sum that gives the final time, such as "Hint Time Addition:", "+  0:20", "(1 Hint)".
struct TimeRow {
    std::string label;
    std::string time;
    std::string note;
};

/// Ends both Frenzy modes. Word Skelby Frenzy has no Post button, and room for one row fewer.
class FrenzyEndPanel : public EndPanel {
public:
    /// The last row is the final time, which is set apart between two rules.
    FrenzyEndPanel(App& app, Listener& screen, const EndTexts& texts, const std::vector<TimeRow>& rows,
                   GameMode playMode);

private:
    void addTable(const std::vector<TimeRow>& rows, Box card);
    void addRow(const TimeRow& row, float y, float fontsize);
};

}  // namespace glyphspin
