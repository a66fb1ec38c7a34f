#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class NSTextLayout;

// Read-only text: plain text in the label's font, colour and alignment, or
// attributed text whose runs without a font or colour take the label's.
//
// `numberOfLines` limits the lines (0: no limit; 1 by default); the text
// wraps at the bounds width, or at `preferredMaxLayoutWidth` for the
// intrinsic size. With `adjustsFontSizeToFitWidth` a one-line label shrinks
// its fonts to fit the width, down to `minimumScaleFactor`. Text is centred
// vertically in the bounds.
class UILabel : public UIView {
public:
    static std::shared_ptr<UILabel> create(const CGRect& frame = CGRect{});
    explicit UILabel(const CGRect& frame = CGRect{});
    ~UILabel() override;

    const std::string& text() const;
    // An equal text is not copied: rows set the same texts on every pass.
    void setText(const std::string& text);
    void setText(std::string&& text);
    // The text as attributed text (built from the plain properties when
    // plain text was set); null when there is no text.
    std::shared_ptr<NSAttributedString> attributedText() const;
    void setAttributedText(std::shared_ptr<NSAttributedString> text);

    const std::shared_ptr<UIFont>& font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font);
    const std::shared_ptr<UIColor>& textColor() const { return textColor_; }
    void setTextColor(const std::shared_ptr<UIColor>& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(CGFloat factor);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    const std::shared_ptr<UIColor>& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(std::shared_ptr<UIColor> color);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether the text as last drawn (or as it would draw in the bounds)
    // leaves lines or characters out.
    bool isTextCut() const;
    // The boxes of the ink of the text's lines as drawn, in bounds coordinates.
    std::vector<CGRect> drawnInkRects() const;
    // A label whose text the screen shortens on purpose says so here, with
    // the reason beside the call; the screen audit passes over its cut.
    bool cutIntended() const { return cutIntended_; }
    void setCutIntended(bool intended) { cutIntended_ = intended; }
    // A label that shows a name or a detail as its owner registered it (a
    // bank's, an account holder's, for a transfer to carry exactly) says so;
    // the screen audit reads it in no language.
    bool writtenAsIs() const { return writtenAsIs_; }
    void setWrittenAsIs(bool asIs) { writtenAsIs_ = asIs; }

    // The font scale used to draw in the current bounds (1 unless shrinking).
    CGFloat actualScaleFactor() const;
    // The rect the text takes within `bounds` for at most `lines` lines (0: no limit).
    virtual CGRect textRectForBounds(const CGRect& bounds, int lines) const;
    virtual void drawTextInRect(const CGRect& rect);

    CGSize intrinsicContentSize() const override;
    bool intrinsicHeightFollowsWidth() const override;
    CGSize intrinsicContentSizeAtWidth(CGFloat width) const override;
    CGSize sizeThatFits(CGSize size) const override;
    void draw(const CGRect& rect) override;
    void layoutSubviews() override;

private:
    // The text to lay out, with label defaults filled in and fonts scaled.
    NSAttributedString effectiveText(CGFloat scale) const;
    CGSize measure(CGFloat width, int lines, CGFloat scale) const;
    // The one-line size layouts have placed the label by, when it is known.
    std::optional<CGSize> laidOutOneLineSize() const;
    // The layout of the text as drawn in `rect` now, made once and kept.
    const NSTextLayout& layoutIn(const CGRect& rect) const;
    // Asks for layout only when the size moved from `before` (or is unknown).
    void textDidChange(std::optional<CGSize> before = std::nullopt);
    // The text's look changed but not its size.
    void appearanceDidChange();

    std::string text_;
    std::shared_ptr<NSAttributedString> attributed_;  // set by the caller, or null
    std::shared_ptr<UIFont> font_;
    std::shared_ptr<UIColor> textColor_;
    std::shared_ptr<UIColor> highlightedTextColor_;
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    int numberOfLines_ = 1;
    CGFloat preferredMaxLayoutWidth_ = 0;
    bool adjustsFontSize_ = false;
    CGFloat minimumScaleFactor_ = 0;
    bool highlighted_ = false;
    bool enabled_ = true;
    bool cutIntended_ = false;
    bool writtenAsIs_ = false;
    CGFloat lastLaidOutWidth_ = -1;
    // The last sizes measured: layout asks the same question several times
    // between two changes of the text.
    struct MeasuredSize {
        CGFloat width = -1;
        int lines = 0;
        CGFloat scale = 0;
        CGSize size;
    };
    mutable std::array<MeasuredSize, 3> measured_{};
    mutable std::size_t nextMeasured_ = 0;
    // The layout last drawn, kept while the text and the room it was drawn in
    // stay: laying text out is most of a label's paint.
    struct DrawnLayout {
        std::shared_ptr<const NSTextLayout> layout;
        CGRect rect;
        CGFloat scale = 0;
        UIUserInterfaceStyle style = UIUserInterfaceStyle::unspecified;
    };
    mutable DrawnLayout drawn_;
};

using UILabelPtr = std::shared_ptr<UILabel>;

}  // namespace platform
