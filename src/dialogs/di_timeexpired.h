#pragma once

#include "dialogs/largeDialog.h"

namespace glyphspin {

/// Says who ran out of time and whose turn it is now.
class TimeExpiredDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedContinueAfterTimeExpire() = 0;
    };

    TimeExpiredDialog(App& app, Listener& screen, std::string_view topText, std::string_view bottomText);
};

}  // namespace glyphspin
