#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/simulator.h"
#include "state/grid.h"
#include "support/folders.h"

namespace glyphspin {
class App;
}

namespace glyphspin::test {

inline constexpr Size smallScreen{320, 480};
inline constexpr Size normalScreen{640, 960};
inline constexpr Size tallScreen{640, 1136};

struct Launch {
    Size size = normalScreen;
    std::uint64_t seed = 1;
    LocalTime date{2025, 3, 14};
    /// Empty for a new folder of the harness's own; give one to launch again from the same files.
    std::filesystem::path documents;
    std::filesystem::path resources = resourcesFolder();
};

/// The bare platform with the real resources, and the things a test says about the screen. Whatever cannot
/// be done, such as tapping a button that is not there, throws and so fails the test.
class Harness : private TempFolder, public drive::Simulator {
public:
    explicit Harness(const Launch& launch = {});

    std::filesystem::path documentsFolder() const { return documents_; }

    /// A look that leaves the sounds and the addresses opened for the next.
    drive::Look peek() { return drive::lookAt(platform); }
    /// Played since the last call, or the last `look`.
    std::vector<std::string> sounds() { return look().sounds; }

    /// The frontmost visible button with the id.
    drive::Look::Button button(std::string_view id);
    /// Taps a button, which must be active, and lets one frame pass.
    void press(std::string_view id);
    /// In a straight line, in steps of one frame.
    void drag(Point from, Point to, Millis time = 200);
    void waitUntil(const std::function<bool()>& done, std::string_view what, Millis limit = 20000);
    /// Until the button is visible and active, and has stopped moving.
    void waitForButton(std::string_view id);
    void waitForText(std::string_view words);
    /// Until the scene is live and its crossfade is over.
    void waitForScene(std::string_view name);
    /// Until an alert with the title shows. Presses its first button and answers its message.
    std::string dismissAlert(std::string_view title);

    drive::Look::Square square(Square square);
    /// Taps a square, which must be in view, and waits until another tap would not make a double tap.
    void tapSquare(Square square);
    void trace(const Squares& squares);
    /// Until the cards are dealt and the board takes touches.
    void waitForBoard();
    /// Those of the board's squares, in number order.
    std::string lettersShown();

    bool canPress(std::string_view id);
    /// Whether the words stand anywhere in the visible text, read across the lines of a wrapped one.
    bool showsText(std::string_view words);
    /// Whether a visible picture's file name contains `part`.
    bool showsPicture(std::string_view part);
    /// The kinds of the open dialogs and of the banners: their names without the time.
    std::vector<std::string> dialogs();
    std::vector<std::string> banners();

private:
    std::filesystem::path documents_;
};

/// The shared objects without the splash and the scenes, for trying one control or dialog on the stage.
class AppHarness : public Harness {
public:
    explicit AppHarness(const Launch& launch = {});
    ~AppHarness();

    App& app() const { return *app_; }
    /// A group on the stage that goes before the app does.
    Group& screen() const { return screen_; }

private:
    std::unique_ptr<App> app_;
    Group& screen_;
};

/// The whole game, just launched. A test that lets a picture, font or sound go missing fails.
class Game : public AppHarness {
public:
    explicit Game(const Launch& launch = {});
    ~Game();
};

}  // namespace glyphspin::test
