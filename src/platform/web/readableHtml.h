#pragma once

#include <string>
#include <string_view>

namespace glyphspin {

/// Any page, reduced to what reads well in a narrow view: its text in paragraphs, headings and lists, bold
/// words and links. Scripts, styles, pictures and forms go, tables become rows of text, and preformatted
/// text is let flow. The result is well formed, shallow and of bounded length whatever the page was, which
/// is what makes it safe to lay out.
std::string readableHtml(std::string_view page);

/// The same for a page of plain text.
std::string readablePlainText(std::string_view text);

}  // namespace glyphspin
