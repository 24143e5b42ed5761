#pragma once

#include "dialogs/endPanel.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// Follows Finder's first and second rounds.
class FinderRoundPanel : public EndPanel {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedContinueFromRoundEnd() = 0;
    };

    FinderRoundPanel(App& app, Listener& screen, const EndTexts& texts);
};

/// Follows the third round. In the mini collection the sponsor's panel comes down with it.
class FinderEndPanel : public EndPanel {
public:
    FinderEndPanel(App& app, Listener& screen, const EndTexts& texts, GameSubtype subtype);

    void toggleButtons(bool on) override;

private:
    void addSponsorPanel();
    void aboutToPost() override { miniGroup_.remove(); }

    Ref<Group> miniGroup_;
};

}  // namespace glyphspin
