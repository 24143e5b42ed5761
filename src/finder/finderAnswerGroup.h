#pragma once

#include "finder/finderAnswerGroupiPhone.h"

namespace glyphspin {

class Button;
class Label;

/// The tablet's answer panel has no background, and a hint button of its own that gives way to the points
/// when the answer is found.
class TabletAnswerPanel : public AnswerPanel {
public:
    TabletAnswerPanel(App& app, const AnswerSlots& slots, int number, Action onHint);

    void show(const AnswerSlot& slot) override;

private:
    Label* underHint_;
    Ref<Button> hintBtn_;
};

}  // namespace glyphspin
