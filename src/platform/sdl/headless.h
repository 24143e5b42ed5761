#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"

namespace glyphspin {

class Platform;

/// A machine with no window and no sound, for running the game from a program. It draws in software,
/// keeps one date, opens no browser and reaches no other host.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(Size pixels, LocalTime time);
    ~HeadlessBackend() override;

    /// Draws the whole screen. Answers whether it looks its best, which may take a second drawing.
    bool drawFrame(Platform& platform);
    Bitmap lastFrame();

    /// The sound files played, and the addresses opened, since the last call.
    std::vector<std::string> takeSoundsPlayed();
    std::vector<std::string> takeAddressesOpened();

    /// Clears the screen and blends one picture over all of it: the yardstick for frame times.
    void drawFloor();
    void releaseFloor();

    Graphics& graphics() override;
    Audio& audio() override;
    Size pixelSize() const override { return pixels_; }
    LocalTime localTime() const override { return time_; }
    /// Lists the address, and answers that it was shown unless the machine has no browser.
    BrowserVerdict openBrowser(const std::string& address) override;
    /// From now on every page fails to open, as where no browser is installed.
    void removeBrowser() { hasBrowser_ = false; }
    void wantKeyboard(bool /*wanted*/) override {}
    bool reachesInternet() const override { return false; }

private:
    struct Devices;

    Size pixels_;
    LocalTime time_;
    std::vector<std::string> opened_;
    bool hasBrowser_ = true;
    std::unique_ptr<Devices> devices_;
};

}  // namespace glyphspin
