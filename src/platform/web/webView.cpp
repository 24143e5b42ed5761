/*
 * Fetches a page, has a worker reduce it and lay it out, and shows it as display objects that
 * exist only while in view. Control runs from `load` through `layOut` to `show`, and any failure
 * ends in a notice instead. Every change of position goes through `scrollTo`, which keeps the
 * page, its clip, the objects and the scroll thumb in step.
 */
#include "platform/web/webView.h"

#include "platform/console.h"
#include "platform/label.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "platform/web/address.h"
#include "platform/web/http.h"
#include "platform/web/readableHtml.h"

namespace glyphspin {
namespace {

constexpr Color paper{255, 253, 247};
constexpr Color ink{34, 30, 38};
constexpr Color faintInk{104, 112, 124};
constexpr Color linkInk{16, 92, 176};
constexpr Color ruleInk{208, 206, 200};
constexpr float cornerRadius = 8;
/// Keeps the text clear of the round corners as it scrolls.
constexpr float rim = 3;
constexpr float thumbWidth = 3;
constexpr float shortestThumb = 24;
/// A finger is less exact than a line is high.
constexpr float linkReach = 6;

// A missing type is given a try as text. The search for "html" also admits
// "application/xhtml+xml".
bool isText(const std::string& contentType) {
    return contentType.empty() || contentType.starts_with("text/") ||
           contentType.find("html") != std::string::npos;
}

}  // namespace

WebView::WebView(Platform& platform, Box box, const std::string& address, std::function<void(bool)> onLoad)
    : Group(platform),
      size_(box.size()),
      onLoad_(std::move(onLoad)),
      page_(add<Group>()),
      thumb_(add<Rect>(Box{}, faintInk.withAlpha(150))) {
    floatAboveContent();
    setPosition(box.topLeft());
    // `page_` and `thumb_` were already added by the initialisers, so the paper has to be sent
    // behind them.
    add<Rect>(Box{0, 0, size_.width, size_.height}, paper, cornerRadius).toBack();
    onTouch([this](const Touch& touch) { return touched(touch); });
    onTap([this](const Tap& tap) {
        followLinkAt(tap.point);
        return true;
    });
    onWheel([this](float distance) {
        scrollTo(offset_ + distance);
        return true;
    });
    load(address);
}

void WebView::load(const std::string& address) {
    showNotice("Loading…");
    // Ends the load before, so that a late result cannot replace the newer page.
    loading_.remove();
    loading_ = add<Group>();
    sendRequest(*loading_, {address}, [this, address](HttpResponse response) {
        if (response.ok() && isText(response.contentType)) return layOut(std::move(response));
        console("Could not load " + address + ": " +
                (response.answered() ? "status " + std::to_string(response.status) : response.problem));
        showNotice("This page could not be loaded.");
        report(false);
    });
}

void WebView::layOut(HttpResponse response) {
    // Links are resolved against the address in the response, not the one asked for. It must be
    // copied before the response is moved into the work.
    address_ = response.address;
    // Captures all it needs by value, as it runs on another thread. The metrics are made here, on
    // the calling thread, because they read the assets.
    const auto work = [response = std::move(response), width = size_.width,
                       metrics = PageMetrics(platform().assets)](const std::stop_token&) {
        const bool plain = response.contentType.starts_with("text/plain");
        return layOutPage(plain ? readablePlainText(response.body) : readableHtml(response.body), width,
                          metrics);
    };
    platform().workers().run(*loading_, work, [this](PageLayout layout) {
        show(std::move(layout));
        report(true);
    });
}

// `shown_` refers to runs by index and to children of `page_`, so both are emptied before
// `scrollTo` fills them from the new layout.
void WebView::show(PageLayout layout) {
    layout_ = std::move(layout);
    shown_.clear();
    page_.removeChildren();
    offsetAtTouch_ = 0;
    scrollTo(0);
}

void WebView::showNotice(std::string_view notice) {
    // An empty layout has no height, so the thumb is hidden. The next `show` removes the label.
    show({});
    page_.add<Label>(notice, TextStyle{systemFont, 14, faintInk}, Point{size_.width / 2, size_.height / 2});
}

void WebView::report(bool loaded) {
    if (onLoad_) onLoad_(loaded);
}

bool WebView::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        takeFocus();
        offsetAtTouch_ = offset_;
    } else if (hasFocus() && touch.phase == TouchPhase::Moved) {
        // Measured from the start of the drag: with an offset of 100, a finger that moves from 200
        // up to 150 scrolls to 150.
        scrollTo(offsetAtTouch_ + toLocal(touch.start).y - toLocal(touch.point).y);
    }
    return true;
}

void WebView::followLinkAt(Point onScreen) {
    const Point point = page_.toLocal(onScreen);
    // The exact boxes are tried first, so that a link right under the finger wins over a neighbour
    // within reach.
    for (const float reach : {0.0F, linkReach}) {
        for (const auto& [index, object] : shown_) {
            const PageRun& run = layout_.runs[index];
            if (run.link.empty() || !run.box.inset(-reach).contains(point)) continue;
            // `load` empties `shown_` and `layout_`, so the loops must end here and `run` must not
            // be used afterwards.
            if (const auto target = resolveAddress(address_, run.link)) load(*target);
            return;
        }
    }
}

void WebView::scrollTo(float offset) {
    const float range = std::max(0.0F, layout_.height - size_.height);
    // On whole pixels, where text stays crisp.
    offset_ = std::round(std::clamp(offset, 0.0F, range) * crispScale) / crispScale;
    page_.setY(-offset_);
    // The clip is in the page's own coordinates, so it moves down by as much as the page moves up
    // and stays still in the view.
    page_.setClip({0, offset_ + rim, size_.width, size_.height - 2 * rim});
    showRunsInView();

    thumb_.setVisible(range > 0);
    // Also keeps the division by `range` below from dividing by zero.
    if (range == 0) return;
    const float track = size_.height - 2 * cornerRadius;
    // In a view 400 high with a page of 1600, the track is 384 and the thumb 96. At the full
    // offset of 1200 it starts at 8 + 288 = 296 and ends at 392, clear of the corner.
    const float length = std::max(shortestThumb, track * size_.height / layout_.height);
    thumb_.setBox({size_.width - 2 * thumbWidth, cornerRadius + (track - length) * offset_ / range,
                   thumbWidth, length});
}

// Reads `offset_`, so it has to follow its change. Runs that stay in view keep their objects.
void WebView::showRunsInView() {
    for (std::size_t i = 0; i < layout_.runs.size(); ++i) {
        const Box box = layout_.runs[i].box;
        const bool inView = box.bottom() > offset_ && box.y < offset_ + size_.height;
        if (inView && !shown_.contains(i)) shown_[i] = &addRun(layout_.runs[i]);
        if (!inView && shown_.contains(i)) shown_.extract(i).mapped()->remove();
    }
}

// Each run has a group of its own, so that removing it takes a link's underline along with the
// words.
Group& WebView::addRun(const PageRun& run) {
    auto& group = page_.add<Group>();
    if (run.text.empty()) {
        group.add<Rect>(run.box, ruleInk);
        return group;
    }
    const bool isLink = !run.link.empty();
    const auto& words = group.add<Label>(run.text, styleOf(run.face, isLink ? linkInk : ink),
                                         Point{run.box.x, run.box.centre().y});
    if (isLink) group.add<Rect>(Box{run.box.x, run.box.bottom() - 2, words.bounds().width, 0.5F}, linkInk);
    return group;
}

}  // namespace glyphspin
