#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/fonts.h"

namespace glyphspin {

/// Loads the pictures, fonts and sounds of the resources. One that cannot be loaded is told once on the
/// console and listed in `problems`, and the game goes on without it.
class Assets {
public:
    Assets(Backend& backend, const Folder& resources) : backend_(backend), resources_(resources) {}

    /// Shared by everything that shows it; null when it cannot be loaded.
    std::shared_ptr<Image> picture(const std::string& name);
    /// One line of text; null when there is nothing to draw.
    std::shared_ptr<Image> text(std::string_view text, const TextStyle& style);
    /// The room that one line of text takes, in content units.
    Size measure(std::string_view text, const TextStyle& style);
    std::optional<Audio::Clip> sound(const std::string& name);

    /// From 2 pixels per unit on, pictures are taken from their "_2x" files.
    void setDisplayScale(float scale);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct PictureFile {
        std::string name;
        float pixelsPerUnit = 1;
    };

    PictureFile fileFor(const std::string& picture) const;
    Bitmap decode(const std::string& picture);
    std::optional<Size> naturalSizeOf(const std::string& picture);
    std::shared_ptr<Typeface> typeface(const TextStyle& style);
    void report(std::string_view name);

    Backend& backend_;
    const Folder& resources_;
    bool doubled_ = false;
    std::map<std::string, std::weak_ptr<Image>> pictures_;
    /// Every font size that some text still shows, so that no two copies of one are ever open.
    std::map<std::pair<std::string_view, int>, std::weak_ptr<Typeface>> typefaces_;
    /// The last few used, kept open though nothing shows them: text is measured again and again in one
    /// style, while a label shrinking to fit passes through many sizes that are never needed again.
    std::deque<std::shared_ptr<Typeface>> recentTypefaces_;
    /// The font sizes that could not be opened, which are never tried again; the font's other sizes are.
    std::set<std::pair<std::string_view, int>> unopenedTypefaces_;
    std::vector<std::string> problems_;
};

}  // namespace glyphspin
