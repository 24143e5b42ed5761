/*
 * Draws an image as a single tinted item, and plays a row of named images by swapping the one
 * shown. A name leads to its image through the assets, and playback is a frame listener that calls
 * show, which goes back through setName. One task handle holds the playback, so starting or
 * stopping cancels what ran before.
 */
#include "platform/picture.h"

#include "platform/platform.h"

namespace glyphspin {

Picture::Picture(Platform& platform, std::string_view name) : Picture(platform, name, Size{}) {
    if (image_) size_ = image_->naturalSize;
}

Picture::Picture(Platform& platform, std::string_view name, Size size)
    : DisplayObject(platform), size_(size) {
    setName(name);
}

Picture::Picture(Platform& platform, std::string_view name, Box box) : Picture(platform, name, box.size()) {
    setPosition(box.centre());
}

Picture::Picture(Platform& platform, std::shared_ptr<Image> image, Box box)
    : DisplayObject(platform), image_(std::move(image)), size_(box.size()) {
    setPosition(box.centre());
}

void Picture::setName(std::string_view name) {
    name_ = name;
    change(image_, platform().assets.picture(name_));
}

void Picture::draw(Layers& layers, const DrawState& state) const {
    if (image_) layers.content.push_back({state, localBounds(), image_, tint_});
}

// The base takes the first name before the list is moved into its member, and at(0) throws on an
// empty list.
FrameAnimation::FrameAnimation(Platform& platform, std::vector<std::string> frames, Size size)
    : Picture(platform, frames.at(0), size), frames_(std::move(frames)) {
    for (const std::string& name : frames_) images_.push_back(platform.assets.picture(name));
}

void FrameAnimation::play() {
    playing_.cancel();
    // With three frames, frame 2 leads to 2 % 3 + 1 = 3, and frame 3 to 3 % 3 + 1 = 1.
    playing_ = onFrame([this] { show(frame_ % frameCount() + 1); });
}

void FrameAnimation::playOnce(Action onEnd) {
    stopAtFrame(1);
    playing_ = onFrame([this, onEnd = std::move(onEnd)] {
        if (frame_ < frameCount()) return show(frame_ + 1);
        playing_.cancel();
        if (onEnd) onEnd();
    });
}

void FrameAnimation::stopAtFrame(int frame) {
    playing_.cancel();
    show(std::clamp(frame, 1, frameCount()));
}

void FrameAnimation::show(int frame) {
    frame_ = frame;
    setName(frames_[frame - 1]);
}

}  // namespace glyphspin
