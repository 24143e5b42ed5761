/*
 * Prints by length, since a string_view need not end in a null.
 */
#include "platform/console.h"

#include <cstdio>

namespace glyphspin {

void console(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace glyphspin
