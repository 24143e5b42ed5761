/*
 * Decodes and encodes pictures with SDL_image and renders text with SDL_ttf, taking and giving
 * pixels as Bitmap. Surfaces are only a stage in between: `bitmapOf` copies out of them, and
 * `surfaceOver` lends a bitmap's pixels to an encoder. Failures come back as an empty bitmap, an
 * empty string or a null typeface. A typeface closes its font when it goes, so it has to be
 * released before SdlGraphics shuts SDL_ttf down.
 */
#include "platform/sdl/sdlGraphics.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/sdl/surfaces.h"

namespace glyphspin::sdl {
namespace {

constexpr int jpegQuality = 92;

using Font = Handle<TTF_Font, TTF_CloseFont>;

class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(Font font) : font_(std::move(font)) {
        TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    }

    Size measure(const std::string& text) const override {
        int width = 0;
        int height = TTF_FontHeight(font_.get());
        // Empty text is 0 wide but still as tall as the font.
        if (!text.empty()) TTF_SizeUTF8(font_.get(), text.c_str(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    Bitmap render(const std::string& text, Color color) const override {
        const SDL_Color ink{color.r, color.g, color.b, color.a};
        return bitmapOf(Surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), ink)));
    }

private:
    Font font_;
};

/// The bytes that `save` writes for the bitmap; empty when it fails.
template <class Save>
std::string encoded(const Bitmap& bitmap, Save save) {
    if (bitmap.empty()) return {};
    // The memory stream cannot grow, so the room is set aside first: five bytes for each four-byte
    // pixel, and 4096 more for small pictures. At 100 by 100 pixels that is 54096 bytes.
    std::string bytes(bitmap.pixels.size() * 5 + 4096, '\0');
    const Handle<SDL_RWops, SDL_RWclose> out(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!out || save(surfaceOver(bitmap).get(), out.get()) != 0) return {};
    // The stream's position is the number of bytes written, so this cuts off the unused end.
    bytes.resize(SDL_RWtell(out.get()));
    return bytes;
}

}  // namespace

SdlGraphics::SdlGraphics(Renderer renderer) : renderer_(std::move(renderer)), painter_(renderer_.get()) {
    TTF_Init();
}

SdlGraphics::~SdlGraphics() {
    TTF_Quit();
}

Bitmap SdlGraphics::decode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // The 1 lets SDL_image close the reader. The bytes are read in place, and need to last only
    // for this call.
    return bitmapOf(
        Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::string SdlGraphics::encodeJpeg(const Bitmap& bitmap) {
    return encoded(bitmap,
                   [](SDL_Surface* in, SDL_RWops* out) { return IMG_SaveJPG_RW(in, out, 0, jpegQuality); });
}

std::string SdlGraphics::encodePng(const Bitmap& bitmap) {
    return encoded(bitmap, [](SDL_Surface* in, SDL_RWops* out) { return IMG_SavePNG_RW(in, out, 0); });
}

std::shared_ptr<Typeface> SdlGraphics::openTypeface(const std::filesystem::path& file, int pixelSize) {
    // The font reads from the file for as long as it lives, and closes it at the end, or at once on failure.
    SDL_RWops* reading = readingOf(file);
    if (reading == nullptr) return nullptr;
    Font font(TTF_OpenFontRW(reading, 1, pixelSize));
    return font ? std::make_shared<SdlTypeface>(std::move(font)) : nullptr;
}

}  // namespace glyphspin::sdl
