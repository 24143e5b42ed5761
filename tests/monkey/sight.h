#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphspin {
class App;
class ButtonBase;
class GameClock;
class LargeDialog;
class LetterBoardBase;
class Platform;
class TextField;
}  // namespace glyphspin

namespace glyphspin::test {

/// The controls on the screen, until the next touch or frame. Far cheaper than a look, which measures
/// everything.
struct Sight {
    explicit Sight(Platform& platform);

    /// The frontmost of `buttons` with the id, or null.
    const ButtonBase* button(std::string_view id) const;
    bool boardOn() const;
    bool gameOver() const;

    const LetterBoardBase* board = nullptr;
    /// Those that have not begun to leave, oldest first.
    std::vector<const LargeDialog*> dialogs;
    /// Those that are showing and active, back to front.
    std::vector<const ButtonBase*> buttons;
    std::vector<const TextField*> fields;
    std::vector<const GameClock*> runningClocks;
};

/// Its name without the time.
std::string kindOf(const LargeDialog& dialog);

/// By all the players of the game in play. A double word counts once.
int wordsMade(App& app);

/// What is so on the screen although no touch should ever bring it about, if anything.
std::optional<std::string> contradictionIn(const Sight& sight, App& app);

}  // namespace glyphspin::test
