/*
 * Draws lists of items with an SDL renderer, to its output or into a bitmap, and keeps scaled
 * textures of the pictures. draw() clips each item and sends it to drawItem, or to drawMasked,
 * which calls draw() again for the items under the mask. Upright pictures use a copy resampled to
 * their exact pixel size; the others, or those whose exact copy is not ready, use a stretched copy
 * of natural size. Copies hang on the image and are aged by the frame number that drawFrame counts
 * up, and smooth_ tells its caller whether another drawing would look better.
 */
#include "platform/sdl/painter.h"

#include <list>
#include <utility>
#include <vector>

namespace glyphspin::sdl {
namespace {

/// Sizes kept of one picture besides those in the present frame.
constexpr std::size_t spareCopies = 3;
/// Larger copies cost more to make than they are worth, and some renderers refuse them.
constexpr int largestCopy = 4096;

// Rounds the edges, not the size, so that boxes which touch still touch in pixels: 0 to 10.4 and
// 10.4 to 20.8 become 0 to 10 and 10 to 21. The clamp keeps the cast within what an int can hold.
SDL_Rect pixelsOf(Box box) {
    const auto whole = [](float value) {
        return static_cast<int>(std::floor(std::clamp(value, -1e6F, 1e6F) + 0.5F));
    };
    const int x = whole(box.x);
    const int y = whole(box.y);
    return {x, y, whole(box.right()) - x, whole(box.bottom()) - y};
}

// True with no turn and also with a half turn, where a and d are both negative; a picture mirrored
// on one axis gives a negative product and fails.
bool upright(const Transform& t) {
    return t.b == 0 && t.c == 0 && t.a * t.d > 0;
}

Bitmap fitted(const Bitmap& source, int width, int height, bool upsideDown) {
    Bitmap bitmap = resampled(source, width, height);
    // Reversing the whole pixel list swaps rows and columns at once, which is a half turn: 1 2
    // over 3 4 becomes 4 3 over 2 1.
    if (upsideDown) std::ranges::reverse(bitmap.pixels);
    return bitmap;
}

struct Mask {
    Bitmap pixels;
    bool upsideDown = false;
    /// The runs of rows that are not all white.
    std::vector<SDL_Rect> bands;
};

Mask maskOf(Bitmap pixels, bool upsideDown) {
    std::vector<SDL_Rect> bands;
    for (int y = 0; y < pixels.height; ++y) {
        int x = 0;
        while (x < pixels.width && pixels.at(x, y) == white) ++x;
        if (x == pixels.width) continue;
        // A white row leaves a gap, which starts a new band: if rows 0, 1 and 4 are not white, the
        // bands are rows 0 to 1 and row 4.
        if (bands.empty() || bands.back().y + bands.back().h < y) bands.push_back({0, y, pixels.width, 0});
        ++bands.back().h;
    }
    return {std::move(pixels), upsideDown, std::move(bands)};
}

/// The part of a convex polygon that lies within `area`. The software renderer reads outside its texture
/// when a triangle reaches far beyond the target, as the corners of a turned stage do.
std::vector<SDL_Vertex> cutTo(std::vector<SDL_Vertex> polygon, const SDL_Rect& area) {
    const auto along = [](const SDL_Vertex& v, bool vertical) {
        return vertical ? v.position.y : v.position.x;
    };
    const auto between = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        const auto lerp = [t](float from, float to) { return from + (to - from) * t; };
        return SDL_Vertex{{lerp(a.position.x, b.position.x), lerp(a.position.y, b.position.y)},
                          a.color,
                          {lerp(a.tex_coord.x, b.tex_coord.x), lerp(a.tex_coord.y, b.tex_coord.y)}};
    };
    const auto cut = [&](bool vertical, float edge, bool keepAbove) {
        const auto inside = [&](const SDL_Vertex& v) { return keepAbove == (along(v, vertical) >= edge); };
        std::vector<SDL_Vertex> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const SDL_Vertex& from = polygon[i];
            const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            // A side that crosses the edge gets a new corner there: from -10 to 30 with the edge
            // at 0, t is 10 / 40 = 0.25. The two ends lie on different sides, so the divisor is
            // never zero.
            if (inside(from) != inside(to)) {
                const float t =
                    (edge - along(from, vertical)) / (along(to, vertical) - along(from, vertical));
                kept.push_back(between(from, to, t));
            }
        }
        polygon = std::move(kept);
    };
    cut(false, static_cast<float>(area.x), true);
    cut(false, static_cast<float>(area.x + area.w), false);
    cut(true, static_cast<float>(area.y), true);
    cut(true, static_cast<float>(area.y + area.h), false);
    return polygon;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct Painter::Copy {
    int width = 0;
    int height = 0;
    bool upsideDown = false;
    /// The last frame that asked for this size.
    std::uint64_t frame = 0;
    /// Set once the pixels were asked for; there is still no texture if they could not be had.
    bool made = false;
    // Holds the picture's own pixels the right way up, so naturalCopy can use it too.
    bool natural = false;
    bool opaque = false;
    Texture texture;
    /// Takes the texture's size off the painter's count when it goes.
    std::shared_ptr<void> counted;
};

struct Painter::Copies : Image::Textures {
    /// The most recently drawn first.
    std::list<Copy> list;
    // Only the last mask asked for is kept; another size or turn replaces it.
    Mask mask;

