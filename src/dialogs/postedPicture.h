#pragma once

#include <memory>
#include <string>

#include "platform/displayObject.h"

namespace glyphspin {

/// What a game screen hands to the posting dialog: the picture of a word, and that word.
struct PostedPicture {
    std::unique_ptr<Group> picture;
    std::string word;
};

}  // namespace glyphspin
