/*
 * Shows frame rate, heap use and texture memory on a plate on the stage. Each frame stores its
 * rate in a ring, and the texts change once per full round of it.
 */
#include "state/fps_memory.h"

#include <fmt/core.h>
#include <malloc.h>

#include "platform/label.h"
#include "platform/platform.h"
#include "platform/shapes.h"

namespace glyphspin {
namespace {

constexpr Box plate{-50, 0, 175, 75};

std::size_t heapBytes() {
    // Large blocks that malloc maps separately aren't in uordblks, so hblkhd is added.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

PerformanceOutput& PerformanceOutput::on(Platform& platform) {
    const auto made = platform.stage().childrenOf<PerformanceOutput>();
    return made.empty() ? platform.stage().add<PerformanceOutput>() : *made.front();
}

PerformanceOutput::PerformanceOutput(Platform& platform)
    : Group(platform),
      textureMemory_(addText(15, {20, 0})),
      heap_(addText(15, {20, 22})),
      frameRate_(addText(20, {30, 45})) {
    // The initialisers have already added the labels, so the plate has to go behind them.
    add<Rect>(plate, black).toBack();
    placeTopLeft({});
    onFrame([this] { update(); });
}

Label& PerformanceOutput::addText(float size, Point topCentre) {
    auto& label = add<Label>("", TextStyle{"Helvetica", size}, topCentre + Point{0, size * 0.6F});
    // For a label centred on x 20 this gives 140, which reaches just to the plate's left edge at
    // -50.
    label.setMaxWidth(2 * (topCentre.x - plate.x));
    return label;
}

void PerformanceOutput::update() {
    const Millis frameTime = now() - std::exchange(previousFrame_, now());
    const auto rate = static_cast<int>(1000 / std::max<Millis>(frameTime, 1));
    rates_[frames_ % rates_.size()] = rate;
    // Waiting for a full ring means the minimum covers exactly the frames since the last change of
    // text.
    if (++frames_ % rates_.size() != 0) return;

    frameRate_.setText(fmt::format("FPS: {}(min: {})", rate, std::ranges::min(rates_)));
    textureMemory_.setText(fmt::format("Texture Mem: {} Mb", platform().graphics().textureBytes() / 1000000));
    heap_.setText(fmt::format("Heap: {} Kb", heapBytes() / 1024));
}

}  // namespace glyphspin
