/*
 * Turns a project's HTML rules into attributed text in one pass. libxml2 parses the markup,
 * walkRules visits the tree in document order, and RulesWriter gathers UTF-8 text while noting the
 * UTF-16 offset at which each style begins. finish then trims the end and turns those offsets into
 * run lengths. The writer is spent after that, because its text has been moved out.
 */
#include "tradehall/staking/EXPosRulesText.hpp"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"

namespace Tradehall {

namespace {

struct RulesStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const RulesStyle&) const = default;
};

// Collects the text and where each style starts, so the attributed text is
// made from a few runs rather than one per node.
class RulesWriter {
public:
    // Whitespace shrinks to one space, held back until a visible character follows, so none is
    // left at a line's start or end. The flag outlives the call: "a " followed by a bold "b" gives
    // "a b", with the space in the bold run. A non-breaking space is not in the list and stays.
    void text(const char* content, const RulesStyle& style) {
        for (const char* p = content; *p; ++p) {
            const char c = *p;
            if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f') {
                pendingSpace_ = true;
                continue;
            }
            if (pendingSpace_ && !atLineStart()) put(' ', style);
            pendingSpace_ = false;
            put(c, style);
        }
    }
    void lineBreak(const RulesStyle& style) {
        // A break drops the held space but is written even at a line start, so two in a row leave
        // an empty line.
        pendingSpace_ = false;
        put('\n', style);
    }
    // Ends a block: one break unless the text already stands at a line start.
    void block(const RulesStyle& style) {
        pendingSpace_ = false;
        // Two paragraphs "a" and "b" give "a", a break, "b" and a last break that finish trims;
        // the start of the second adds nothing.
        if (!atLineStart()) put('\n', style);
    }
    std::shared_ptr<platform::NSAttributedString> finish();

private:
    bool atLineStart() const { return out_.empty() || out_.back() == '\n'; }
    void put(char c, const RulesStyle& style) {
        if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({utf16_, style});
        out_ += c;
        // UTF-16 units: one per character, two for one past the basic plane.
        const auto byte = static_cast<unsigned char>(c);
        // Of the bytes E2 82 AC only the first counts, giving one unit; F0 9F 98 80 gives two.
        if ((byte & 0xC0) != 0x80) utf16_ += byte >= 0xF0 ? 2 : 1;
    }
    struct Run {
        std::size_t utf16 = 0;
        RulesStyle style;
    };
    std::string out_;
    std::vector<Run> runs_;
    std::size_t utf16_ = 0;
    bool pendingSpace_ = false;
};

// The finished text made from its runs in one go: appending or restyling run
// by run would copy or compare the whole text for every run.
class RulesAttributedText final : public platform::NSMutableAttributedString {
public:
    RulesAttributedText(std::string text, const std::vector<std::pair<std::size_t, platform::NSTextAttributes>>& runs) {
        text_ = std::move(text);
        for (const auto& [length, attributes] : runs) {
            if (length == 0) continue;
            runs_.push_back({length, attributes});
            length_ += length;
        }
    }
};

std::shared_ptr<platform::NSAttributedString> RulesWriter::finish() {
    std::size_t total = utf16_;
    while (!out_.empty() && out_.back() == '\n') {
        out_.pop_back();
        --total;
    }
    const platform::UIColorPtr colour = Keelbase::ThemeLabel::colorMedium();
    std::vector<std::pair<std::size_t, platform::NSTextAttributes>> runs;
    runs.reserve(runs_.size());
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        // Trimming can leave a run with no text: "a" followed by a bold break has starts 0 and 1
        // and a total of 1 after the trim, so the bold run gets length 0 and is dropped.
        const std::size_t start = std::min(runs_[i].utf16, total);
        const std::size_t end = i + 1 < runs_.size() ? std::min(runs_[i + 1].utf16, total) : total;
        const RulesStyle& style = runs_[i].style;
        platform::NSTextAttributes attributes;
        attributes.font = style.bold ? Keelbase::ThemeFont::BodyBold() : Keelbase::ThemeFont::BodyRegular();
        attributes.foregroundColor = colour;
        if (style.underline) attributes.underlineStyle = platform::NSUnderlineStyleSingle;
        // Italics show as wider letter spacing, not as a slanted font.
        if (style.italic) attributes.kern = 0.2;
        runs.emplace_back(end - start, std::move(attributes));
    }
    return std::make_shared<RulesAttributedText>(std::move(out_), runs);
}

// libxml2's HTML parser lower-cases tag names, so an exact match on lower case is enough.
bool rulesNodeNamed(const xmlNode* node, const char* name) {
    return node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool rulesNodeSkipped(const xmlNode* node) {
    for (const char* name : {"script", "style", "head", "title", "img", "iframe", "frame", "object", "embed",
                             "link", "meta", "svg", "video", "audio", "noscript", "template"})
        if (rulesNodeNamed(node, name)) return true;
    return false;
}

bool rulesNodeIsBlock(const xmlNode* node) {
    for (const char* name : {"p", "div", "li", "ul", "ol", "tr", "table", "h1", "h2", "h3", "h4", "h5", "h6",
                             "blockquote", "section", "article", "header", "footer", "dd", "dt"})
        if (rulesNodeNamed(node, name)) return true;
    return false;
}

// Visits node and its following siblings; only going down to children adds to depth. The style is
// passed by value, so bold set for one element ends with it.
void walkRules(const xmlNode* node, RulesStyle style, RulesWriter& writer, int depth) {
    // Deeply nested markup is cut rather than recursed without end.
    if (depth > 64) return;
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) writer.text(reinterpret_cast<const char*>(child->content), style);
            continue;
        }
        if (child->type != XML_ELEMENT_NODE || rulesNodeSkipped(child)) continue;
        if (rulesNodeNamed(child, "br")) {
            writer.lineBreak(style);
            continue;
        }
        RulesStyle inner = style;
        // The digit and end tests make h1 to h6 bold and leave out a name such as hr.
        if (rulesNodeNamed(child, "b") || rulesNodeNamed(child, "strong") || (child->name && child->name[0] == 'h' &&
                                                             child->name[1] >= '1' && child->name[1] <= '6' &&
                                                             child->name[2] == 0))
            inner.bold = true;
        if (rulesNodeNamed(child, "i") || rulesNodeNamed(child, "em")) inner.italic = true;
        if (rulesNodeNamed(child, "u")) inner.underline = true;
        const bool block = rulesNodeIsBlock(child);
        // The breaks around a block take the outer style, so a heading's bold does not spread to
        // them.
        if (block) writer.block(style);
        walkRules(child->children, inner, writer, depth + 1);
        if (block) writer.block(style);
    }
}

}  // namespace

std::shared_ptr<platform::NSAttributedString> EXPosRulesText::attributedRulesText(std::string_view html) {
    // The cap also keeps the size within the int that htmlReadMemory takes.
    if (html.empty() || html.size() > kMaxBytes) return platform::NSAttributedString::create("");
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOBLANKS;
    htmlDocPtr document =
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
    if (!document) return platform::NSAttributedString::create("");
    RulesWriter writer;
    if (const xmlNode* root = xmlDocGetRootElement(document)) walkRules(root, {}, writer, 0);
    // The writer holds its own copy of the text, so the document can go before finish.
    xmlFreeDoc(document);
    return writer.finish();
}

}  // namespace Tradehall
