/*
 * Reads and edits the attributes of styled text through free functions. Reads go through one
 * bounds-checked lookup, so a position outside the text gives an empty result or a default
 * paragraph style. Edits of one attribute meet in ex_addAttribute, which sets a value of the
 * fitting type and otherwise removes the attribute. Edits of a single paragraph setting go run by
 * run through ex_setParagraphStyle, which keeps each run's other paragraph settings. An absent
 * range means the whole text, and the editing functions return the text they were given so that
 * calls can be chained.
 */
#include "keelbase/foundation/NSAttributedStringEx.hpp"

#include "platform/ui/UILabel.hpp"

namespace Keelbase {

// Attributed text wins and is returned as it is, without the label's font or colour applied to it.
// Plain text is built from those two, and a label with neither gives null.
std::shared_ptr<platform::NSAttributedString> ex_NSAttributedString(const platform::UILabel& label) {
    if (auto attributed = label.attributedText()) return attributed;
    if (label.text().empty()) return nullptr;
    return ex_toNSAttributedString(label.text(), label.font(), label.textColor());
}


namespace {

using platform::NSAttributedStringKey;
using platform::NSParagraphStyle;
using platform::NSRange;
using platform::NSTextAttributes;

// An explicit range passes through unchanged; nothing here trims it to the length of the text.
NSRange rangeOr(const platform::NSAttributedString& text, OptionalRange range) {
    return range ? *range : ex_rangeOfAll(text);
}

// One attribute set to the value, when the value has the attribute's type.
std::optional<NSTextAttributes> single(NSAttributedStringKey name, const AttributeValue& value) {
    NSTextAttributes a;
    // get_if gives null for every type but the one held, so at most one of these pointers is set,
    // and each case below tests the one it needs.
    auto font = std::get_if<platform::UIFontPtr>(&value);
    auto color = std::get_if<platform::UIColorPtr>(&value);
    auto number = std::get_if<platform::CGFloat>(&value);
    auto integer = std::get_if<int>(&value);
    auto style = std::get_if<NSParagraphStyle>(&value);
    auto text = std::get_if<std::string>(&value);
    switch (name) {
        case NSAttributedStringKey::font:
            // The value may hold the font type and still be a null pointer; both checks are needed
            // before it counts as a font.
            if (!font || !*font) return std::nullopt;
            a.font = *font;
            break;
        case NSAttributedStringKey::foregroundColor:
        case NSAttributedStringKey::backgroundColor:
        case NSAttributedStringKey::underlineColor:
        case NSAttributedStringKey::strikethroughColor:
            if (!color || !*color) return std::nullopt;
            // Only the named slot is filled. The others stay unset, so adding the result to a text
            // leaves its other colours alone.
            if (name == NSAttributedStringKey::foregroundColor) a.foregroundColor = *color;
            if (name == NSAttributedStringKey::backgroundColor) a.backgroundColor = *color;
            if (name == NSAttributedStringKey::underlineColor) a.underlineColor = *color;
            if (name == NSAttributedStringKey::strikethroughColor) a.strikethroughColor = *color;
            break;
        case NSAttributedStringKey::kern:
        case NSAttributedStringKey::baselineOffset:
            // No conversion between number types: a value holding the int 2 is refused for kern,
            // and ex_addAttribute then removes the kern. The line styles below are the reverse and
            // take only an int.
            if (!number) return std::nullopt;
            (name == NSAttributedStringKey::kern ? a.kern : a.baselineOffset) = *number;
            break;
        case NSAttributedStringKey::paragraphStyle:
            if (!style) return std::nullopt;
            a.paragraphStyle = *style;
            break;
        case NSAttributedStringKey::underlineStyle:
        case NSAttributedStringKey::strikethroughStyle:
            if (!integer) return std::nullopt;
            (name == NSAttributedStringKey::underlineStyle ? a.underlineStyle : a.strikethroughStyle) = *integer;
            break;
        case NSAttributedStringKey::link:
            if (!text) return std::nullopt;
            a.link = *text;
            break;
    }
    return a;
}

// The pointer to member lets the line and spacing setters share one edit. A run that already has
// the value is reported as unchanged and is not written; this includes a run with no paragraph
// style when the value equals the default one.
template <class Member>
MutableText& setMeasure(MutableText& text, Member member, platform::CGFloat value, OptionalRange range) {
    return ex_setParagraphStyle(text, range, [&](NSParagraphStyle& style) {
        if (style.*member == value) return false;
        style.*member = value;
        return true;
    });
}

}  // namespace

std::shared_ptr<platform::NSAttributedString> ex_toNSAttributedString(std::string_view text,
                                                                      const platform::UIFontPtr& font,
                                                                      const platform::UIColorPtr& textColor) {
    // A null font or colour is passed on as null, which the readers below report as an absent
    // attribute.
    NSTextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = textColor;
    return ex_toNSAttributedString(text, attributes);
}

std::shared_ptr<platform::NSAttributedString> ex_toNSAttributedString(std::string_view text,
                                                                      const NSTextAttributes& attributes) {
    return platform::NSAttributedString::create(text, attributes);
}

std::optional<NSTextAttributes> ex_attributes(const platform::NSAttributedString& text, std::size_t at) {
    // With length 5, positions 0 to 4 are valid. An empty text has none, so even 0 gives nullopt.
    if (at >= text.length()) return std::nullopt;
    return text.attributesAtIndex(at);
}

// The reading counterpart of single(): the name selects the slot, and an unset slot gives nullopt.
std::optional<AttributeValue> ex_attribute(const platform::NSAttributedString& text, NSAttributedStringKey name,
                                           std::size_t at) {
    auto attributes = ex_attributes(text, at);
    if (!attributes) return std::nullopt;
    const auto& a = *attributes;
    auto color = [](const platform::UIColorPtr& c) -> std::optional<AttributeValue> {
        // Without this test a null colour would come back as a filled optional holding a null
        // pointer, and look present to the caller.
        if (!c) return std::nullopt;
        return c;
    };
    switch (name) {
        case NSAttributedStringKey::font:
            if (!a.font) return std::nullopt;
            return a.font;
        case NSAttributedStringKey::foregroundColor:
            return color(a.foregroundColor);
        case NSAttributedStringKey::backgroundColor:
            return color(a.backgroundColor);
        case NSAttributedStringKey::underlineColor:
            return color(a.underlineColor);
        case NSAttributedStringKey::strikethroughColor:
            return color(a.strikethroughColor);
        case NSAttributedStringKey::kern:
            // Presence is tested, not the number: a kern of 0 is returned as 0 and stays distinct
            // from no kern.
            if (!a.kern) return std::nullopt;
            return *a.kern;
        case NSAttributedStringKey::baselineOffset:
            if (!a.baselineOffset) return std::nullopt;
            return *a.baselineOffset;
        case NSAttributedStringKey::paragraphStyle:
            if (!a.paragraphStyle) return std::nullopt;
            return *a.paragraphStyle;
        case NSAttributedStringKey::underlineStyle:
            if (!a.underlineStyle) return std::nullopt;
            return *a.underlineStyle;
        case NSAttributedStringKey::strikethroughStyle:
            if (!a.strikethroughStyle) return std::nullopt;
            return *a.strikethroughStyle;
        case NSAttributedStringKey::link:
            if (!a.link) return std::nullopt;
            return *a.link;
    }
    return std::nullopt;
}

NSRange ex_rangeOfAll(const platform::NSAttributedString& text) {
    return {0, text.length()};
}

// Looks at one position, not the whole text: where fonts are mixed, the answer is the font there.
// The other getters that take only a text work the same way.
platform::UIFontPtr ex_font(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a ? a->font : nullptr;
}

platform::UIColorPtr ex_textColor(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a ? a->foregroundColor : nullptr;
}

platform::UIColorPtr ex_backgroundColor(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a ? a->backgroundColor : nullptr;
}

std::optional<platform::CGFloat> ex_kern(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a ? a->kern : std::nullopt;
}

std::optional<platform::CGFloat> ex_baselineOffset(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a ? a->baselineOffset : std::nullopt;
}

// A missing style and a default one look the same here; ex_attribute tells them apart. The
// alignment, line height and spacing getters below inherit this.
NSParagraphStyle ex_paragraphStyle(const platform::NSAttributedString& text) {
    auto a = ex_attributes(text);
    return a && a->paragraphStyle ? *a->paragraphStyle : NSParagraphStyle{};
}

platform::NSTextAlignment ex_alignment(const platform::NSAttributedString& text) {
    return ex_paragraphStyle(text).alignment;
}

platform::CGFloat ex_minimumLineHeight(const platform::NSAttributedString& text) {
    return ex_paragraphStyle(text).minimumLineHeight;
}

platform::CGFloat ex_maximumLineHeight(const platform::NSAttributedString& text) {
    return ex_paragraphStyle(text).maximumLineHeight;
}

platform::CGFloat ex_lineSpacing(const platform::NSAttributedString& text) {
    return ex_paragraphStyle(text).lineSpacing;
}

platform::CGFloat ex_paragraphSpacing(const platform::NSAttributedString& text) {
    return ex_paragraphStyle(text).paragraphSpacing;
}

// The copy is a separate object, so edits to it do not reach `text`.
std::shared_ptr<platform::NSMutableAttributedString> ex_mutableCopy(const platform::NSAttributedString& text) {
    return std::make_shared<platform::NSMutableAttributedString>(text);
}

MutableText& append(MutableText& text, std::string_view string, const NSTextAttributes& attributes) {
    // The new piece carries exactly the given attributes and takes none over from the text before
    // it.
    text.appendAttributedString(platform::NSAttributedString(string, attributes));
    return text;
}

MutableText& ex_set(MutableText& text, const std::optional<NSTextAttributes>& attributes, OptionalRange range) {
    // Replaces the full attribute set of the range, where ex_addAttribute touches one name.
    // Setting only a font on red text also drops the red, and nullopt clears everything.
    text.setAttributes(attributes.value_or(NSTextAttributes{}), rangeOr(text, range));
    return text;
}

MutableText& ex_addAttribute(MutableText& text, NSAttributedStringKey name, const std::optional<AttributeValue>& value,
                             OptionalRange range) {
    auto r = rangeOr(text, range);
    // No value and a value of the wrong type both end as nullopt, so both remove the attribute: an
    // int given for a link takes the existing link away.
    auto attributes = value ? single(name, *value) : std::nullopt;
    if (attributes) {
        text.addAttributes(*attributes, r);
    } else {
        text.removeAttribute(name, r);
    }
    return text;
}

MutableText& ex_font(MutableText& text, const platform::UIFontPtr& font, OptionalRange range) {
    // A null font means removal, not "leave as it is"; the two colour setters below follow the
    // same rule.
    return ex_addAttribute(text, NSAttributedStringKey::font, font ? std::optional<AttributeValue>(font) : std::nullopt,
                           range);
}

MutableText& ex_textColor(MutableText& text, const platform::UIColorPtr& color, OptionalRange range) {
    return ex_addAttribute(text, NSAttributedStringKey::foregroundColor,
                           color ? std::optional<AttributeValue>(color) : std::nullopt, range);
}

MutableText& ex_backgroundColor(MutableText& text, const platform::UIColorPtr& color, OptionalRange range) {
    return ex_addAttribute(text, NSAttributedStringKey::backgroundColor,
                           color ? std::optional<AttributeValue>(color) : std::nullopt, range);
}

MutableText& ex_kern(MutableText& text, std::optional<platform::CGFloat> kern, OptionalRange range) {
    // nullopt removes the kern, while 0 is stored as an explicit value. The baseline offset
    // behaves likewise.
    return ex_addAttribute(text, NSAttributedStringKey::kern,
                           kern ? std::optional<AttributeValue>(*kern) : std::nullopt, range);
}

MutableText& ex_baselineOffset(MutableText& text, std::optional<platform::CGFloat> offset, OptionalRange range) {
    return ex_addAttribute(text, NSAttributedStringKey::baselineOffset,
                           offset ? std::optional<AttributeValue>(*offset) : std::nullopt, range);
}

MutableText& ex_paragraphStyle(MutableText& text, const std::optional<NSParagraphStyle>& style, OptionalRange range) {
    // The style is replaced as a whole: a setting the caller left at its default overwrites the
    // run's own. To change one setting and keep the rest, use ex_setParagraphStyle or the setters
    // built on it.
    return ex_addAttribute(text, NSAttributedStringKey::paragraphStyle,
                           style ? std::optional<AttributeValue>(*style) : std::nullopt, range);
}

// `set` gets a copy of each run's style and must return true for its change to be kept. For
// example, take a run {0, 3} with minimum line height 20 and a run {3, 2} with line spacing 2, and
// set line spacing 2: the first is written with both 20 and 2, the second returns false and is
// skipped.
MutableText& ex_setParagraphStyle(MutableText& text, OptionalRange range,
                                  const std::function<bool(NSParagraphStyle&)>& set) {
    // Collected first: writing while enumerating would reshape the runs being visited.
    std::vector<std::pair<NSRange, NSParagraphStyle>> changes;
    text.enumerateAttributes(rangeOr(text, range), [&](const NSTextAttributes& attributes, NSRange run) {
        // A run without a style starts from the default one, so `set` has something to edit.
        auto style = attributes.paragraphStyle.value_or(NSParagraphStyle{});
        if (set(style)) changes.emplace_back(run, style);
    });
    // Attribute edits do not change the text's length, so the collected ranges still fit. Only the
    // paragraph style is filled in, which leaves font, colour and the rest of each run in place.
    for (const auto& [run, style] : changes) {
        NSTextAttributes a;
        a.paragraphStyle = style;
        text.addAttributes(a, run);
    }
    return text;
}

MutableText& ex_alignment(MutableText& text, platform::NSTextAlignment alignment, OptionalRange range) {
    return ex_setParagraphStyle(text, range, [&](NSParagraphStyle& style) {
        if (style.alignment == alignment) return false;
        style.alignment = alignment;
        return true;
    });
}

MutableText& ex_minimumLineHeight(MutableText& text, platform::CGFloat value, OptionalRange range) {
    return setMeasure(text, &NSParagraphStyle::minimumLineHeight, value, range);
}

MutableText& ex_maximumLineHeight(MutableText& text, platform::CGFloat value, OptionalRange range) {
    return setMeasure(text, &NSParagraphStyle::maximumLineHeight, value, range);
}

MutableText& ex_lineSpacing(MutableText& text, platform::CGFloat value, OptionalRange range) {
    return setMeasure(text, &NSParagraphStyle::lineSpacing, value, range);
}

MutableText& ex_paragraphSpacing(MutableText& text, platform::CGFloat value, OptionalRange range) {
    return setMeasure(text, &NSParagraphStyle::paragraphSpacing, value, range);
}

MutableText& ex_lineHeight(MutableText& text, platform::CGFloat value, OptionalRange range) {
    return ex_setParagraphStyle(text, range, [&](NSParagraphStyle& style) {
        // Both bounds must match before a run is skipped: with minimum 20 and maximum 0, a value
        // of 20 still has to write the maximum. Equal bounds give lines one fixed height.
        if (style.minimumLineHeight == value && style.maximumLineHeight == value) return false;
        style.minimumLineHeight = value;
        style.maximumLineHeight = value;
        return true;
    });
}

}  // namespace Keelbase