    static Copies& of(Image& image) {
        if (!image.textures) image.textures = std::make_unique<Copies>();
        return static_cast<Copies&>(*image.textures);
    }

    const Mask& maskAt(const Image& image, const SDL_Rect& size, bool upsideDown) {
        if (mask.pixels.width != size.w || mask.pixels.height != size.h || mask.upsideDown != upsideDown) {
            mask = maskOf(fitted(image.pixels(), size.w, size.h, upsideDown), upsideDown);
        }
        return mask;
    }
};

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), software_(isSoftware(renderer)) {}

bool Painter::drawFrame(const DrawList& list, Box area) {
    ++frame_;
    smooth_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    draw(list, viewOf(area));
    SDL_RenderFlush(renderer_);
    return smooth_;
}

Bitmap Painter::readFrame() {
    return read(outputRect());
}

Bitmap Painter::render(const DrawList& list, Box area, float scale, Color background) {
    const Transform view = Transform::scaling(scale, scale) * Transform::translation(area.topLeft() * -1);
    const SDL_Rect all = pixelsOf(view(area));
    const Texture canvas(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, all.w, all.h));
    // This may happen in the middle of a frame: a still is made when it is first drawn.
    SDL_Texture* interrupted = SDL_GetRenderTarget(renderer_);
    if (!canvas || SDL_SetRenderTarget(renderer_, canvas.get()) != 0) return {};
    // A capture is drawn once, so exactCopy has to make each size at once instead of waiting for
    // another frame. The old value is put back afterwards because one capture may be made in the
    // middle of another.
    const bool wasCapturing = std::exchange(capturing_, true);

    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    draw(list, view);
    Bitmap bitmap = read(all);

    capturing_ = wasCapturing;
    SDL_SetRenderTarget(renderer_, interrupted);
    return bitmap;
}

// Fits the whole area and centres it: 300 by 400 in 1000 by 900 pixels gives a scale of 2.25 and a
// left margin of 162, rounded down from 162.5 so that the area starts on a whole pixel.
Transform Painter::viewOf(Box area) const {
    const SDL_Rect output = outputRect();
    const Size pixels{static_cast<float>(output.w), static_cast<float>(output.h)};
    const float scale = std::min(pixels.width / area.width, pixels.height / area.height);
    const Point margin{std::floor((pixels.width - area.width * scale) / 2),
                       std::floor((pixels.height - area.height * scale) / 2)};
    return Transform::translation(margin) * Transform::scaling(scale, scale) *
           Transform::translation(area.topLeft() * -1);
}

