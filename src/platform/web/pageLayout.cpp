/*
 * Lays a page of HTML out with litehtml and turns the result into runs: stretches of text in one
 * face and link, each with its box. The widths of characters are measured once into PageMetrics;
 * during a layout the engine asks Host for sizes and gets them from that table, without the
 * assets. The finished tree is then walked in document order and neighbouring words are joined.
 * The engine works in whole pixels, 8 to a unit, and the boxes are turned back into units on the
 * way out.
 */
#include "platform/web/pageLayout.h"

#include <litehtml/litehtml.h>

#include "platform/assets.h"
#include "platform/utf8.h"

namespace glyphspin {
namespace {

namespace html = litehtml;

// The engine's master stylesheet, which stands in for a browser's defaults. An element not named
// here gets no style from it.
constexpr const char* stylesheet = R"(
    html, body, p, h1, h3, ul, li, hr { display: block }
    head { display: none }
    br { display: block }
    body { margin: 0.7em; line-height: 1.3em }
    p, ul { margin: 0.5em 0 }
    ul { padding-left: 0.8em }
    ul ul ul ul { padding-left: 0 }
    li { margin: 0.2em 0 }
    b, h1, h3 { font-weight: bold }
    h1 { font-size: 1.3em; line-height: 1.25em; margin: 0.5em 0 0.3em }
    h3 { margin: 0.7em 0 0.2em }
    hr { height: 0.07em; margin: 0.6em 0 }
)";

constexpr float bodySize = 13;
constexpr float headingSize = 17;
constexpr std::array faces{PageFace::Body, PageFace::Bold, PageFace::Heading};
/// Characters from here on are not measured, and are given room to spare.
constexpr char32_t firstUnmeasured = 0x100;
/// Even an invisible character takes this much, or one line could hold a whole page of them.
constexpr float narrowest = 2;
/// A longer word may be broken anywhere, since it might not fit a line.
constexpr std::size_t longestWord = 18;

/// The layout engine counts in whole pixels, so it is given small ones.
constexpr float pixelsPerUnit = 8;

// Rounded to the nearest pixel: 6.3 units become 50 pixels, which toBox gives back as 6.25.
int toPixels(float units) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

Box toBox(const html::position& place) {
    const auto units = [](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    return {units(place.x), units(place.y), units(place.width), units(place.height)};
}

/// A font handle of 0 means none to the engine.
html::uint_ptr handleOf(PageFace face) {
    return static_cast<html::uint_ptr>(face) + 1;
}

// Undoes handleOf, and lets text without a font fall back to the body face.
PageFace faceOf(html::uint_ptr handle) {
    return handle == 0 ? PageFace::Body : static_cast<PageFace>(handle - 1);
}

/// What the engine asks of its host. It only lays out: we read the places from its tree, and it neither
/// draws nor loads anything.
class Host final : public html::document_container {
public:
    // The metrics are kept by reference and must outlive the host.
    Host(const PageMetrics& metrics, float width) : metrics_(metrics), width_(toPixels(width)) {}
    virtual ~Host() = default;

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned,
                               html::font_metrics* font) override {
        constexpr int boldWeight = 600;
        // Fixed shares of the size, in whole numbers. The body's 104 pixels give a height of 124,
        // a descent of 26, an ascent of 98 and an x-height of 52.
        font->height = size * 6 / 5;
        font->descent = size / 4;
        font->ascent = font->height - font->descent;
        font->x_height = size / 2;
        // Anything above body size gets the one heading face, whatever its exact size or weight.
        // An h1 at 1.3em comes to about 135 pixels against 104, while an h3 keeps the body's size
        // and is merely bold.
        if (size > get_default_font_size()) return handleOf(PageFace::Heading);
        return handleOf(weight >= boldWeight ? PageFace::Bold : PageFace::Body);
    }

    int text_width(const char* text, html::uint_ptr font) override {
        return toPixels(metrics_.widthOf(text, faceOf(font)));
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const auto inPieces = [&onWord](const char* word) {
            const std::u32string characters = utf8::decode(word);
            // A word of 18 characters stays whole; one of 20 goes out as pieces of 9, 9 and 2,
            // between which the engine may break the line.
            const std::size_t piece = characters.size() > longestWord ? longestWord / 2 : longestWord;
            for (std::size_t i = 0; i < characters.size(); i += piece)
                onWord(utf8::encode(characters.substr(i, piece)).c_str());
        };
        // The engine's own splitter finds the words and spaces; just the words are cut further.
        document_container::split_text(text, inPieces, onSpace);
    }

    int pt_to_px(int points) const override { return toPixels(static_cast<float>(points)); }
    int get_default_font_size() const override { return toPixels(bodySize); }
    const char* get_default_font_name() const override { return "sans-serif"; }
    // The page has no height of its own yet, so the view is given as a square of the page's width.
    void get_client_rect(html::position& client) const override { client = {0, 0, width_, width_}; }

    // The engine's interface demands these, but the layout is read from its tree, so they do
    // nothing.
    void delete_font(html::uint_ptr) override {}
    void draw_text(html::uint_ptr, const char*, html::uint_ptr, html::web_color,
                   const html::position&) override {}
    void draw_list_marker(html::uint_ptr, const html::list_marker&) override {}
    void draw_background(html::uint_ptr, const html::background_paint&) override {}
    void draw_borders(html::uint_ptr, const html::borders&, const html::position&, bool) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, html::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_media_features(html::media_features&) const override {}
    void get_language(std::string&, std::string&) const override {}
    html::element::ptr create_element(const char*, const html::string_map&,
                                      const html::document::ptr&) override {
        // With null, the engine makes its own element for the tag.
        return nullptr;
    }

private:
    const PageMetrics& metrics_;
    int width_;
};

/// Joins a word to the run before it where it can, so that a line needs few labels.
void append(std::vector<PageRun>& runs, PageRun word) {
    PageRun* last = runs.empty() ? nullptr : &runs.back();
    // A rule has a box but no text, so no word is joined to it. Pieces of one line are known by
    // having exactly the same y.
    const bool sameLine = last && !last->text.empty() && last->box.y == word.box.y;
    if (sameLine && last->face == word.face && last->link == word.link) {
        // The engine's spaces are not collected, so a gap between the boxes is what tells that one
        // belongs here. Pieces of a cut word touch and are joined without one.
        last->text += (word.box.x > last->box.right() ? " " : "") + word.text;
        last->box = last->box.united(word.box);
    } else {
        runs.push_back(std::move(word));
    }
}

void collectRuns(html::element& element, const std::string& link, std::vector<PageRun>& runs) {
    // A rule is handed on as a run with a box and no text.
    if (std::string_view(element.get_tagName()) == "hr")
        return runs.push_back({toBox(element.get_placement())});
    if (element.get_display() == html::display_inline_text && !element.is_space()) {
        PageRun word{.box = toBox(element.get_placement()), .face = faceOf(element.get_font()), .link = link};
        element.get_text(word.text);
        // A lone no-break space would make a label with nothing to see, so it is left out.
        if (word.text != "\u00A0") append(runs, std::move(word));
    }
    // An element without an href passes on the link around it, so text nested inside an anchor
    // still carries its address.
    const std::string innerLink = element.get_attr("href", link.c_str());
    for (std::size_t i = 0; i < element.get_children_count(); ++i)
        collectRuns(*element.get_child(static_cast<int>(i)), innerLink, runs);
}

}  // namespace

