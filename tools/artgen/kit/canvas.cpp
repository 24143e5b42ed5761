/*
 * Implements Canvas on a cairo image surface. A drawing call traces its Path into the cairo
 * context, sets a colour or gradient as the source, and lets cairo fill, stroke or clip, which
 * also uses up the traced path. Text becomes a path through the Typesetter and is then filled like
 * other shapes. The methods that take a Strokes function change the context's state, run the
 * function and put the state back, so they can be nested. Errors stay in the context until
 * pixels() reports them.
 */
#include "artgen/kit/canvas.h"

#include <cairo.h>

#include <stdexcept>

#include "artgen/kit/owned.h"

namespace glyphspin::artgen {
namespace {

using Image = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// Rounds up, so that a fraction of a unit still gets a whole pixel: 10.2 becomes 11.
int wholePixels(float length) {
    return static_cast<int>(std::ceil(length));
}

// Adds to whatever path the context already holds, so each call must be followed by a fill, stroke
// or clip that clears it.
void trace(cairo_t* cr, const Path& path) {
    for (const auto& [verb, p] : path.steps()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(cr, p[0].x, p[0].y); break;
            case Path::Verb::Line: cairo_line_to(cr, p[0].x, p[0].y); break;
            case Path::Verb::Curve: cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::Close: cairo_close_path(cr); break;
        }
    }
}

void useColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255., c.g / 255., c.b / 255., c.a / 255.);
}

Pattern gradientFor(const Paint& paint, const Path& path) {
    const auto [x, y] = paint.from;
    // The radius is the horizontal distance between the two points, and to.y plays no part.
    if (paint.kind == Paint::Kind::Radial)
        return Pattern{cairo_pattern_create_radial(x, y, 0, x, y, paint.to.x - x)};
    if (paint.kind == Paint::Kind::Linear)
        return Pattern{cairo_pattern_create_linear(x, y, paint.to.x, paint.to.y)};
    // What remains is a vertical paint, which runs from the top to the bottom of the shape being
    // painted.
    const Box box = path.bounds();
    return Pattern{cairo_pattern_create_linear(0, box.y, 0, box.bottom())};
}

void usePaint(cairo_t* cr, const Paint& paint, const Path& path) {
    if (paint.colors.size() == 1) return useColor(cr, paint.colors[0]);
    const Pattern gradient = gradientFor(paint, path);
    for (std::size_t i = 0; i < paint.colors.size(); ++i) {
        const Color c = paint.colors[i];
        // The stops are evenly spaced: three colours lie at 0, 0.5 and 1. A single colour has
        // returned above, so the divisor is not 0.
        cairo_pattern_add_color_stop_rgba(gradient.get(), static_cast<double>(i) / (paint.colors.size() - 1),
                                          c.r / 255., c.g / 255., c.b / 255., c.a / 255.);
    }
    // Cairo takes its own reference to the gradient, so ours may be released on return.
    cairo_set_source(cr, gradient.get());
}

// A shadow's mask is made at whatever resolution lets this one small kernel spread it far enough, so a wide
// shadow costs less than a narrow one.
constexpr int blurReach = 4;

// Blurs one row or column in place; step is the distance in bytes between its pixels. The copy in
// line is needed because neighbours are read after they have been overwritten, and its 4 zeros at
// either end stand for the empty space outside.
void blurLine(unsigned char* first, int count, int step, std::vector<int>& line) {
    line.assign(count + 2 * blurReach, 0);
    for (int i = 0; i < count; ++i) line[i + blurReach] = first[i * step];
    for (int i = 0; i < count; ++i) {
        const int* at = &line[i + blurReach];
        first[i * step] =
            static_cast<unsigned char>((14 * at[0] + 12 * (at[-1] + at[1]) + 8 * (at[-2] + at[2]) +
                                        4 * (at[-3] + at[3]) + at[-4] + at[4]) /
                                       64);
    }
}

void blur(cairo_surface_t* mask) {
    // Cairo has to finish its drawing before the bytes are touched directly, and be told
    // afterwards that they have changed.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> line;
    // Rows first and then columns gives the same spread in both directions as a square kernel, at
    // far less work.
    for (int y = 0; y < height; ++y) blurLine(data + y * stride, width, 1, line);
    for (int x = 0; x < width; ++x) blurLine(data + x, height, stride, line);
    cairo_surface_mark_dirty(mask);
}

