/*
 * Lays out texts as tag buttons from left to right in rows and passes the index of a tapped one to
 * a callback. Placing the buttons and calculating the height are separate loops that share the
 * width function and the same wrap test, so a caller can reserve the height before any button
 * exists. A change to the wrapping or spacing in one loop has to be made in the other, or the
 * reserved height no longer matches the rows.
 */
#include "keelbase/ui/misc/EKTagView.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace Keelbase {

using platform::CGFloat;

namespace {

platform::UIFontPtr tagFont() {
    return UIFontEx::fontWith(14, platform::UIFontWeight::medium);
}

CGFloat defaultMaxWidth() {
    return Device_W() - 32;
}

// The tag's width in the row calculation: its text plus the insets, at most the limit.
CGFloat tagWidth(const std::string& text, CGFloat limit) {
    // The unlimited width keeps the text from wrapping, so this is its natural width on one line.
    const CGFloat measured = textSizeWithFont(text, tagFont(), std::numeric_limits<CGFloat>::max(),
                                              platform::NSStringDrawingUsesLineFragmentOrigin)
                                 .width;
    // Because of the cap, an overlong text is exactly as wide as the limit and starts no empty row
    // when it comes first.
    return std::min(measured + 2 * EKTagView::tagInset, limit);
}

}  // namespace

std::shared_ptr<EKTagView> EKTagView::create(const platform::CGRect& frame) {
    return std::make_shared<EKTagView>(frame);
}

EKTagView::EKTagView(const platform::CGRect& frame) : UIView(frame), maxWidth(defaultMaxWidth()) {
    setBackgroundColor(themeColor(view_bg_key));
}

void EKTagView::bindingTags(const std::vector<std::string>& tags) {
    // With a limit of 343 and widths 100, 120 and 110, the tags start at x = 0 and 108; the third
    // would end at 216 + 8 + 8 + 110 - 6 = 336 or less only if narrower than 108, so it moves to x
    // = 0, y = 30.
    CGFloat x = 0, y = 0;
    const auto font = tagFont();
    // The button is a subview, so a strong capture in its action would make the view own itself.
    // Taking the pointer needs a view already held by a shared pointer.
    std::weak_ptr<EKTagView> weak = std::static_pointer_cast<EKTagView>(shared_from_this());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const CGFloat w = tagWidth(tags[i], maxWidth);
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        Keelbase::setBackgroundColor(*button, themeColor(view_card2_key), platform::UIControlStateNormal);
        button->layer()->setCornerRadius(2);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->onClickTagBtn(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        button->setTag(static_cast<int>(i));
        button->setTitle(tags[i], platform::UIControlStateNormal);
        button->setTitleColor(UIColorEx().named("bText1"), platform::UIControlStateNormal);
        button->titleLabel()->setFont(font);
        button->setContentEdgeInsets({0, tagInset, 0, tagInset});
        addSubview(button);
        // A tag ending exactly at the limit stays in its row.
        if (x + w > maxWidth) {
            x = 0;
            y += rowPitch;
        }
        // Without this, constraints generated from the button's frame would conflict with the ones
        // below.
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        platform::NSLayoutConstraint::activateConstraints({
            button->leftAnchor().constraintEqualToAnchor(leftAnchor(), x),
            button->topAnchor().constraintEqualToAnchor(topAnchor(), y),
            button->heightAnchor().constraintEqualToConstant(tagHeight),
        });
        x += w + tagGap;
    }
}

void EKTagView::onClickTagBtn(platform::UIButton& button) {
    if (onTagIdxCallback) onTagIdxCallback(button.tag());
}

// Counts row breaks only: one row is 22 high, two are 52. An empty list still gives the height of
// one row.
CGFloat EKTagView::heightForTagV(const std::vector<std::string>& tags) {
    const CGFloat limit = defaultMaxWidth();
    CGFloat x = 0;
    int breaks = 0;
    for (const auto& text : tags) {
        const CGFloat w = tagWidth(text, limit);
        if (limit < x + w) {
            ++breaks;
            x = 0;
        }
        x += w + tagGap;
    }
    return tagHeight + rowPitch * breaks;
}

}  // namespace Keelbase
