#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

/// A question that slides in from the right, with OK and Cancel.
class YesNoPrompt : public LargeDialog {
protected:
    YesNoPrompt(App& app, std::string_view kind, std::string_view bkggfx, Action onOK, Action onCancel);
};

/// Asks whether to start the same game again. No control opens it.
class RestartPrompt : public YesNoPrompt {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void okToResetGame() = 0;
        virtual void cancelResetGame() = 0;
    };

    RestartPrompt(App& app, Listener& screen);
};

/// Asks whether to leave the game for the landing screen. No control opens it.
class ReturnPrompt : public YesNoPrompt {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void okToReturnToLanding() = 0;
        virtual void cancelReturnToLanding() = 0;
    };

    ReturnPrompt(App& app, Listener& screen);
};

}  // namespace glyphspin
