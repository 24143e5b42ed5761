/*
 * Finds pictures, fonts and sounds in the resources folder and shares what is loaded. Pictures and
 * text come back as Images that know their size at once but make their pixels through a function,
 * when asked. The maps hold weak references, so a picture or font goes when its last user does,
 * except for a few recent fonts. Failures go through report, which tells each name once.
 */
#include "platform/assets.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/console.h"
#include "platform/utf8.h"

namespace glyphspin {
namespace {

// Turns control characters, such as tabs and line ends, into spaces. Measuring and rendering both
// go through here, so their widths agree.
std::string drawable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < U' '; }, U' ');
    return utf8::encode(characters);
}

// At the end of the file getc answers -1, which the mask turns into 0xFF, so callers must check
// for the end themselves.
int bigEndian(std::FILE* in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (std::getc(in) & 0xFF);
    return static_cast<int>(value);
}

std::optional<Size> pngSize(std::FILE* in) {
    // The width and height follow the 8-byte signature and the length and type of the first chunk,
    // 4 bytes each.
    std::fseek(in, 16, SEEK_SET);
    const int width = bigEndian(in, 4);
    const int height = bigEndian(in, 4);
    if (std::feof(in) != 0 || std::ferror(in) != 0 || width <= 0 || height <= 0) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Walks the segments, each 0xFF, a marker and a length, until a frame header gives the size.
// Anything but 0xFF where a segment should start, or the end of the file, ends the search.
std::optional<Size> jpegSize(std::FILE* in) {
    while (std::getc(in) == 0xFF) {
        const int marker = std::getc(in);
        const int length = bigEndian(in, 2);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Skips the sample precision. The height is stored before the width, so the two reads
            // must keep this order.
            std::fseek(in, 1, SEEK_CUR);
            const auto height = static_cast<float>(bigEndian(in, 2));
            return Size{static_cast<float>(bigEndian(in, 2)), height};
        }
        // The length counts its own two bytes, which have been read already.
        std::fseek(in, std::max(length - 2, 0), SEEK_CUR);
    }
    return std::nullopt;
}

/// From the header alone, so that pictures which are never seen are never decoded. Closed on exec, as every
/// descriptor of the game's is.
std::optional<Size> pixelSizeOf(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!in) return std::nullopt;
    // The first two bytes tell the kinds apart and leave the reader just past them, where jpegSize
    // goes on; pngSize seeks from the start.
    switch (bigEndian(in.get(), 2)) {
        case 0x8950: return pngSize(in.get());
        case 0xFFD8: return jpegSize(in.get());
        default: return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<Image> Assets::picture(const std::string& name) {
    if (auto shown = pictures_[name].lock()) return shown;
    const std::optional<Size> size = naturalSizeOf(name);
    if (!size) {
        report(name);
        return nullptr;
    }
    // Decoding is put off and goes through this object, so Assets must outlive every use of the
    // image's decoder.
    auto image = std::make_shared<Image>(Image{*size, [this, name] { return decode(name); }});
    pictures_[name] = image;
    return image;
}

std::shared_ptr<Image> Assets::text(std::string_view text, const TextStyle& style) {
    std::shared_ptr<Typeface> face = typeface(style);
    if (!face || text.find_first_not_of(' ') == std::string_view::npos) return nullptr;
    // Holding the face keeps the font open as long as the image lives, which is what keeps its
    // weak entry in typefaces_ valid.
    const auto pixels = [face, line = drawable(text), color = style.color] {
        return face->render(line, color);
    };
    return std::make_shared<Image>(Image{measure(text, style), pixels});
}

Size Assets::measure(std::string_view text, const TextStyle& style) {
    const std::shared_ptr<Typeface> face = typeface(style);
    if (!face) return {};
    const Size pixels = face->measure(drawable(text));
    // Fonts are opened crispScale times larger than the style asks, so pixel sizes are divided
    // back to content units.
    return {pixels.width / crispScale, pixels.height / crispScale};
}

std::optional<Audio::Clip> Assets::sound(const std::string& name) {
    const std::optional<Audio::Clip> clip = backend_.audio().load(resources_.pathOf(name));
    if (!clip) report(name);
    return clip;
}

void Assets::setDisplayScale(float scale) {
    // Only crossing the 2 mark changes which files are used. Living pictures then drop their
    // textures, so that they are made anew from the other file.
    if (std::exchange(doubled_, scale >= 2) == doubled_) return;
    for (const auto& [name, picture] : pictures_) {
        if (const auto shown = picture.lock()) shown->textures.reset();
    }
}

Assets::PictureFile Assets::fileFor(const std::string& picture) const {
    if (doubled_) {
        std::string name = picture;
        // "logo.png" becomes "logo_2x.png". A name without a dot gets the suffix at its end, since
        // npos is cut to the length.
        name.insert(std::min(name.rfind('.'), name.size()), "_2x");
        if (resources_.exists(name)) return {name, 2};
    }
    return {picture, 1};
}

Bitmap Assets::decode(const std::string& picture) {
    Bitmap bitmap = backend_.graphics().decode(resources_.read(fileFor(picture).name).text.value_or(""));
    if (bitmap.empty()) report(picture);
    return bitmap;
}

std::optional<Size> Assets::naturalSizeOf(const std::string& picture) {
    const PictureFile file = fileFor(picture);
    const std::optional<Size> pixels = pixelSizeOf(resources_.pathOf(file.name));
    if (!pixels) return std::nullopt;
    // A "_2x" picture 640 pixels wide measures 320 units, the same as its plain 320-pixel file, so
    // layout does not depend on the display.
    return Size{pixels->width / file.pixelsPerUnit, pixels->height / file.pixelsPerUnit};
}

std::shared_ptr<Typeface> Assets::typeface(const TextStyle& style) {
    constexpr std::size_t recentlyUsed = 16;
    const std::string_view file = fontFile(style.font);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * crispScale)));
    // The key only views the file name, so what fontFile answers must live as long as the maps.
    const std::pair key{file, pixelSize};
    std::weak_ptr<Typeface>& entry = typefaces_[key];
    std::shared_ptr<Typeface> face = entry.lock();
    if (!face && !unopenedTypefaces_.contains(key)) {
        face = backend_.graphics().openTypeface(resources_.pathOf(file), pixelSize);
        entry = face;
        if (!face) unopenedTypefaces_.insert(key);
    }
    if (!face) {
        report(file);
        return nullptr;
    }

    const auto recent = std::ranges::find(recentTypefaces_, face);
    if (recent != recentTypefaces_.end()) {
        // Moves the face to the front and keeps the others in order: using c in a, b, c gives c,
        // a, b.
        std::rotate(recentTypefaces_.begin(), recent, std::next(recent));
    } else {
        recentTypefaces_.push_front(face);
    }
    if (recentTypefaces_.size() > recentlyUsed) {
        recentTypefaces_.pop_back();
        // Letting go of the oldest font may have closed it, so entries that have expired are swept
        // out here and the map cannot grow without end.
        std::erase_if(typefaces_, [](const auto& known) { return known.second.expired(); });
    }
    return face;
}

void Assets::report(std::string_view name) {
    if (std::ranges::find(problems_, name) != problems_.end()) return;
    console("PROBLEM could not load " + problems_.emplace_back(name));
}

}  // namespace glyphspin
