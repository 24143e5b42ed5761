#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

class AnswerPanel;
class AnswerSlots;
class App;
class FinderLayout;
class PageIndicators;
class SwipePager;

/// A round's answer panels, side by side to be swiped through, and the dots that say which of them shows.
class AnswerPages : public Group {
public:
    /// `onHint` hears the number of a panel whose own hint button was pressed.
    AnswerPages(App& app, const AnswerSlots& slots, const FinderLayout& layout,
                const std::function<void(int)>& onHint);

    /// Shows the slots as they are now.
    void refresh();
    void setActive(bool active);

    /// Brings a panel into view at once. Unless the player touches the pages first, they soon slide on to
    /// the next open one.
    void showAnswered(int number);
    /// Slides to a panel and stays there.
    void slideTo(int number);
    /// The panel that shows if it is open, else the first that is.
    std::optional<int> chooseHintAnswerNumber() const;
    /// The middle of the panel that shows.
    Point middle() const { return middle_; }

private:
    void setPageIndicators();

    const AnswerSlots& slots_;
    Point middle_;
    SwipePager* panelHolder_;
    std::vector<AnswerPanel*> panels_;
    /// The final round has none.
    PageIndicators* indicators_ = nullptr;
    Task delayTimer_;
};

}  // namespace glyphspin
