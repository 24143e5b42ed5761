#pragma once

#include "platform/displayObject.h"

namespace glyphspin {

class App;

/// The bare pattern of a dialog that slides in from the right over a grey cover. No screen uses it.
class DialogueTemplate : public Group {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// Called with true when the dialog has slid out.
        virtual void toggleAllButtons(bool on) = 0;
    };

    enum class Direction { In, Out };

    DialogueTemplate(App& app, Listener& host);

    /// The cover shows from the end of a slide in to the end of a slide out.
    void beginSlide(Direction direction, bool removeAtEnd);
    /// Whether the cover keeps touches from what lies beneath it.
    void setClickCatcher(bool on);

private:
    Point placeAfter(Direction direction) const;

    Listener& host_;
    DisplayObject& clickcatcher_;
    Group& dialogue_;
    Task slide_;
};

}  // namespace glyphspin
