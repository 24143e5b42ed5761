/*
 * Builds puzzle texts just at and just over the bound on XML nodes, and others with many elements
 * where they should not count, and checks which are readable. A readable text must also have the
 * end element as the root's last child.
 */
#include <gtest/gtest.h>

#include "board/puzzleXml.h"

namespace glyphspin::test {
namespace {

/// Elements side by side, each with the attributes.
std::string elements(int count, int attributes = 0) {
    std::string element = "<x";
    // Numbered names, because XML allows an attribute name only once in an element.
    for (int i = 0; i < attributes; ++i) element += " a" + std::to_string(i) + "=''";
    element += "/>";
    std::string text;
    for (int i = 0; i < count; ++i) text += element;
    return text;
}

TEST(PuzzleXml, TakesNoMoreElementsAndAttributesThanItsBoundUpToTheEnd) {
    const std::string end = "<end/>";
    // Without the end element, `p` and `mostXmlNodes - 1` others make exactly the bound, as do
    // `p`, `x` and `mostXmlNodes - 2` attributes.
    const struct {
        const char* what;
        std::string text;
        bool readable;
    } cases[] = {
        {"the bound in elements", "<p>" + elements(mostXmlNodes - 1) + end + "</p>", true},
        {"one element more", "<p>" + elements(mostXmlNodes) + end + "</p>", false},
        {"the bound in attributes", "<p>" + elements(1, mostXmlNodes - 2) + end + "</p>", true},
        {"one attribute more", "<p a=''>" + elements(1, mostXmlNodes - 2) + end + "</p>", false},
        {"many elements after the end", "<p>" + end + elements(100'000) + "</p>", true},
        {"many elements below the levels read", "<p><x><y>" + elements(100'000) + "</y></x>" + end + "</p>",
         true},
    };
    for (const auto& [what, text, readable] : cases) {
        const auto root = readPuzzleXml(text, "end");
        EXPECT_EQ(root.has_value(), readable) << what;
        if (root) {
            EXPECT_EQ(root->children.back().name, "end") << what;
        }
    }
}

}  // namespace
}  // namespace glyphspin::test
