/*
 * Reads a page once from front to back and writes it again in a small subset of HTML. The text
 * between tags and the tags themselves go in page order to a `Writer`, which holds back blanks and
 * line breaks until a word needs them, and keeps a stack of open elements so that the result nests
 * properly. The reading functions take characters off the front of one shared view, and the
 * address in a `Tag` points into the page, so the page must outlive the reading. Plain text takes
 * the same way as one preformatted element.
 */
#include "platform/web/readableHtml.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "platform/utf8.h"

namespace glyphspin {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n\f";

constexpr std::size_t maxDepth = 12;
constexpr std::size_t maxPieces = 12000;
constexpr std::size_t maxLength = 300000;
/// Of a word, and of a link's address.
constexpr std::size_t maxRun = 2000;
/// A preformatted line this long was broken for want of room, not by choice.
constexpr std::size_t fullLine = 50;

/// Elements that go with all that they hold.
constexpr std::string_view droppedElements[] = {"script", "style",    "title",  "select", "textarea",
                                                "button", "template", "iframe", "svg"};

/// The elements that stay, and what each becomes. Of any other only the text stays.
constexpr std::pair<std::string_view, std::string_view> keptElements[] = {
    {"a", "a"},   {"b", "b"},   {"strong", "b"}, {"h1", "h1"}, {"h2", "h1"},        {"h3", "h3"},
    {"h4", "h3"}, {"h5", "h3"}, {"h6", "h3"},    {"dt", "h3"}, {"p", "p"},          {"pre", "p"},
    {"ul", "ul"}, {"ol", "ul"}, {"li", "li"},    {"dd", "ul"}, {"blockquote", "ul"}};

/// Elements that only begin and end a line.
constexpr std::string_view lineElements[] = {"div",    "tr",     "table", "section", "article", "header",
                                             "footer", "center", "form",  "nav",     "main",    "caption"};

// Also serves to search the stack of open elements.
bool listed(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::string_view keptAs(std::string_view name) {
    for (const auto& [from, to] : keptElements) {
        if (from == name) return to;
    }
    return {};
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// Turns special characters into numeric references, "<" into "&#60;", and drops control characters
// other than blanks. The cast to unsigned keeps the bytes of UTF-8 sequences, which would be
// negative where `char` is signed and so count as control characters.
std::string escaped(std::string_view text, std::string_view special) {
    std::string result;
    for (const char c : text) {
        if (special.find(c) != npos) {
            result += "&#" + std::to_string(c) + ";";
        } else if (static_cast<unsigned char>(c) >= ' ' || blanks.find(c) != npos) {
            result += c;
        }
    }
    return result;
}

/// Takes the first `count` characters off a text.
std::string_view take(std::string_view& text, std::size_t count) {
    // `substr` clamps the count, so a failed search, `npos`, takes all the rest. The callers rely
    // on this instead of testing for it.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// Without the mark the whole text is taken, so an unclosed comment swallows the rest of the page.
void skipPast(std::string_view& text, std::string_view mark) {
    take(text, text.find(mark));
    take(text, mark.size());
}

struct Tag {
    std::string name;
    bool closing = false;
    std::string_view href;
};

std::string_view takeAttributeValue(std::string_view& text) {
    take(text, text.find_first_not_of(blanks));
    // An unquoted value leaves its ">" in the text, where `takeTag` needs it to see the end of the
    // tag.
    if (!text.starts_with('"') && !text.starts_with('\'')) return take(text, text.find_first_of("> \t\r\n"));
    const std::string_view quote = take(text, 1);
    const std::string_view value = take(text, text.find(quote));
    take(text, 1);
    return value;
}

/// `text` begins after the "<".
Tag takeTag(std::string_view& text) {
    Tag tag{.closing = text.starts_with('/')};
    take(text, tag.closing ? 1 : 0);
    tag.name = lowerCase(take(text, text.find_first_of("/> \t\r\n")));
    while (true) {
        // Each round ends at a "=" or at the end of the tag. In `a class=x href = "y">` the first
        // round takes " class" and the value "x", the second " href " and "y", and the third meets
        // ">" and returns. Values are taken whole, so a ">" within quotes does not end the tag.
        std::string_view before = take(text, text.find_first_of("=>"));
        if (take(text, 1) != "=") return tag;
        // Trims the blanks before the "=". If there are only blanks, `npos + 1` wraps round to 0
        // and the name is empty.
        before = before.substr(0, before.find_last_not_of(blanks) + 1);
        const std::string_view value = takeAttributeValue(text);
        if (lowerCase(before.substr(before.find_last_of(blanks) + 1)) == "href") tag.href = value;
    }
}

// Passes over each "</" that another name follows, as may stand in a script's strings. Without a
// closing tag the rest of the page goes.
void skipElement(std::string_view& text, const std::string& name) {
    while (!text.empty()) {
        skipPast(text, "</");
        if (lowerCase(text.substr(0, name.size())) == name) return skipPast(text, ">");
    }
}

/// As a dictionary numbers the senses of a word: "2." or "12:".
bool isNumbering(std::string_view word) {
    // The word must not be empty, because `back` is called on it. For "12:" the first other
    // character is at 2, which is also the last place; for "12" the search finds none and the
    // answer is no.
    const std::size_t digits = word.find_first_not_of("0123456789");
    return digits > 0 && digits == word.size() - 1 && (word.back() == '.' || word.back() == ':');
}

/// Builds the reduced page. Line breaks and blanks are held back until a word follows them.
class Writer {
public:
    // Asked between words and tags, not within them, so the result can pass the limits by a
    // little.
    bool full() const { return pieces_ > maxPieces || html_.size() > maxLength; }

    void text(std::string_view text) {
        while (!text.empty() && !full()) {
            gap(take(text, text.find_first_not_of(blanks)));
            // A longer word is written in several pieces with no blank between them, so nothing of
            // it is lost.
            if (!text.empty()) word(take(text, std::min(text.find_first_of(blanks), maxRun)));
        }
    }

    // `br` adds up, so two of them leave an empty line, whereas line elements only ask for at
    // least one break: "</div><div>" makes one, not two. Table cells are parted by a blank. An
    // `li` directly inside another ends that one, as in "<li>a<li>b", but in "<li><ul><li>" the
    // outer item stays open.
    void tag(const Tag& tag) {
        if (tag.name == "pre") preformatted_ = !tag.closing;
        if (tag.name == "br") ++breaks_;
        if (tag.name == "td" || tag.name == "th") blank_ = true;
        if (listed(lineElements, tag.name)) breaks_ = std::max(breaks_, 1);
        if (tag.name == "hr") rule();
        const std::string_view kept = keptAs(tag.name);
        if (kept.empty()) return;
        if (tag.closing) return close(kept);
        // Pages often leave these open, and only lists can stand inside their like.
        if (kept != "ul" && (kept != "li" || (!open_.empty() && open_.back() == "li"))) close(kept);
        open(kept, tag.href);
    }

    std::string finish() {
        // Asked before the closing tags are written, since they could push a complete page over
        // the limit.
        const bool cutShort = full();
        while (!open_.empty()) close(open_.back());
        if (cutShort) html_ += "<hr><p>The rest of this page is too long to show.</p>";
        return utf8::repaired(html_);
    }

private:
    static bool isInline(std::string_view name) { return name == "a" || name == "b"; }

    void write(std::string_view piece) {
        html_ += piece;
        ++pieces_;
    }

    // Within preformatted text it also measures lines. Only the first line end of a gap sees the
    // length of the line before it; afterwards `column_` counts the indent of the next line.
    void gap(std::string_view spaces) {
        blank_ = blank_ || !spaces.empty();
        if (!preformatted_) return;
        for (const char c : spaces) {
            if (c == '\n' && lineEnds_++ == 0) lastLineFull_ = column_ >= fullLine;
            column_ = c == '\n' ? 0 : column_ + 1;
        }
    }

    void word(std::string_view word) {
        // This must come before `flushGap`, which writes the breaks it asks for and resets
        // `lineEnds_`, and before `column_` grows beyond the indent.
        if (lineEnds_ > 0) beginPreformattedLine(word);
        flushGap();
        // "&" is left alone, so that the page's own character references survive.
        write(escaped(word, "<"));
        column_ += word.size();
        lineBegun_ = true;
    }

    /// A line flows on from a full one, unless it is numbered or steps back out of a hanging indent.
    void beginPreformattedLine(std::string_view firstWord) {
        const bool flowsOn =
            lineEnds_ == 1 && lastLineFull_ && column_ >= hangingIndent_ && !isNumbering(firstWord);
        // If a line of 60 is followed by one indented by 4, that one flows on and the indent
        // becomes 4. After another full line, a line indented by 4 flows on again, but one that
        // starts at 0 begins anew.
        hangingIndent_ = flowsOn ? column_ : 0;
        if (!flowsOn) breaks_ = std::max(breaks_, lineEnds_);
    }

    // At the start of a block nothing is written for the gap. Otherwise breaks win over blanks,
    // and two or more make a single empty line.
    void flushGap() {
        if (lineBegun_ && breaks_ > 0) {
            write(breaks_ > 1 ? "<br>&nbsp;<br>" : "<br>");
        } else if (lineBegun_ && blank_) {
            html_ += ' ';
        }
        breaks_ = lineEnds_ = 0;
        blank_ = false;
    }

    void rule() {
        closeInlines();
        write("<hr>");
        lineBegun_ = false;
    }

    // Inline elements end where a block begins, so they never enclose one. Beyond `maxDepth` the
    // element is left out and its text stays. An address that is too long is omitted rather than
    // cut.
    void open(std::string_view name, std::string_view href) {
        if (!isInline(name)) closeInlines();
        if (open_.size() >= maxDepth) return;
        const bool link = name == "a" && !href.empty() && href.size() <= maxRun;
        write("<" + std::string(name) + (link ? " href=\"" + escaped(href, "\"") + "\">" : ">"));
        open_.push_back(name);
        if (name == "li") write("•&nbsp;");
        if (!isInline(name)) lineBegun_ = false;
    }

    /// Together with everything opened inside it.
    void close(std::string_view name) {
        // A closing tag that matches nothing is ignored. Otherwise the inner elements end first:
        // "<b><a>x</b>" ends with "</a></b>".
        if (!listed(open_, name)) return;
        for (bool closed = false; !closed; open_.pop_back()) {
            html_ += "</" + std::string(open_.back()) + ">";
            if (!isInline(open_.back())) lineBegun_ = false;
            closed = open_.back() == name;
        }
    }

    void closeInlines() {
        while (!open_.empty() && isInline(open_.back())) close(open_.back());
    }

    std::string html_;
    std::size_t pieces_ = 0;
    // Views of the names in `keptElements`, which last as long as the program.
    std::vector<std::string_view> open_;
    // Whether a word has been written since the current block began.
    bool lineBegun_ = false;
    bool blank_ = false;
    int breaks_ = 0;

    bool preformatted_ = false;
    std::size_t column_ = 0;
    std::size_t hangingIndent_ = 0;
    int lineEnds_ = 0;
    bool lastLineFull_ = false;
};

void takeMarkup(std::string_view& page, Writer& writer) {
    // Comments are tested before other declarations because they may contain a ">". Every path
    // takes at least one character, so the loop in `readableHtml` always gets on.
    if (page.starts_with("<!--")) return skipPast(page, "-->");
    if (page.starts_with("<!") || page.starts_with("<?")) return skipPast(page, ">");
    take(page, 1);
    // A "<" before anything but a letter or a slash is text, as in "a < b". The mask keeps the
    // argument within the range that `isalpha` accepts.
    const bool isTag = page.starts_with('/') || (!page.empty() && std::isalpha(page.front() & 0xFF));
    if (!isTag) return writer.text("<");
    const Tag tag = takeTag(page);
    if (!tag.closing && listed(droppedElements, tag.name)) return skipElement(page, tag.name);
    writer.tag(tag);
}

}  // namespace

std::string readableHtml(std::string_view page) {
    Writer writer;
    while (!page.empty() && !writer.full()) {
        writer.text(take(page, page.find('<')));
        if (!page.empty()) takeMarkup(page, writer);
    }
    return writer.finish();
}

std::string readablePlainText(std::string_view text) {
    // With "&" escaped too, nothing in the text can pass for a tag or a reference. `finish` closes
    // the element.
    return readableHtml("<pre>" + escaped(text, "<&"));
}

}  // namespace glyphspin
