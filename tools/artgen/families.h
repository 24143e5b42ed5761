/*
 * Expands the list in families.def twice, first to declare one function per entry, then to call
 * each on a new catalogue.
 */
#pragma once

#include "artgen/catalogue.h"

namespace glyphspin::artgen {

#define FAMILY(name) void add##name##Pictures(Catalogue& catalogue);
#include "artgen/families.def"
#undef FAMILY

inline Catalogue allPictures() {
    Catalogue catalogue;
#define FAMILY(name) add##name##Pictures(catalogue);
#include "artgen/families.def"
#undef FAMILY
    return catalogue;
}

}  // namespace glyphspin::artgen
