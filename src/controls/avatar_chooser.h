#pragma once

#include "platform/displayObject.h"
#include "state/gameTypes.h"

namespace glyphspin {

class App;

/// A ring of a player's avatars that is dragged sideways. The one that comes to rest in the middle is stored
/// as the player's at once.
class AvatarChooser : public Group {
public:
    /// It shows, and is touched, within `window` of its parent. `onGrab` hears the start of every drag.
    AvatarChooser(App& app, PlayerId player, Box window, Action onGrab);

    /// Brings a gliding row to its resting place at once.
    void finishGlide();

private:
    bool touched(const Touch& touch);
    /// Moves the avatars themselves by `dx`, wrapping them round, and puts the row back at its origin.
    void settleAt(float dx);
    void checkMagnifyMiddleIcon();
    void snapToClosestLockingPosition();
    void comeToRest();

    App& app_;
    PlayerId player_;
    Action onGrab_;
    /// Holds the avatars in number order, and is what a drag or a glide moves.
    Group& holder_;
    int middleIconNum_;
    Task glide_;
    float glideDistance_ = 0;
};

}  // namespace glyphspin
