#pragma once

#include <string_view>

#include "state/constants/dialogue.h"

namespace glyphspin {

class Group;

/// One line, centred in its place.
void addLine(Group& parent, std::string_view text, std::string_view font,
             const constants::dialogue::TextPlace& place);

/// Centred lines, at the largest size that keeps them within their place.
void addParagraph(Group& parent, std::string_view text, std::string_view font,
                  const constants::dialogue::TextPlace& place);

}  // namespace glyphspin
