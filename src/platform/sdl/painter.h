#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/sdl/handles.h"

namespace glyphspin::sdl {

/// Draws lists with one renderer.
///
/// A renderer's own scaling is coarse, and in software also slow. So a picture that keeps one size for
/// two frames gets a smooth copy of exactly that size, and only what is turning or growing is left to
/// the renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    /// Clears the display and draws `area` of the list as large as fits, centred. Answers whether every
    /// picture had its smooth copy; if not, drawing the same list again looks better.
    bool drawFrame(const DrawList& list, Box area);
    /// The display as last drawn.
    Bitmap readFrame();
    Bitmap render(const DrawList& list, Box area, float scale, Color background);

    /// From content units to the display's pixels.
    Transform viewOf(Box area) const;
    std::size_t textureBytes() const { return textureBytes_; }

private:
    struct Copy;
    struct Copies;

    void draw(const DrawList& list, const Transform& view);
    void drawItem(const DrawItem& item, const Transform& toPixels, const SDL_Rect& target,
                  const SDL_Rect& shown);
    void drawMasked(const DrawItem& item, const Transform& view, const SDL_Rect& target,
                    const SDL_Rect& shown);
    void drawQuad(SDL_Texture* texture, const Transform& toPixels, Box box, SDL_Color color,
                  const SDL_Rect& shown);

    const Copy& exactCopy(Image& image, int width, int height, bool upsideDown);
    const Copy& naturalCopy(Image& image);
    void upload(Copy& copy, const Bitmap& bitmap);
    Bitmap read(const SDL_Rect& area);
    SDL_Rect outputRect() const;

    SDL_Renderer* renderer_;
    bool software_;
    std::uint64_t frame_ = 0;
    bool smooth_ = true;
    /// A capture has no second frame to wait for.
    bool capturing_ = false;
    std::size_t textureBytes_ = 0;
};

}  // namespace glyphspin::sdl
