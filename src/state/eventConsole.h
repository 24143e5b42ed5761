#pragma once

#include <string_view>

#include "platform/displayObject.h"

namespace glyphspin {

/// A developer's log on the screen, which a small button at the top shows and hides. It stays in front of
/// everything else in its group.
class EventConsole : public Group {
public:
    explicit EventConsole(Platform& platform);

    void print(std::string_view text) { write(text, white, ""); }
    void error(std::string_view text) { write(text, {255, 0, 0}, "E"); }
    void warning(std::string_view text) { write(text, {255, 235, 55}, "W"); }
    void info(std::string_view text) { write(text, {0, 255, 0}, "I"); }
    void debug(std::string_view text) { write(text, {147, 180, 255}, "D"); }
    void write(std::string_view text, Color color, std::string_view tag);

    /// Takes it off the screen for good; what is written afterwards is dropped.
    void disable();

private:
    void addView();
    void addActivator();
    void scrollTo(Point position);

    Ref<Group> view_;
    Ref<Group> lines_;
    Point linesAtTouch_;
    Task raising_;
};

}  // namespace glyphspin
