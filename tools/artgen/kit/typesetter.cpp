/*
 * Lays text out with Pango, lets Cairo trace the glyphs and returns them as one path. The engine
 * keeps a single layout that each load overwrites, so load has to come before any measuring or
 * outlining. Measures are kept in font sizes until the end, which lets set try smaller sizes
 * without loading the text again. The fonts come from a Fontconfig setup that is filled from one
 * folder.
 */
#include "artgen/kit/typesetter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

#include "artgen/kit/owned.h"

namespace glyphspin::artgen {
namespace {

// All text is laid out at this one size and then scaled, so its lines break alike at every resolution.
constexpr float em = 256;
// The height of a capital in font sizes, used to place the baseline.
constexpr float capHeight = 0.71F;

const char* describe(Face face) {
    // The comma ends the family name. Without it Pango could take a word such as "Condensed" for a
    // style instead of a part of the name.
    switch (face) {
        case Face::Body: return "Roboto Condensed, Bold";
        case Face::Title: return "Open Sans Condensed, Bold Condensed";
        case Face::Letter: return "Liberation Sans, Bold";
        case Face::Plain: break;
    }
    return "Liberation Sans, Regular";
}

/// In font sizes.
float widthOf(PangoLayoutLine* line) {
    PangoRectangle extent{};
    pango_layout_line_get_extents(line, nullptr, &extent);
    return static_cast<float>(extent.width) / PANGO_SCALE / em;
}

/// How much of the spare room goes before the text: none, half or all.
float shareBefore(auto alignment) {
    // Relies on both enums listing their values in the order start, middle, end, which gives 0,
    // 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

Path toPath(const cairo_path_t& outline) {
    Path path;
    // The length counts the header as well as its points, so point(1) is the first point and a
    // curve takes up four entries.
    for (int i = 0; i < outline.num_data; i += outline.data[i].header.length) {
        const auto point = [&](int n) {
            const auto& at = outline.data[i + n].point;
            return Point{static_cast<float>(at.x), static_cast<float>(at.y)};
        };
        switch (outline.data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                // A move that nothing follows would only stretch the bounds.
                if (i + 2 < outline.num_data) path.moveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            // Cairo follows a close with a move back to the start of the outline. At the end of
            // the text that is the move left out above.
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

}  // namespace

struct FontFolder::Config {
    Owned<FcConfig, FcConfigDestroy> handle{FcConfigCreate()};
};

FontFolder::FontFolder(const std::filesystem::path& folder) : config_(std::make_unique<Config>()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Every entry of the folder is taken for a font, so one that Fontconfig refuses stops the
        // loading with an error.
        if (!FcConfigAppFontAddFile(config_->handle.get(),
                                    reinterpret_cast<const FcChar8*>(entry.path().c_str()))) {
            throw std::runtime_error("cannot load the font " + entry.path().string());
        }
    }
    // This setting holds for the whole process, so a second folder would replace the first as the
    // current one.
    FcConfigSetCurrent(config_->handle.get());
}

// Defined here, where Config is complete, because the unique_ptr has to be able to delete it.
FontFolder::~FontFolder() = default;

struct Typesetter::Engine {
    explicit Engine(FcConfig* config) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config);
        context.reset(pango_font_map_create_context(fontMap.get()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        // Hinting would fit glyphs and advances to the pixels of the layout size, and the widths
        // would no longer scale evenly to other sizes.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        layout.reset(pango_layout_new(context.get()));
    }

    void load(std::string_view text, const TextStyle& style) {
        const Owned<PangoFontDescription, pango_font_description_free> font{
            pango_font_description_from_string(describe(style.face))};
        // An absolute size is in device units, not points, so no screen resolution enters into it.
        pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
        pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(
                                                     static_cast<int>(style.tracking * em * PANGO_SCALE)));
        pango_layout_set_attributes(layout.get(), attributes.get());
        // Removes the wrapping width that the text before may have left in the layout. Line breaks
        // in the text itself still count.
        pango_layout_set_width(layout.get(), -1);
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
            throw std::runtime_error(fmt::format("the fonts lack a character of \"{}\"", text));
        }
    }

    void wrapAt(float width) {
        // The width comes in font sizes: a box of 300 at size 15 is 20 of them, or 5120 layout
        // units.
        pango_layout_set_width(layout.get(), static_cast<int>(width * em * PANGO_SCALE));
    }
    int lineCount() { return pango_layout_get_line_count(layout.get()); }
    PangoLayoutLine* line(int index) { return pango_layout_get_line_readonly(layout.get(), index); }

    /// In font sizes.
    Size extent(const TextStyle& style) {
        float width = 0;
        for (int i = 0; i < lineCount(); ++i) width = std::max(width, widthOf(line(i)));
        // One font size for the first line and a line height for each further one: three lines at
        // 1.2 take 3.4.
        return {width, 1 + style.lineHeight * (lineCount() - 1)};
    }

    Path outline(Box box, const TextStyle& style, float size) {
        const float top = box.y + (box.height - extent(style).height * size) * shareBefore(style.anchor);
        Path path;
        // The baseline lies (1 + 0.71) / 2 = 0.855 font sizes below the top of its line, which
        // leaves 0.145 above a capital and as much below it.
        for (int i = 0; i < lineCount(); ++i) {
            // Capitals stand in the middle of their line.
            const Point start{box.x + (box.width - widthOf(line(i)) * size) * shareBefore(style.align),
                              top + ((1 + capHeight) / 2 + style.lineHeight * i) * size};
            // The glyphs are added to Cairo's current path, starting at its current point.
            // Clearing it keeps out the line before and starts this one at the origin.
            cairo_new_path(scratch.get());
            pango_cairo_layout_line_path(scratch.get(), line(i));
            const Owned<cairo_path_t, cairo_path_destroy> glyphs{cairo_copy_path(scratch.get())};
            path.add(toPath(*glyphs).transformed(Transform::translation(start) *
                                                 Transform::scaling(size / em, size / em)));
        }
        return path;
    }

    // The FreeType kind is needed because the constructor casts this map to a Fontconfig one.
    Owned<PangoFontMap, g_object_unref> fontMap{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    Owned<PangoContext, g_object_unref> context;
    Owned<PangoLayout, g_object_unref> layout;
    // Unbounded, because Cairo drops the glyphs that lie far outside a surface.
    Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    // Declared after the surface it draws on, since members are initialised in this order.
    Owned<cairo_t, cairo_destroy> scratch{cairo_create(surface.get())};
};

Typesetter::Typesetter(const FontFolder& fonts)
    : engine_(std::make_unique<Engine>(fonts.config_->handle.get())) {}

Typesetter::~Typesetter() = default;

Path Typesetter::set(std::string_view text, Box box, const TextStyle& style, Wrap wrap) {
    constexpr float tolerance = 0.01F;
    engine_->load(text, style);
    for (int percent = 100; percent >= std::max(1L, std::lround(style.shrinkTo * 100)); --percent) {
        const float size = style.size * percent / 100;
        // Wrapped anew at each size, since smaller text gets more words on a line. The tolerance
        // below absorbs the rounding of these widths.
        if (wrap == Wrap::Words) engine_->wrapAt(box.width / size);
        const Size extent = engine_->extent(style);
        if (extent.width * size <= box.width + tolerance && extent.height * size <= box.height + tolerance) {
            return engine_->outline(box, style, size);
        }
    }
    throw std::runtime_error(
        fmt::format("\"{}\" at size {} does not fit {} x {}", text, style.size, box.width, box.height));
}

float Typesetter::width(std::string_view text, const TextStyle& style) {
    engine_->load(text, style);
    return engine_->extent(style).width * style.size;
}

}  // namespace glyphspin::artgen
