/*
 * Stands in for the window, the clock and the player's finger. Game time passes only in
 * `runFrame`, which `wait`, and through it `tap`, call as often as the time asks, while drawing
 * happens separately, for screenshots and timings. `look` joins what the display tree shows with
 * the sounds and addresses that the back end has collected.
 */
#include "drive/simulator.h"

#include <chrono>

namespace glyphspin::drive {
namespace {

constexpr Millis tapTime = 50;

template <class Work>
double millisecondsOf(Work work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

Simulator::Simulator(const Options& options)
    : backend(options.size, options.date),
      platform(backend, {options.documents, options.resources, options.seed}) {}

void Simulator::wait(Millis time) {
    // Rounds up to whole frames: at 60 a second, 50 ms are 3 frames, 1 ms is 1 and 0 is none.
    for (Millis frames = (time * framesPerSecond + 999) / 1000; frames > 0; --frames) runFrame();
}

void Simulator::runFrame() {
    platform.workers().waitAtMost(std::chrono::microseconds(1000000 / framesPerSecond));
    // In whole milliseconds, 16 or 17, so that three frames are exactly 50 and no error builds up.
    const auto timeOf = [](std::int64_t frames) { return frames * 1000 / framesPerSecond; };
    ++frames_;
    // Steps are differences between rounded-down totals: 16, 33 and 50 give 16, 17 and 17.
    platform.runFrame(static_cast<double>(timeOf(frames_) - timeOf(frames_ - 1)));
}

void Simulator::tap(Point point) {
    down(point);
    // Lets frames run between press and release, so the game sees the finger held down.
    wait(tapTime);
    up(point);
}

Look Simulator::look() {
    Look look = lookAt(platform);
    look.opened = backend.takeAddressesOpened();
    constexpr std::string_view prefix = "zz_";
    for (const std::string& file : backend.takeSoundsPlayed()) {
        // Cuts the name out between the prefix and the last underscore: `zz_click_1.wav` gives
        // `click`.
        look.sounds.push_back(file.substr(prefix.size(), file.rfind('_') - prefix.size()));
    }
    return look;
}

Bitmap Simulator::screenshot() {
    // A frame that reports failure gets one second try.
    if (!backend.drawFrame(platform)) backend.drawFrame(platform);
    return backend.lastFrame();
}

bool Simulator::shot(const std::filesystem::path& file) {
    const std::string png = platform.graphics().encodePng(screenshot());
    // An empty encoding counts as failure and leaves an existing file as it was.
    return !png.empty() && replaceFile(file, png);
}

double Simulator::timeFrame() {
    return millisecondsOf([this] {
        // The measured time includes any wait for background work in `runFrame`.
        runFrame();
        backend.drawFrame(platform);
    });
}

double Simulator::timeFloor() {
    std::vector<double> times(15);
    for (double& time : times) time = millisecondsOf([this] { backend.drawFloor(); });
    backend.releaseFloor();
    std::ranges::sort(times);
    // The median, the eighth of 15 sorted times, so a few slow runs do not distort the result.
    return times[times.size() / 2];
}

}  // namespace glyphspin::drive