TextStyle styleOf(PageFace face, Color color) {
    return {face == PageFace::Body ? systemFont : systemFontBold,
            face == PageFace::Heading ? headingSize : bodySize, color, Align::Left};
}

PageMetrics::PageMetrics(Assets& assets) {
    for (const PageFace face : faces) {
        // Four at a time for the fractions of a pixel, and between bars, which no font joins or kerns.
        const auto fourBetweenBars = [&](const std::string& one) {
            // For "a" this gives "|a|a|a|a|", and for an empty text the same five bars alone.
            std::string text = "|";
            for (int i = 0; i < 4; ++i) text.append(one).append("|");
            return assets.measure(text, styleOf(face, black)).width;
        };
        const float bars = fourBetweenBars("");
        for (char32_t c = 0; c < firstUnmeasured; ++c) {
            // What remains after taking off the bars is four characters: 30 against 10 for the
            // bars makes 5 each.
            const float width = (fourBetweenBars(utf8::encode({&c, 1})) - bars) / 4;
            // Pushed in the order of the characters, so that widthOf can use a character as its
            // index.
            widths_[static_cast<std::size_t>(face)].push_back(std::max(width, narrowest));
        }
    }
}

float PageMetrics::widthOf(std::string_view text, PageFace face) const {
    const std::vector<float>& widths = widths_[static_cast<std::size_t>(face)];
    float width = 0;
    // A character beyond the table counts as wide as an M, which also keeps the index within the
    // table.
    for (const char32_t c : utf8::decode(text)) width += widths[c < firstUnmeasured ? c : U'M'];
    return width;
}

PageLayout layOutPage(const std::string& page, float width, const PageMetrics& metrics) {
    Host host(metrics, width);
    html::context context;
    context.load_master_stylesheet(stylesheet);
    // The document holds on to the host and the context, so both are declared before it and
    // outlive it.
    const auto document = html::document::createFromUTF8(page.c_str(), &host, &context);
    document->render(toPixels(width));

    PageLayout layout;
    if (document->root()) collectRuns(*document->root(), {}, layout.runs);
    // Taken from the last run in document order, with one body size of space beneath it. A page
    // without runs keeps its default height.
    if (!layout.runs.empty()) layout.height = layout.runs.back().box.bottom() + bodySize;
    return layout;
}

}  // namespace glyphspin