void castShadow(cairo_t* cr, const Path& path, const Shadow& shadow, cairo_fill_rule_t rule) {
    const float spread = std::max(shadow.blur, 1.F);
    // Mask pixels for each unit: a blur of 8 gives 0.5, so that the kernel's reach of 4 pixels
    // covers 8 units. The minimum spread of 1 avoids a division by zero.
    const float density = blurReach / spread;
    // The margin is always 1.5 * 4 = 6 mask pixels, more than the kernel's reach, so the blur is
    // not cut off at the mask's edge.
    const Box area = path.bounds().inset(-spread * 1.5F);
    const Image mask{cairo_image_surface_create(CAIRO_FORMAT_A8, wholePixels(area.width * density),
                                                wholePixels(area.height * density))};
    const Context maskContext{cairo_create(mask.get())};
    cairo_scale(maskContext.get(), density, density);
    cairo_translate(maskContext.get(), -area.x, -area.y);
    cairo_set_fill_rule(maskContext.get(), rule);
    trace(maskContext.get(), path);
    cairo_fill(maskContext.get());
    blur(mask.get());

    cairo_save(cr);
    cairo_translate(cr, area.x + shadow.offset.x, area.y + shadow.offset.y);
    // Undoes the mask's own scale, so that one mask pixel covers 1 / density units again.
    cairo_scale(cr, 1 / density, 1 / density);
    useColor(cr, shadow.color);
    const Pattern pattern{cairo_pattern_create_for_surface(mask.get())};
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    // Paints the shadow's colour through the mask, whose alpha sets its strength. A clip set on
    // the context still applies, and innerShadow depends on that.
    cairo_mask(cr, pattern.get());
    cairo_restore(cr);
}

}  // namespace

struct Canvas::Surface {
    Surface(int width, int height) : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

    // The order of the members matters: the context is made from the image and cr from the
    // context, and on destruction the context goes before the image.
    Image image;
    Context context{cairo_create(image.get())};
    cairo_t* cr = context.get();
};