void Painter::draw(const DrawList& list, const Transform& view) {
    const SDL_Rect output = outputRect();
    for (const DrawItem& item : list) {
        const SDL_Rect target = pixelsOf((view * item.state.transform)(item.box));
        // The clip is already in the coordinates of the area, so only the view maps it, not the
        // item's own transform.
        const SDL_Rect clip = item.state.clip ? pixelsOf(view(*item.state.clip)) : output;
        SDL_Rect shown;
        if (!SDL_IntersectRect(&target, &clip, &shown) || !SDL_IntersectRect(&shown, &output, &shown))
            continue;
        if (item.masked.empty()) {
            drawItem(item, view * item.state.transform, target, shown);
        } else {
            drawMasked(item, view, target, shown);
        }
    }
}

void Painter::drawItem(const DrawItem& item, const Transform& toPixels, const SDL_Rect& target,
                       const SDL_Rect& shown) {
    const SDL_Color color{
        item.color.r, item.color.g, item.color.b,
        static_cast<Uint8>(std::lrint(item.state.alpha * static_cast<float>(item.color.a)))};
    if (color.a == 0) return;

    // The copy is fetched before the clip and the draw colour are set, because asking an image for
    // its pixels may call render(), which changes both.
    const Copy* copy = nullptr;
    bool exact = upright(toPixels) && std::max(target.w, target.h) <= largestCopy;
    if (item.image) {
        if (exact) copy = &exactCopy(*item.image, target.w, target.h, toPixels.a < 0);
        exact = exact && copy->made;
        if (!exact) copy = &naturalCopy(*item.image);
        if (!copy->texture) return;
    }

    // Full alpha and a picture with no see-through pixels hide what lies beneath, so blending can
    // be left out.
    const bool covers = color.a == 255 && (!copy || copy->opaque);
    const SDL_BlendMode mode = item.additive ? SDL_BLENDMODE_ADD
                               : covers      ? SDL_BLENDMODE_NONE
                                             : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = copy ? copy->texture.get() : nullptr;
    SDL_RenderSetClipRect(renderer_, &shown);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }

    if (!exact) {
        drawQuad(texture, toPixels, item.box, color, shown);
    } else if (texture) {
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
    } else {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &target);
    }
}

// The software renderer has no blend mode that could apply a mask, so wherever the mask is not white, the
// pixels with and without the masked items are read back and mixed by hand.
void Painter::drawMasked(const DrawItem& item, const Transform& view, const SDL_Rect& target,
                         const SDL_Rect& shown) {
    const Mask& mask = Copies::of(*item.image).maskAt(*item.image, target, item.state.transform.a < 0);
    std::vector<std::pair<SDL_Rect, Bitmap>> beneath;
    // The pixels beneath have to be read before the masked items are drawn over them.
    for (SDL_Rect band : mask.bands) {
        band = {target.x, target.y + band.y, band.w, band.h};
        if (SDL_IntersectRect(&band, &shown, &band)) beneath.emplace_back(band, read(band));
    }
    draw(item.masked, view);

    for (auto& [band, pixels] : beneath) {
        const Bitmap unmasked = read(band);
        for (int y = 0; y < band.h; ++y) {
            for (int x = 0; x < band.w; ++x) {
                const Color through = mask.pixels.at(band.x - target.x + x, band.y - target.y + y);
                // 65025 is 255 * 255: a mask pixel with g and a at 255 weighs 1 and keeps the
                // newly drawn pixel, and one with g at 0 weighs 0 and brings back what lay
                // beneath.
                pixels.set(x, y, mixed(pixels.at(x, y), unmasked.at(x, y), through.g * through.a / 65025.0F));
            }
        }
        Copy patch;
        upload(patch, pixels);
        // draw() may have left the clip of its last item set.
        SDL_RenderSetClipRect(renderer_, &band);
        SDL_RenderCopy(renderer_, patch.texture.get(), nullptr, &band);
    }
}

