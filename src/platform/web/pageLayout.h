#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace glyphspin {

class Assets;

/// The few faces that pages are set in.
enum class PageFace { Body, Bold, Heading };

TextStyle styleOf(PageFace face, Color color);

/// The widths of the characters, measured beforehand because the fonts belong to the game's thread.
class PageMetrics {
public:
    explicit PageMetrics(Assets& assets);

    float widthOf(std::string_view text, PageFace face) const;

private:
    std::array<std::vector<float>, 3> widths_;
};

/// Words that stand together on one line in one face, or without words a horizontal rule.
struct PageRun {
    Box box;
    std::string text;
    PageFace face = PageFace::Body;
    /// Where they lead, as the page gives it; empty for ordinary text.
    std::string link;
};

struct PageLayout {
    std::vector<PageRun> runs;
    float height = 0;
};

/// Sets a page that `readableHtml` has reduced in a column. It may be called on any thread.
PageLayout layOutPage(const std::string& page, float width, const PageMetrics& metrics);

}  // namespace glyphspin