Canvas::Canvas(Size size, int scale, Typesetter& typesetter) : size_(size), typesetter_(typesetter) {
    const int width = wholePixels(size.width) * scale;
    const int height = wholePixels(size.height) * scale;
    surface_ = std::make_unique<Surface>(width, height);
    // Stretches the units to fill the rounded pixels exactly. A width of 10.5 at scale 2 gets 22
    // pixels, and so a factor of 2.095 instead of 2.
    cairo_scale(surface_->cr, width / size.width, height / size.height);
    cairo_set_line_cap(surface_->cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(surface_->cr, CAIRO_LINE_JOIN_ROUND);
}

// Defined here because the unique_ptr needs the complete Surface to delete it.
Canvas::~Canvas() = default;

Pixels Canvas::pixels() const {
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // the drawing methods.
    if (const cairo_status_t status = cairo_status(surface_->cr); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    cairo_surface_t* image = surface_->image.get();
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
    // Rows of 32-bit pixels follow each other without padding, so width * height counts them all.
    return {width, height, {data, static_cast<std::size_t>(width) * height}};
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(surface_->cr, path);
    usePaint(surface_->cr, paint, path);
    cairo_fill(surface_->cr);
}

void Canvas::stroke(const Path& path, const Paint& paint, float width) {
    trace(surface_->cr, path);
    usePaint(surface_->cr, paint, path);
    // Counted in the current units, so a stroke within a scaled drawing grows or shrinks with it.
    cairo_set_line_width(surface_->cr, width);
    cairo_stroke(surface_->cr);
}

void Canvas::erase(const Path& path) {
    // This operator takes away what the source covers, and the source's colour has no effect. The
    // normal one must be put back, as the other methods rely on it.
    cairo_set_operator(surface_->cr, CAIRO_OPERATOR_DEST_OUT);
    fill(path, black);
    cairo_set_operator(surface_->cr, CAIRO_OPERATOR_OVER);
}

void Canvas::shadow(const Path& path, const Shadow& shadow) {
    castShadow(surface_->cr, path, shadow, CAIRO_FILL_RULE_WINDING);
}

void Canvas::innerShadow(const Path& path, const Shadow& shadow) {
    const float reach = shadow.blur + std::abs(shadow.offset.x) + std::abs(shadow.offset.y) + 1;
    // A box with the path as a hole in it, by the even-odd rule. Its shadow falls into the hole,
    // and the clip keeps the part inside the path. The reach holds the box's outer edge out of
    // sight: a blur of 3 moved down by 2 needs 6.
    const Path surround = Path(path.bounds().inset(-reach)).add(path);
    clipped(path, [&] { castShadow(surface_->cr, surround, shadow, CAIRO_FILL_RULE_EVEN_ODD); });
}

void Canvas::paste(const Canvas& other, Point topLeft) {
    // Also makes sure that the other canvas is free of errors and has finished its drawing.
    const Pixels source = other.pixels();
    // Turns the other canvas's pixels back into its units: 40 units held in 80 pixels are halved.
    const auto shrink =
        Transform::scaling(other.size_.width / source.width, other.size_.height / source.height);
    transformed(Transform::translation(topLeft) * shrink, [&] {
        cairo_set_source_surface(surface_->cr, other.surface_->image.get(), 0, 0);
        cairo_paint(surface_->cr);
    });
}

Box Canvas::text(std::string_view text, Box box, const TextStyle& style) {
    return drawText(textOutline(text, box, style), style);
}

Box Canvas::paragraph(std::string_view text, Box box, const TextStyle& style) {
    return drawText(typesetter_.set(text, box, style, Typesetter::Wrap::Words), style);
}

Path Canvas::textOutline(std::string_view text, Box box, const TextStyle& style) {
    return typesetter_.set(text, box, style, Typesetter::Wrap::No);
}

float Canvas::textWidth(std::string_view text, const TextStyle& style) {
    return typesetter_.width(text, style);
}

Box Canvas::drawText(const Path& outline, const TextStyle& style) {
    if (style.shadow)
        fill(outline.moved({0, std::max(0.8F, style.size / 18)}), palette::night.withAlpha(120));
    fill(outline, style.color);
    return outline.bounds();
}

void Canvas::clipped(const Path& path, const Strokes& draw) {
    cairo_save(surface_->cr);
    trace(surface_->cr, path);
    // Cairo intersects this with the clip already in force, so nested clips can only narrow it.
    cairo_clip(surface_->cr);
    draw();
    cairo_restore(surface_->cr);
}

void Canvas::transformed(const Transform& transform, const Strokes& draw) {
    // A box without width or height would lead here. The drawing is then skipped, since such a
    // matrix would put the context into a lasting error.
    if (!transform.invertible()) return;
    const cairo_matrix_t matrix{transform.a, transform.b,  transform.c,
                                transform.d, transform.tx, transform.ty};
    cairo_save(surface_->cr);
    cairo_transform(surface_->cr, &matrix);
    draw();
    cairo_restore(surface_->cr);
}

void Canvas::turned(Point pivot, float degrees, const Strokes& draw) {
    transformed(
        Transform::translation(pivot) * Transform::rotation(degrees) * Transform::translation(pivot * -1),
        draw);
}

void Canvas::fitted(Box box, float units, const Strokes& draw) {
    // The largest square in the middle of the box is divided into the given units. A box 60 by 40
    // with 100 units gives a side of 40, starting 10 from the left, at a scale of 0.4.
    const float side = std::min(box.width, box.height);
    const Point corner = Box::around(box.centre(), {side, side}).topLeft();
    transformed(Transform::translation(corner) * Transform::scaling(side / units, side / units), draw);
}

void Canvas::embedded(Box box, Size size, const Strokes& draw) {
    // Swaps in the inner size, so that bounds() describes the embedded picture while it is being
    // drawn.
    const Size outer = std::exchange(size_, size);
    const auto stretch = Transform::scaling(box.width / size.width, box.height / size.height);
    transformed(Transform::translation(box.topLeft()) * stretch,
                [&] { clipped(bounds(), [&] { faded(1, draw); }); });
    size_ = outer;
}

void Canvas::faded(float opacity, const Strokes& draw) {
    // The group collects the strokes on an empty layer, which is then painted once. Overlapping
    // strokes therefore fade as one picture.
    cairo_push_group(surface_->cr);
    draw();
    cairo_pop_group_to_source(surface_->cr);
    cairo_paint_with_alpha(surface_->cr, opacity);
}

}  // namespace glyphspin::artgen
