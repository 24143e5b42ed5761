/*
 * Runs the game without a window: a software renderer draws into a surface in memory, sounds and
 * opened addresses are noted for the caller to take, and the local time is fixed. drawFrame turns
 * the platform's draw list into pixels, which lastFrame reads back.
 */
#include "platform/sdl/headless.h"

#include "platform/platform.h"
#include "platform/sdl/sdlAudio.h"
#include "platform/sdl/sdlGraphics.h"

namespace glyphspin {

struct HeadlessBackend::Devices {
    explicit Devices(Size pixels)
        : screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888)),
          graphics(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get()))) {}

    // The renderer draws into this surface, so it is declared first and destroyed last; floor,
    // whose texture belongs to the renderer, goes first.
    sdl::Surface screen;
    sdl::SdlGraphics graphics;
    sdl::SilentAudio audio;
    std::shared_ptr<Image> floor;
};

HeadlessBackend::HeadlessBackend(Size pixels, LocalTime time)
    : pixels_(pixels), time_(time), devices_(std::make_unique<Devices>(pixels)) {}

HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::drawFrame(Platform& platform) {
    return devices_->graphics.painter().drawFrame(platform.takeDrawList(), platform.device.screen());
}

Bitmap HeadlessBackend::lastFrame() {
    return devices_->graphics.painter().readFrame();
}

std::vector<std::string> HeadlessBackend::takeSoundsPlayed() {
    return devices_->audio.takePlayed();
}

BrowserVerdict HeadlessBackend::openBrowser(const std::string& address) {
    opened_.push_back(address);
    // The answer is copied at the call, so removing the browser later does not change a verdict
    // already given out.
    return [shown = hasBrowser_](const std::stop_token&) { return shown; };
}

std::vector<std::string> HeadlessBackend::takeAddressesOpened() {
    return std::exchange(opened_, {});
}

void HeadlessBackend::drawFloor() {
    const auto veil = [this] {
        // Half transparent, so that the painter has to blend it and cannot simply overwrite the
        // screen.
        return Bitmap(devices_->screen->w, devices_->screen->h, white.withAlpha(128));
    };
    if (!devices_->floor) devices_->floor = std::make_shared<Image>(Image{pixels_, veil});
    const Box all{0, 0, pixels_.width, pixels_.height};
    devices_->graphics.painter().drawFrame({{.box = all, .image = devices_->floor}}, all);
}

void HeadlessBackend::releaseFloor() {
    devices_->floor.reset();
}

Graphics& HeadlessBackend::graphics() {
    return devices_->graphics;
}

Audio& HeadlessBackend::audio() {
    return devices_->audio;
}

}  // namespace glyphspin