void Painter::drawQuad(SDL_Texture* texture, const Transform& toPixels, Box box, SDL_Color color,
                       const SDL_Rect& shown) {
    // The software renderer takes an axis-aligned quad for a rectangle and reads far outside a texture
    // that is mirrored on it, so a mirrored or half-turned picture is copied, not drawn as triangles.
    if (toPixels.b == 0 && toPixels.c == 0) {
        const Box mapped = toPixels(box);
        const SDL_FRect to{mapped.x, mapped.y, mapped.width, mapped.height};
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer_, &to);
            return;
        }
        const int flip =
            (toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toPixels.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const auto corner = [&](float u, float v) {
        const Point p = toPixels(Point{box.x + u * box.width, box.y + v * box.height});
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    const std::vector<SDL_Vertex> corners =
        cutTo({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, shown);
    if (corners.size() < 3) return;
    std::vector<int> triangles;
    // A fan from corner 0, which works because the cut polygon is still convex: five corners give
    // 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
        triangles.insert(triangles.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, corners.data(), static_cast<int>(corners.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
}

// Finds or notes the copy for this size, but puts off making it until it seems worth the cost. A
// picture never seen is made at once; outside a capture, any other size has to be asked for in two
// frames running, so a picture that grows a little each frame is not resampled each time. Such a
// size, first asked for in frame 7, is made in frame 8, and until then the natural copy is drawn.
const Painter::Copy& Painter::exactCopy(Image& image, int width, int height, bool upsideDown) {
    std::list<Copy>& copies = Copies::of(image).list;
    const bool firstSight = copies.empty();
    const auto found = std::ranges::find_if(copies, [&](const Copy& copy) {
        return copy.width == width && copy.height == height && copy.upsideDown == upsideDown;
    });
    if (found == copies.end()) {
        copies.push_front({width, height, upsideDown, frame_});
    } else {
        copies.splice(copies.begin(), copies, found);
    }

    Copy& copy = copies.front();
    if (!copy.made && (firstSight || capturing_ || copy.frame + 1 == frame_)) {
        const Bitmap source = image.pixels();
        copy.natural = source.width == width && source.height == height && !upsideDown;
        upload(copy, fitted(source, width, height, upsideDown));
    }
    // Set after the test above, which needs the frame of the request before.
    copy.frame = frame_;
    smooth_ = smooth_ && copy.made;

    std::size_t spare = 0;
    // Of the made copies used in neither this frame nor the last, the first three in the list stay
    // and the rest go. Sizes never made go at once. The front copy carries the present frame, so
    // the reference returned stays good.
    copies.remove_if(
        [&](const Copy& old) { return old.frame + 1 < frame_ && (!old.made || ++spare > spareCopies); });
    return copy;
}

const Painter::Copy& Painter::naturalCopy(Image& image) {
    std::list<Copy>& copies = Copies::of(image).list;
    auto copy = std::ranges::find_if(copies, &Copy::natural);
    if (copy == copies.end()) {
        const Bitmap source = image.pixels();
        copy =
            copies.insert(copies.begin(), {.width = source.width, .height = source.height, .natural = true});
        upload(*copy, source);
    }
    copy->frame = frame_;
    return *copy;
}

void Painter::upload(Copy& copy, const Bitmap& bitmap) {
    // Set even when there are no pixels or no texture, so that a failure is not tried again in
    // every frame.
    copy.made = true;
    if (bitmap.empty()) return;
    copy.opaque = bitmap.opaque();
    // Without an alpha channel the software renderer fades a picture much faster.
    const Uint32 format = copy.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    copy.texture.reset(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
    if (!copy.texture) return;
    SDL_UpdateTexture(copy.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(copy.texture.get(), software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);

    const std::size_t bytes = bitmap.pixels.size() * 4;
    textureBytes_ += bytes;
    // A shared_ptr runs its deleter even for a null pointer, so the bytes come off when the copy
    // is destroyed. The deleter writes to this painter, which therefore has to outlive its copies.
    copy.counted = {nullptr, [this, bytes](void*) { textureBytes_ -= bytes; }};
}

Bitmap Painter::read(const SDL_Rect& area) {
    Bitmap bitmap(area.w, area.h);
    SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), area.w * 4);
    // Sets full alpha whatever the renderer reports, so that a bitmap read back is opaque
    // throughout.
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
    return bitmap;
}

SDL_Rect Painter::outputRect() const {
    SDL_Rect output{};
    SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
    return output;
}

}  // namespace glyphspin::sdl
