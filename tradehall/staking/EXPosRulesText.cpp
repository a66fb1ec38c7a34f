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

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Style&) const = default;
};

// Collects the text and where each style starts, so the attributed text is
// made from a few runs rather than one per node.
class RulesWriter {
public:
    void text(const char* content, const Style& style) {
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
    void lineBreak(const Style& style) {
        pendingSpace_ = false;
        put('\n', style);
    }
    // Ends a block: one break unless the text already stands at a line start.
    void block(const Style& style) {
        pendingSpace_ = false;
        if (!atLineStart()) put('\n', style);
    }
    std::shared_ptr<platform::NSAttributedString> finish() {
        while (!out_.empty() && out_.back() == '\n') out_.pop_back();
        auto result = platform::NSMutableAttributedString::create();
        const platform::UIColorPtr colour = Keelbase::ThemeLabel::colorMedium();
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const std::size_t start = runs_[i].first;
            if (start >= out_.size()) break;
            const std::size_t end = i + 1 < runs_.size() ? std::min(runs_[i + 1].first, out_.size()) : out_.size();
            const Style& style = runs_[i].second;
            platform::NSTextAttributes attributes;
            attributes.font = style.bold ? Keelbase::ThemeFont::BodyBold() : Keelbase::ThemeFont::BodyRegular();
            attributes.foregroundColor = colour;
            if (style.underline) attributes.underlineStyle = platform::NSUnderlineStyleSingle;
            if (style.italic) attributes.kern = 0.2;
            result->appendAttributedString(
                platform::NSAttributedString(std::string_view(out_).substr(start, end - start), attributes));
        }
        return result;
    }

private:
    bool atLineStart() const { return out_.empty() || out_.back() == '\n'; }
    void put(char c, const Style& style) {
        if (runs_.empty() || !(runs_.back().second == style)) runs_.emplace_back(out_.size(), style);
        out_ += c;
    }
    std::string out_;
    std::vector<std::pair<std::size_t, Style>> runs_;
    bool pendingSpace_ = false;
};

bool named(const xmlNode* node, const char* name) {
    return node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool skipped(const xmlNode* node) {
    for (const char* name : {"script", "style", "head", "title", "img", "iframe", "frame", "object", "embed",
                             "link", "meta", "svg", "video", "audio", "noscript", "template"})
        if (named(node, name)) return true;
    return false;
}

bool isBlock(const xmlNode* node) {
    for (const char* name : {"p", "div", "li", "ul", "ol", "tr", "table", "h1", "h2", "h3", "h4", "h5", "h6",
                             "blockquote", "section", "article", "header", "footer", "dd", "dt"})
        if (named(node, name)) return true;
    return false;
}

void walk(const xmlNode* node, Style style, RulesWriter& writer, int depth) {
    // Deeply nested markup is cut rather than recursed without end.
    if (depth > 64) return;
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) writer.text(reinterpret_cast<const char*>(child->content), style);
            continue;
        }
        if (child->type != XML_ELEMENT_NODE || skipped(child)) continue;
        if (named(child, "br")) {
            writer.lineBreak(style);
            continue;
        }
        Style inner = style;
        if (named(child, "b") || named(child, "strong") || (child->name && child->name[0] == 'h' &&
                                                             child->name[1] >= '1' && child->name[1] <= '6' &&
                                                             child->name[2] == 0))
            inner.bold = true;
        if (named(child, "i") || named(child, "em")) inner.italic = true;
        if (named(child, "u")) inner.underline = true;
        const bool block = isBlock(child);
        if (block) writer.block(style);
        walk(child->children, inner, writer, depth + 1);
        if (block) writer.block(style);
    }
}

}  // namespace

std::shared_ptr<platform::NSAttributedString> EXPosRulesText::attributedRulesText(std::string_view html) {
    if (html.empty() || html.size() > kMaxBytes) return platform::NSAttributedString::create("");
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOBLANKS;
    htmlDocPtr document =
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
    if (!document) return platform::NSAttributedString::create("");
    RulesWriter writer;
    if (const xmlNode* root = xmlDocGetRootElement(document)) walk(root, {}, writer, 0);
    xmlFreeDoc(document);
    return writer.finish();
}

}  // namespace Tradehall
