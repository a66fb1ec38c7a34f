/*
 * Draws a banner image and, under it, a row of three steps with an arrow between neighbours. The
 * constructor runs build(), which adds steps and arrows to the container in display order and then
 * lays everything out once, so the container has a usable frame as soon as the view exists. Layout
 * walks the container's children from left to right and tells steps from arrows by their type.
 * Step width comes from the main screen, while banner width and centring come from the view's own
 * bounds.
 */
#include "tradehall/rewards/referral/EXContractAgentHeader.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kStepIcon = 36;
constexpr platform::CGFloat kStepGap = 12;

}  // namespace

std::shared_ptr<EXContractAgentStepItem> EXContractAgentStepItem::create() {
    return std::make_shared<EXContractAgentStepItem>();
}

EXContractAgentStepItem::EXContractAgentStepItem() {
    stepIcon = platform::UIImageView::create();
    stepLabel = platform::UILabel::create();
    stepLabel->setNumberOfLines(4);
    stepLabel->setTextAlignment(platform::NSTextAlignment::center);
    stepLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    stepLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    addSubview(stepIcon);
    addSubview(stepLabel);
}

// Measures the label with its current text, so the text must be set before this is asked. The
// 10000 leaves the height open, and the label's limit of four lines caps the result.
platform::CGFloat EXContractAgentStepItem::heightFor(platform::CGFloat width) const {
    return kStepIcon + kStepGap + stepLabel->sizeThatFits({width, 10000}).height;
}

void EXContractAgentStepItem::layoutSubviews() {
    platform::UIControl::layoutSubviews();
    const auto size = bounds().size;
    stepIcon->setFrame({(size.width - kStepIcon) / 2, 0, kStepIcon, kStepIcon});
    const auto top = kStepIcon + kStepGap;
    // An item shorter than icon plus gap, 48 points, would otherwise give the label a negative
    // height.
    stepLabel->setFrame({0, top, size.width, std::max<platform::CGFloat>(0, size.height - top)});
}

std::shared_ptr<EXContractAgentStepFlexible> EXContractAgentStepFlexible::create() {
    return std::make_shared<EXContractAgentStepFlexible>();
}

EXContractAgentStepFlexible::EXContractAgentStepFlexible() {
    arrowIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("arrow"));
    addSubview(arrowIcon);
}

void EXContractAgentStepFlexible::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The arrow spans 12 to 24 from the top, so its middle is at 18, half of the 36 point icon.
    arrowIcon->setFrame({(bounds().size.width - 32) / 2, 12, 32, 12});
}

std::shared_ptr<EXContractAgentHeader> EXContractAgentHeader::create(const platform::CGRect& frame) {
    return std::make_shared<EXContractAgentHeader>(frame);
}

EXContractAgentHeader::EXContractAgentHeader(const platform::CGRect& frame) : platform::UIView(frame) {
    build();
}

// On a 394 point screen this gives (394 - 30 - 64) / 3 = 100, so three steps and two arrows fill
// 364 points.
platform::CGFloat EXContractAgentHeader::stepWidth(platform::CGFloat screenWidth) {
    return (screenWidth - 30 - 2 * kArrowWidth) / 3;
}

std::shared_ptr<platform::UIImage> EXContractAgentHeader::localBanner() {
    return Keelbase::UIImageTheme::themeImageNamed(LanguageTools::isHan() ? "contract_agnet_banner"
                                                                          : "contract_agnet_banner_english");
}

void EXContractAgentHeader::build() {
    headerBg = platform::UIImageView::create(localBanner());
    headerBg->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // An aspect-fill image can be larger than its view; without clipping it would draw over the
    // steps below.
    headerBg->setClipsToBounds(true);
    container = platform::UIView::create();
    addSubview(headerBg);
    addSubview(container);
    const char* icons[] = {"icon1", "icon2", "icon3"};
    const char* texts[] = {"send_invitation", "invitee_complete_registration_transaction",
                           "receive_corresponding_ratio_commission"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) container->addSubview(EXContractAgentStepFlexible::create());
        auto step = EXContractAgentStepItem::create();
        step->stepIcon->setImage(svgIconImage(icons[i], false));
        // Line spacing has to travel in an attributed string, and heightFor() then measures the
        // text with it.
        step->stepLabel->setAttributedText(Keelbase::lineSpacingString(
            Keelbase::localized(texts[i]), Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite(),
            3, platform::NSTextAlignment::center));
        container->addSubview(step);
    }
    // Sets the frames at once, so a caller can read the container's frame without waiting for a
    // layout pass.
    layoutSubviews();
}

void EXContractAgentHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    headerBg->setFrame({0, 0, width, kBannerHeight});
    const auto step = stepWidth(platform::UIScreen::mainScreen().bounds().size.width);
    // The third step's height is the row's.
    platform::CGFloat rowHeight = 0;
    for (const auto& part : container->subviews())
        if (auto item = std::dynamic_pointer_cast<EXContractAgentStepItem>(part))
            rowHeight = item->heightFor(step);
    platform::CGFloat x = 0;
    for (const auto& part : container->subviews()) {
        // Whatever is not a step gets the arrow's width, so another kind of child in the container
        // would also take 32 points.
        const bool isStep = std::dynamic_pointer_cast<EXContractAgentStepItem>(part) != nullptr;
        const auto w = isStep ? step : kArrowWidth;
        part->setFrame({x, 0, w, rowHeight});
        // The row is placed inside this pass; its parts lay out their own now.
        part->setNeedsLayout();
        part->layoutIfNeeded();
        x += w;
    }
    // x now holds the full row width. With a view as wide as a 394 point screen, (394 - 364) / 2
    // leaves 15 points at each side.
    container->setFrame({(width - x) / 2, kBannerHeight, x, rowHeight});
}

}  // namespace Tradehall
