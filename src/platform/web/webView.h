#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/displayObject.h"
#include "platform/web/pageLayout.h"

namespace glyphspin {

class Rect;
struct HttpResponse;

/// The native web view: the text and links of a page, scrolled by drag and wheel. Like a text field it is
/// drawn and touched above every ordinary object. Pages are fetched and laid out off the game's thread.
class WebView : public Group {
public:
    /// `onLoad` hears whether each page could be shown: the first, and every one that a link leads to.
    WebView(Platform& platform, Box box, const std::string& address, std::function<void(bool)> onLoad = {});

private:
    void load(const std::string& address);
    void layOut(HttpResponse response);
    void show(PageLayout layout);
    void showNotice(std::string_view notice);
    void report(bool loaded);

    bool touched(const Touch& touch);
    void followLinkAt(Point onScreen);
    void scrollTo(float offset);
    void showRunsInView();
    Group& addRun(const PageRun& run);

    Size size_;
    std::function<void(bool)> onLoad_;
    Group& page_;
    Rect& thumb_;
    /// Owns the load under way, so that removing it ends that.
    Ref<Group> loading_;

    std::string address_;
    PageLayout layout_;
    /// Only the runs in view have objects, by their place in the layout.
    std::map<std::size_t, Group*> shown_;
    float offset_ = 0;
    float offsetAtTouch_ = 0;
};

}  // namespace glyphspin
