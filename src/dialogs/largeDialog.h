#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ui.h"
#include "platform/displayObject.h"
#include "state/soundNames.h"

namespace glyphspin {

class App;
struct OutsideLink;

/// How a dialog comes and goes.
struct DialogStyle {
    enum class Entry { Fade, FromBelow, FromRight };

    Entry entry = Entry::Fade;
    /// Dims the whole screen behind the dialog.
    bool overlay = false;
    std::optional<Sound> soundIn;
    std::optional<Sound> soundOut;
    /// Where a slide leaves the content's origin.
    Point rest;
    Millis moveTime = 300;
};

/// Every modal panel of the game. A dialog builds its content in `dialogue()`, in the coordinates of the
/// screen, and tells its results to a small interface that it declares itself.
class LargeDialog : public Group {
public:
    /// Its kind, "_", and the time at which it was made.
    const std::string& name() const { return name_; }
    /// From the start of its exit on. Nothing in a dialog that is leaving takes a touch.
    bool leaving() const { return leaving_; }
    bool atRest() const { return !move_.running() && !leaving_; }

    void beginEntry();
    /// Starts the exit, at whose end the dialog is removed.
    void close();
    /// Switches every button of the content.
    virtual void toggleButtons(bool on);

protected:
    LargeDialog(App& app, std::string_view kind, const DialogStyle& style);

    App& app() const { return app_; }
    /// Holds all the content. It is what slides.
    Group& dialogue() const { return dialogue_; }
    Button& addButton(std::string_view id, std::string_view baseName, Box box, Action onRelease);
    /// A button that starts the exit and tells its result at once, while the dialog is still leaving.
    Button& addExitButton(std::string_view id, std::string_view baseName, Box box, Action result = {});
    /// Asks before it opens the page, with the buttons off until the answer.
    void offerLink(const OutsideLink& link);
    /// Keeps a close button fading gently down and up.
    static void pulse(DisplayObject& button);

    /// The entry has ended.
    virtual void entered() {}
    /// The exit has ended, and the dialog is about to be removed.
    virtual void exited() {}

private:
    Point offScreen() const;
    void move(bool in, Action onEnd);

    App& app_;
    std::string name_;
    DialogStyle style_;
    Group& dialogue_;
    Task move_;
    bool leaving_ = false;
};

/// The opener's side: a game screen's or the landing's open dialogs, which are children of its group.
class DialogHost {
public:
    explicit DialogHost(Group& opener) : opener_(opener) {}

    /// Makes a dialog on top of everything else and starts its entry. Switching the opener's own controls
    /// off is the opener's business.
    template <class Dialog, class... Args>
    Dialog& open(Args&&... args) {
        auto& dialog = opener_.add<Dialog>(std::forward<Args>(args)...);
        dialog.beginEntry();
        return dialog;
    }

    /// Those that are leaving too.
    std::vector<LargeDialog*> majorDialogueList() const { return opener_.childrenOf<LargeDialog>(); }
    /// Whether a dialog is open that has not begun to leave.
    bool anyOpen() const;
    /// No exit runs, no sound plays and no result is told.
    void instantRemoveAllDialogues();

private:
    Group& opener_;
};

}  // namespace glyphspin
