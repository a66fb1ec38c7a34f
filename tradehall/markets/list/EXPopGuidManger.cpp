/*
 * Shows a queue of explanation bubbles one after another in a single reused popover. showGuide
 * measures the front item, builds its content view and points the popover at the item's source
 * view; dismissing it removes that item and calls showGuide again until the queue is empty. The
 * item stays at the front while its bubble is up, so guideItems and isShowing have to change
 * together. The content view measures its texts with the same helper for its size and for its
 * label frames, which keeps the two in step.
 */
#include "tradehall/markets/list/EXPopGuidManger.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// Text is measured against the screen width, so a long text wraps and grows in height instead of
// running on in one line.
platform::CGSize guideTextSize(const std::string& text, const platform::UIFontPtr& font) {
    return Keelbase::textSizeWithFont(text, font, EXAppUIDefines::screenWidth(),
                                      platform::NSStringDrawingUsesLineFragmentOrigin);
}

}  // namespace

platform::UIColorPtr PopGuideItem::defaultTextColor() {
    return Keelbase::themeColor("text4");
}

platform::UIFontPtr PopGuideItem::defaultTitleFont() {
    return Keelbase::ThemeFont::BodyBold();
}

platform::UIFontPtr PopGuideItem::defaultSubtitleFont() {
    return Keelbase::ThemeFont::SecondaryBold();
}

EXPopGuidItemView::EXPopGuidItemView(const platform::CGRect& frame) : platform::UIView(frame) {
    titleLabel_ = platform::UILabel::create();
    titleLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel_->setTextAlignment(platform::NSTextAlignment::center);
    // Zero means no line limit, so the title can wrap the way guideTextSize measured it.
    titleLabel_->setNumberOfLines(0);
    subTitleLabel_ = platform::UILabel::create();
    subTitleLabel_->setFont(Keelbase::ThemeFont::SecondaryBold());
    subTitleLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
    subTitleLabel_->setTextAlignment(platform::NSTextAlignment::right);
}

std::shared_ptr<EXPopGuidItemView> EXPopGuidItemView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXPopGuidItemView>(frame);
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->titleLabel_);
    view->addSubview(view->subTitleLabel_);
    return view;
}

// The width comes from the title and the height from both texts. A title of 100 by 20 with a
// subtitle 14 high gives 100 + 32 = 132 wide and 20 + 8 + 24 + 14 = 66 high; without the subtitle
// the height is 52, as the spacing is counted either way.
platform::CGSize EXPopGuidItemView::bubbleSize(const PopGuideItem& item) {
    const auto title = guideTextSize(item.title, item.tilteFont);
    platform::CGFloat height = title.height + itemsSpacing + 2 * marginTopBottom;
    if (item.showSubTitle) height += guideTextSize(item.subTitle, item.subtitleFont).height;
    return {title.width + 2 * marginLeftRight, height};
}

// Lays the labels out from the view's current bounds, so the frame and `item` must both be set
// before this call.
void EXPopGuidItemView::applyItem() {
    titleLabel_->setText(item.title);
    titleLabel_->setFont(item.tilteFont);
    titleLabel_->setTextColor(item.textColor);
    subTitleLabel_->setText(item.subTitle);
    subTitleLabel_->setFont(item.subtitleFont);
    subTitleLabel_->setTextColor(item.textColor);
    subTitleLabel_->setHidden(!item.showSubTitle);

    const auto bounds = this->bounds();
    const auto title = guideTextSize(item.title, item.tilteFont);
    if (!item.showSubTitle) {
        titleLabel_->setFrame({(bounds.size.width - title.width) / 2, (bounds.size.height - title.height) / 2,
                               title.width, title.height});
        return;
    }
    platform::CGFloat top = marginTopBottom;
    // Type 1 moves the texts down by the arrow's height. With the default arrow the title starts
    // at 12 + 6 = 18, and under a title 20 high the subtitle starts at 18 + 20 + 8 = 46.
    if (item.popoverType == 1) top += item.arrowSize.height;
    titleLabel_->setFrame({(bounds.size.width - title.width) / 2, top, title.width, title.height});
    const auto sub = guideTextSize(item.subTitle, item.subtitleFont);
    subTitleLabel_->setFrame(
        {bounds.size.width - marginLeftRight - sub.width, top + title.height + itemsSpacing, sub.width, sub.height});
}

void EXPopGuidItemView::click() {
    if (tapCallBack) tapCallBack();
}

namespace {

struct SharedPopGuidManger {
    std::shared_ptr<EXPopGuidManger> manager = std::make_shared<EXPopGuidManger>();
};

}  // namespace

const std::shared_ptr<EXPopGuidManger>& EXPopGuidManger::shared() {
    // A reference to the holder's member is returned, so it is good only as long as the app
    // context keeps the holder.
    return platform::AppContext::current().get<SharedPopGuidManger>().manager;
}

// Built on first use and then kept. The arrow size and direction set here are starting values that
// showGuide replaces for each item.
const std::shared_ptr<Keelbase::EXPopover>& EXPopGuidManger::pop() {
    if (!pop_) {
        pop_ = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
        pop_->showBlackOverlay = false;
        pop_->popoverType = Keelbase::EXPopoverType::up;
        pop_->arrowSize = {6, 6};
        pop_->popoverColor = Keelbase::ThemeView::highlight();
    }
    return pop_;
}

// One step of the queue, run by the caller to start and by each dismissal to go on. A call that
// finds the queue empty runs finshCallBack right away, so a guide with no items still finishes.
void EXPopGuidManger::showGuide() {
    if (guideItems.empty()) {
        if (finshCallBack) finshCallBack();
        return;
    }
    // Items appended while a bubble is up just wait; its dismissal reaches them.
    if (isShowing) return;
    // A bubble needs something to point at; callers never queue one without.
    if (!guideItems.front().formView) return;
    isShowing = true;
    const auto& item = guideItems.front();
    const auto size = EXPopGuidItemView::bubbleSize(item);
    auto bubble = EXPopGuidItemView::create(platform::CGRect{0, 0, size.width, size.height});
    bubble->item = item;
    bubble->applyItem();
    std::weak_ptr<EXPopGuidManger> weak = weak_from_this();
    // A tap only dismisses the popover. The queue moves on in didDismissHandler, so the advance
    // lives in one place.
    bubble->tapCallBack = [weak] {
        if (auto self = weak.lock()) self->pop()->dismiss();
    };
    // The bubble owns the recogniser and the recogniser owns this closure, so a strong pointer to
    // the bubble would keep all three alive.
    auto tap = std::make_shared<platform::UITapGestureRecognizer>(
        [weakBubble = std::weak_ptr<EXPopGuidItemView>(bubble)](platform::UIGestureRecognizer&) {
            if (auto view = weakBubble.lock()) view->click();
        });
    bubble->addGestureRecognizer(tap);
    const auto& popover = pop();
    popover->arrowSize = item.arrowSize;
    popover->popoverType =
        Keelbase::EXPopoverTypeFromRawValue(item.popoverType).value_or(Keelbase::EXPopoverType::down);
    popover->didDismissHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Must be cleared before showGuide() below, which would otherwise return at once and stall
        // the queue.
        self->isShowing = false;
        self->shownBubble_.reset();
        // The queue is public and may have been emptied while the bubble was up, hence the check.
        // With two items, the first dismissal leaves one to show and the second leaves none, which
        // runs finshCallBack.
        if (!self->guideItems.empty()) self->guideItems.erase(self->guideItems.begin());
        self->showGuide();
    };
    shownBubble_ = bubble;
    popover->show(bubble, item.formView);
}

}  // namespace Tradehall
