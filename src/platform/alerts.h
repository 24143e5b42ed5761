#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class AlertView;

/// The modal alerts, shown one at a time above everything else while the game runs on beneath.
class Alerts {
public:
    explicit Alerts(Group& layer) : layer_(layer) {}

    /// The alert goes unanswered when its owner is removed.
    void show(DisplayObject& owner, Alert alert, std::function<void(int)> onChoice);
    /// Null when none shows.
    const Alert* showing() const;
    /// Presses a button, numbered from 1; false when there is no such button.
    bool choose(int button);
    void pressKey(Key key);
    /// Drops the alerts whose owners have gone and brings up the next.
    void update();

private:
    struct Waiting {
        Ref<DisplayObject> owner;
        Alert alert;
        std::function<void(int)> onChoice;
    };

    Group& layer_;
    std::deque<Waiting> queue_;
    Ref<AlertView> view_;
};

}  // namespace glyphspin
