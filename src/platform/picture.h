#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

/// A picture of the resources, or an image made by the game. Its position is its centre.
class Picture : public DisplayObject {
public:
    /// At its natural size.
    Picture(Platform& platform, std::string_view name);
    Picture(Platform& platform, std::string_view name, Size size);
    /// Filling a box of its parent.
    Picture(Platform& platform, std::string_view name, Box box);
    Picture(Platform& platform, std::shared_ptr<Image> image, Box box);

    const std::string& name() const { return name_; }
    /// Shows another picture in the same place and size.
    void setName(std::string_view name);
    Size size() const { return size_; }
    void setSize(Size size) { change(size_, size); }
    void setTint(Color tint) { change(tint_, tint); }

    Box localBounds() const override { return Box::around({}, size_); }

protected:
    void draw(Layers& layers, const DrawState& state) const override;

private:
    std::string name_;
    std::shared_ptr<Image> image_;
    Size size_;
    Color tint_ = white;
};

/// A row of pictures of which one shows. Frames count from 1, and playing takes one per display frame.
class FrameAnimation : public Picture {
public:
    FrameAnimation(Platform& platform, std::vector<std::string> frames, Size size);

    int frame() const { return frame_; }
    /// Round and round.
    void play();
    /// From the first frame to the last, on which it stays.
    void playOnce(Action onEnd = {});
    void stopAtFrame(int frame);

private:
    void show(int frame);
    int frameCount() const { return static_cast<int>(frames_.size()); }

    std::vector<std::string> frames_;
    /// Keeps every frame loaded while another shows.
    std::vector<std::shared_ptr<Image>> images_;
    int frame_ = 1;
    Task playing_;
};

}  // namespace glyphspin
