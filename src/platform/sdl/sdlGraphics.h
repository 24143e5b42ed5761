/*
 * Ties one renderer to the painter that draws with it, and adds picture coding and typefaces.
 * Drawing in the window and `render` go through the same painter, so they share its state and its
 * count of texture bytes.
 */
#pragma once

#include "platform/backend.h"
#include "platform/sdl/painter.h"

namespace glyphspin::sdl {

class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(Renderer renderer);
    ~SdlGraphics() override;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    Painter& painter() { return painter_; }

    Bitmap decode(std::string_view bytes) override;
    std::string encodeJpeg(const Bitmap& bitmap) override;
    std::string encodePng(const Bitmap& bitmap) override;
    std::shared_ptr<Typeface> openTypeface(const std::filesystem::path& file, int pixelSize) override;
    Bitmap render(const DrawList& list, Box area, float scale, Color background) override {
        return painter_.render(list, area, scale, background);
    }
    std::size_t textureBytes() const override { return painter_.textureBytes(); }

private:
    // Stays declared before the painter: members are built in this order, and the painter's
    // constructor takes its raw pointer from here.
    Renderer renderer_;
    Painter painter_;
};

}  // namespace glyphspin::sdl
