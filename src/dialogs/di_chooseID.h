#pragma once

#include "controls/radiobtn.h"
#include "dialogs/largeDialog.h"
#include "state/gameTypes.h"

namespace glyphspin {

class TextField;
struct EditEvent;

/// Sets up the three players: their names and avatars, who plays the one-player modes, and whether the
/// first-time help shows again. Every change is stored as it is made, and the names once more at the exit.
class PlayersDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// The exit has begun, and everything is stored.
        virtual void refreshPlayerNamesAndIcons() = 0;
        /// The dialog has left the screen.
        virtual void returnFromIDScreen() = 0;
    };

    /// From the landing screen its exit is a Home button, and from a game a Close button.
    enum class Context { Choose, Game };

    PlayersDialog(App& app, Listener& opener, Context context);

private:
    void addCard(PlayerId player);
    void addFirstTimeSwitch();
    /// The name fields exist only while the dialog is at rest.
    void entered() override;
    void nameEdited(PlayerId player, const EditEvent& event);
    void storeName(PlayerId player);
    void leave();
    void exited() override { opener_.returnFromIDScreen(); }

    Listener& opener_;
    RadioGroup soloPlayers_;
    PerPlayer<Ref<TextField>> fields_;
};

}  // namespace glyphspin
