#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/drawing.h"

namespace glyphspin {

/// One font at one size in pixels. It takes valid UTF-8 only.
class Typeface {
public:
    virtual ~Typeface() = default;
    virtual Size measure(const std::string& text) const = 0;
    virtual Bitmap render(const std::string& text, Color color) const = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Empty when the bytes are no picture.
    virtual Bitmap decode(std::string_view bytes) = 0;
    virtual std::string encodeJpeg(const Bitmap& bitmap) = 0;
    virtual std::string encodePng(const Bitmap& bitmap) = 0;
    /// Null when the file is no font.
    virtual std::shared_ptr<Typeface> openTypeface(const std::filesystem::path& file, int pixelSize) = 0;
    /// What the list shows inside `area`, at `scale` pixels per unit.
    virtual Bitmap render(const DrawList& list, Box area, float scale, Color background) = 0;
    virtual std::size_t textureBytes() const = 0;
};

class Audio {
public:
    enum class Clip : int {};

    virtual ~Audio() = default;
    virtual std::optional<Clip> load(const std::filesystem::path& file) = 0;
    /// Starts one more playback, over whatever is sounding.
    virtual void play(Clip clip) = 0;
};

/// The machine under the game: a window with sound, or neither when the game is driven by a program.
class Backend {
public:
    virtual ~Backend() = default;

    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Size pixelSize() const = 0;
    virtual LocalTime localTime() const = 0;
    /// Hands the address to the machine's browser.
    virtual BrowserVerdict openBrowser(const std::string& address) = 0;
    /// A text field has taken the keyboard, or the last one has given it up.
    virtual void wantKeyboard(bool wanted) = 0;
    /// Whether hosts other than this machine may be reached.
    virtual bool reachesInternet() const = 0;
};

}  // namespace glyphspin
