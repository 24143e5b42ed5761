/*
 * Loads pages from a local server into a WebView and reads back the text labels it shows. open
 * serves one page, replaces the view and waits for its first report; the tests then scroll or tap
 * and compare the labels, the reports and the addresses asked for. lines turns the labels into
 * text, with a bar between labels that share a height.
 */
#include <gmock/gmock.h>

#include "platform/web/webView.h"
#include "support/harness.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

constexpr Box frame{20, 100, 280, 300};

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class WebViewTest : public testing::Test, public Harness {
protected:
    void open(LoopbackServer::Answer page) {
        server.on("/dir/page", std::move(page));
        // The old view goes before the reports are cleared, so that it cannot add one to the new
        // page's.
        view.remove();
        reports.clear();
        view = platform.stage().add<WebView>(frame, server.address("/dir/page"),
                                             [this](bool loaded) { reports.push_back(loaded); });
        waitForReports(1);
    }

    void waitForReports(std::size_t count) {
        waitUntil([&] { return reports.size() == count; }, "the page", 120000);
    }

    /// The texts in view, line by line from the top.
    std::vector<std::string> lines() {
        std::map<float, std::string> byHeight;
        for (const auto& label : peek().texts) {
            // Labels join a line only if their heights are exactly equal; the map sorts the lines
            // from the top.
            std::string& line = byHeight[label.box.y];
            line += (line.empty() ? "" : "|") + label.text;
        }
        std::vector<std::string> lines;
        for (const auto& [y, line] : byHeight) lines.push_back(line);
        return lines;
    }

    void tapText(std::string_view text) {
        for (const auto& label : peek().texts) {
            if (label.text == text) return tap(label.box.centre());
        }
        FAIL() << text << " is not in view";
    }

    void expectAllInside() {
        for (const auto& label : peek().texts) {
            EXPECT_GE(label.box.x, frame.x) << label.text;
            EXPECT_LE(label.box.right(), frame.right()) << label.text;
        }
    }

    LoopbackServer server;
    Ref<WebView> view;
    std::vector<bool> reports;
};

TEST_F(WebViewTest, ShowsTheTextOfAPageAndNothingOfItsMachinery) {
    // The < in the script and in 1 < 2 opens no tag, and the > in the alt text closes none. The
    // style rule would hide the paragraphs, so their showing means it is not applied.
    open(
        {"<!DOCTYPE html><title>Title</title><style>p { display: none }</style><h1>Cat</h1>"
         "<SCRIPT>if (a<b) document.write('<p>script')</SCRIPT><!-- <p>comment --><img src='/x' alt='a>b'>"
         "<select><option>choice</select><p>A <b>small</b> pet &amp; 1 < 2<p>Second<br>line"
         "<table><tr><td>left<td>right<tr><td>below</table><ul><li>one<li>two</ul>"});
    EXPECT_THAT(lines(), ElementsAre("Cat", "A|small|pet & 1 < 2", "Second", "line", "left right", "below",
                                     "•\u00A0one", "•\u00A0two"));
    EXPECT_THAT(server.targets(), ElementsAre("/dir/page"));
}

TEST_F(WebViewTest, PreformattedTextFlowsIntoTheColumnButKeepsItsSensesApart) {
    const std::string entry =
        "  spin\n"
        "      n 1: a quick turning about the middle, as of a top or a\n"
        "           coin\n"
        "      2: a short drive taken for no better reason than that it is\n"
        "           sunny and that the car happens to be standing outside\n"
        "      v 1: to turn\n";
    for (const auto& page : {LoopbackServer::Answer{"<pre>" + entry + "</pre>"},
                             LoopbackServer::Answer{.body = entry, .contentType = "text/plain"}}) {
        open(page);
        using testing::StartsWith;
        // A continuation line joins the one before, as in "or a coin", while a numbered sense
        // starts its own line. Both pages must give the same result.
        EXPECT_THAT(lines(), ElementsAre("spin", StartsWith("n 1: a quick"), testing::EndsWith("or a coin"),
                                         StartsWith("2: a short"), testing::HasSubstr("is sunny"), testing::_,
                                         "v 1: to turn"));
        expectAllInside();
    }
}

TEST_F(WebViewTest, ScrollsByDragAndWheelWithinThePage) {
    std::string page;
    for (int i = 1; i <= 200; ++i) page += "<p><a href=next>line " + std::to_string(i) + "</a>";
    open({page});
    const Point start = peek().texts[8].box.centre();
    drag(start, start - Point{0, 150});
    EXPECT_NE(lines().front(), "line 1");
    EXPECT_EQ(server.requests().size(), 1U) << "a drag that begins on a link does not follow it";
    // Far beyond the page's length either way, so the view must stop at its last and first line.
    platform.wheel(frame.centre(), 1e6F);
    EXPECT_EQ(lines().back(), "line 200");
    platform.wheel(frame.centre(), -1e6F);
    EXPECT_EQ(lines().front(), "line 1");
}

TEST_F(WebViewTest, FollowsWebLinksAndReportsOnEveryPage) {
    // Matched by path alone: the view's request for it carries ?a=1&b=2 as well.
    server.on("/dir/next", {"<p><a href='/gone'>broken</a>"});
    open({"<p><a href=\"file:///etc/passwd\">file</a><p><a class=x HREF = \"next?a=1&amp;b=2\">onward</a>"});
    // The file link gives no request and no report, and the page stays for the next tap.
    tapText("file");
    tapText("onward");
    waitForReports(2);
    tapText("broken");
    waitForReports(3);
    EXPECT_THAT(reports, ElementsAre(true, true, false));
    EXPECT_THAT(server.targets(), ElementsAre("/dir/page", "/dir/next?a=1&b=2", "/gone"));
    EXPECT_THAT(lines(), ElementsAre("This page could not be loaded."));

    // The server does answer, but with a type the view does not show, so the report is false.
    open({.body = "%PDF", .contentType = "application/pdf"});
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(WebViewTest, SurvivesHostilePages) {
    std::string noise;
    // The zero character is given as a list, since a string made from a literal would end at it.
    const std::vector<std::string> scraps{
        "<", ">",        "</",   "\"",   "=",     " ",   "\n",  "&",    "&#0;",  "\xFF", {'\0'},
        "w", "<a href=", "<li>", "<ul>", "</ul>", "<b>", "<p>", "<h1>", "<pre>", "<br>", "<hr>"};
    for (int i = 0; i < 20000; ++i) noise += platform.random.pick(scraps);
    // The fixed pages strain deep nesting, a word too long for any line, a great many words, tags
    // that never close, and sizes and margins that would leave the column.
    const std::string pages[] = {"",
                                 noise,
                                 repeated("<div><ul><li><b><table><td>", 50000) + "deep",
                                 repeated("<ul><li>deep", 50000),
                                 repeated("W", 1000000),
                                 repeated("word ", 300000),
                                 repeated("<a ", 300000),
                                 "<p style='font-size:99999px;margin-left:-500px'><font size=99>large"};
    for (const std::string& page : pages) {
        SCOPED_TRACE(page.substr(0, 40));
        open({page});
        EXPECT_THAT(reports, ElementsAre(true));
        expectAllInside();
        platform.wheel(frame.centre(), 1e9F);
        EXPECT_FALSE(screenshot().empty());
        // Neither 300000 words nor 50000 nested lists may become an object each, even after the
        // jump towards the end.
        EXPECT_LT(platform.liveCounts().objects, 2000);
    }
}

}  // namespace
}  // namespace glyphspin::test
