/*
 * Keeps two forms of the styled text: the caller's own in `source_`, and a copy with alignment
 * filled in that goes to `UILabel` and is read back for hit-testing. A tap runs from the
 * recognizer, added when the label first moves to a superview, into `tapAtPoint`, which asks
 * `characterIndexAtPoint` for the character and runs the action of the highlight found there. A
 * new alignment rebuilds the copy from `source_`; plain text clears it.
 */
#include "keelbase/ui/lists/EXRichTextLabel.hpp"

#include <algorithm>

#include "keelbase/foundation/TextMeasure.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Keelbase {

using platform::CGPoint;
using platform::NSAttributedString;
using platform::NSMutableAttributedString;
using platform::NSTextAttributes;

std::shared_ptr<EXRichTextLabel> EXRichTextLabel::create(const platform::CGRect& frame) {
    return std::make_shared<EXRichTextLabel>(frame);
}

EXRichTextLabel::EXRichTextLabel(const platform::CGRect& frame) : UILabel(frame) {}

void EXRichTextLabel::didMoveToSuperview() {
    UILabel::didMoveToSuperview();
    // Recognizers need the label's shared owner, which the constructor lacks.
    if (tapInstalled_) return;
    // This method runs again at each move between superviews; without the flag every move would
    // add a recognizer, and one tap would run its action several times.
    tapInstalled_ = true;
    // The label holds the recognizer and the recognizer holds this block, so a shared pointer here
    // would keep the label alive for good.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& tap) {
        auto self = std::static_pointer_cast<EXRichTextLabel>(weak.lock());
        if (self && tap.state() == platform::UIGestureRecognizer::State::ended)
            self->tapAtPoint(tap.locationInView(self.get()));
    }));
}

void EXRichTextLabel::setText(std::string text) {
    // Without this, a later change of alignment would bring the old styled text back over the
    // plain one.
    source_.reset();
    UILabel::setText(std::move(text));
}

void EXRichTextLabel::setTextAlignment(platform::NSTextAlignment alignment) {
    UILabel::setTextAlignment(alignment);
    // Starts from the caller's text, not the aligned copy: in the copy the filled paragraphs are
    // no longer `natural`, so after a change to centre, a later change to right would skip them.
    if (source_) setAttributedText(source_);
}

void EXRichTextLabel::setAttributedText(std::shared_ptr<NSAttributedString> text) {
    source_ = text;
    if (!text) {
        UILabel::setAttributedText(nullptr);
        return;
    }
    // Paragraphs without an alignment of their own take the label's.
    auto aligned = std::make_shared<NSMutableAttributedString>(*text);
    std::vector<std::pair<platform::NSRange, platform::NSParagraphStyle>> fills;
    text->enumerateAttributes({0, text->length()}, [&](const NSTextAttributes& attributes, platform::NSRange range) {
        // A run without a paragraph style counts as `natural` and is filled too. One that has a
        // style is copied whole, so only its alignment changes.
        platform::NSParagraphStyle style = attributes.paragraphStyle.value_or(platform::NSParagraphStyle{});
        if (style.alignment != platform::NSTextAlignment::natural) return;
        style.alignment = textAlignment();
        fills.push_back({range, style});
    });
    for (const auto& [range, style] : fills) {
        NSTextAttributes paragraph;
        paragraph.paragraphStyle = style;
        aligned->addAttributes(paragraph, range);
    }
    UILabel::setAttributedText(aligned);
    // A label takes no touches of its own: one with a tappable range must,
    // or its recognizer never sees the finger.
    bool tappable = false;
    // Looks for at least one highlight that has an action; a highlight without one doesn't make
    // the label take touches.
    text->enumerateAttributes({0, text->length()}, [&](const NSTextAttributes& attributes, platform::NSRange) {
        auto it = attributes.custom.find(EXTextHighlight::attributeName);
        if (it == attributes.custom.end()) return;
        const auto highlight = std::static_pointer_cast<EXTextHighlight>(it->second);
        tappable = tappable || (highlight && highlight->tapAction);
    });
    // Interaction is only switched on here, so a later text without highlights leaves the setting
    // as it is.
    if (tappable) setUserInteractionEnabled(true);
}

// Gives runs without a font the label's own, so that the layout measures the same glyph widths as
// the label draws. Alignment is already in `attributedText()`, and no characters are added or
// removed, so an index into the result also fits that text.
std::shared_ptr<NSAttributedString> EXRichTextLabel::drawnText() const {
    auto text = attributedText();
    if (!text) return nullptr;
    auto filled = std::make_shared<NSMutableAttributedString>(*text);
    std::vector<std::pair<platform::NSRange, NSTextAttributes>> fills;
    text->enumerateAttributes({0, text->length()}, [&](const NSTextAttributes& attributes, platform::NSRange range) {
        NSTextAttributes missing;
        if (!attributes.font) missing.font = font();
        if (!missing.empty()) fills.push_back({range, missing});
    });
    for (const auto& [range, attributes] : fills) filled->addAttributes(attributes, range);
    return filled;
}

std::optional<std::size_t> EXRichTextLabel::characterIndexAtPoint(CGPoint point) const {
    auto text = drawnText();
    if (!text || text->length() == 0) return std::nullopt;
    // The same layout the label draws: its width, lines and break mode, centred vertically.
    const platform::CGRect b = bounds();
    platform::NSTextLayout::Options options;
    options.width = b.size.width;
    options.maximumNumberOfLines = numberOfLines();
    options.maximumHeight = b.size.height;
    options.lineBreakMode = lineBreakMode();
    platform::NSTextLayout layout(*text, options);
    // In bounds 100 high, text 40 high starts at 30, so a tap at y 50 is looked up at 20 in the
    // layout. Text taller than the bounds gives 0 rather than a negative start.
    const platform::CGFloat top =
        b.origin.y + std::max<platform::CGFloat>(0, (b.size.height - layout.size().height) / 2);
    return layout.characterIndexAtPoint({point.x - b.origin.x, point.y - top});
}

bool EXRichTextLabel::tapAtPoint(CGPoint point) {
    const auto index = characterIndexAtPoint(point);
    auto text = attributedText();
    if (!index || !text) return false;
    auto highlight = EXTextHighlight::at(*text, *index);
    if (!highlight || !highlight->tapAction) return false;
    platform::NSRange range{};
    // Only `range` is wanted from this call: the run of equal attributes around the index. A
    // highlight whose font changes midway therefore hands its action the tapped part, not the
    // whole.
    text->attributesAtIndex(*index, &range);
    highlight->tapAction(shared_from_this(), *text, range, bounds());
    return true;
}

}  // namespace Keelbase
