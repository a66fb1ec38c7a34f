/*
 * Draws and runs a strip of three tabs with a row of column titles below it. create registers a
 * builder for the view tree and then goes through NibBaseView; the builder makes the labels and
 * their tap handlers, and onCreate fills, measures and places them. A tap ends in tapped, which
 * drops repeats, stores the new type, restyles through selectTab and reports through
 * headerActionCallback. The label class adds a bar and insets to a plain UILabel.
 */
#include "tradehall/markets/detail/EXMarketDetailSectionHeader.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

namespace {

constexpr double kSectionTabHeight = 44;

}  // namespace

// Fills the bar first and lets UILabel draw the text over it. The bar sits on the bottom edge: in
// a label 60 wide and 44 high, the default 15 by 3 bar starts at x 22.5, y 41. A null colour skips
// the fill, while the clear default fills invisibly.
void DepthMenuLabel::draw(const platform::CGRect& rect) {
    const auto size = bounds().size;
    if (indicatorColor) {
        indicatorColor->setFill();
        platform::UIBezierPath::bezierPathWithRect(
            {(size.width - indicatorWidth) / 2, size.height - indicatorHeight, indicatorWidth, indicatorHeight})
            ->fill();
    }
    platform::UILabel::draw(rect);
}

void DepthMenuLabel::drawTextInRect(const platform::CGRect& rect) {
    // Only the left inset moves the text; the others only size the label.
    platform::UILabel::drawTextInRect(
        {rect.origin.x + leftInset, rect.origin.y, rect.size.width - leftInset, rect.size.height});
}

// Grows the text's size by the insets, so the tab widths that onCreate takes from here leave room
// for them.
platform::CGSize DepthMenuLabel::intrinsicContentSize() const {
    const auto size = platform::UILabel::intrinsicContentSize();
    return {size.width + leftInset + rightInset, size.height + topInset + bottomInset};
}

std::shared_ptr<EXMarketDetailSectionHeader> EXMarketDetailSectionHeader::create(const platform::CGRect& frame) {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXMarketDetailSectionHeader")) return;
        // The interface file: the three tab titles in a row, the column titles under them.
        NibBaseView::registerNib("EXMarketDetailSectionHeader", [](NibBaseView& owner) {
            auto& header = static_cast<EXMarketDetailSectionHeader&>(owner);
            auto content = platform::UIView::create();
            header.topMenuView = platform::UIView::create();
            content->addSubview(header.topMenuView);
            // shared_from_this needs a header that a shared_ptr already owns, so this builder
            // can't run from the constructor. The handlers hold the header weakly because it owns
            // the labels and, through them, the handlers; a strong capture would keep it alive.
            std::weak_ptr<EXMarketDetailSectionHeader> weak =
                std::static_pointer_cast<EXMarketDetailSectionHeader>(header.shared_from_this());
            for (auto* slot : {&header.depthLabel, &header.orderLabel, &header.introduceLabel}) {
                *slot = DepthMenuLabel::create();
                (*slot)->setUserInteractionEnabled(true);
                header.topMenuView->addSubview(*slot);
            }
            auto onTap = [weak](void (EXMarketDetailSectionHeader::*action)()) {
                return std::make_shared<platform::UITapGestureRecognizer>(
                    [weak, action](platform::UIGestureRecognizer&) {
                        if (auto self = weak.lock()) ((*self).*action)();
                    });
            };
            header.depthLabel->addGestureRecognizer(onTap(&EXMarketDetailSectionHeader::depthLabelTapped));
            header.orderLabel->addGestureRecognizer(onTap(&EXMarketDetailSectionHeader::recordLabelTapped));
            header.introduceLabel->addGestureRecognizer(onTap(&EXMarketDetailSectionHeader::introduceLabelTapped));
            return content;
        });
    });
    return NibBaseView::create<EXMarketDetailSectionHeader>(frame);
}

// The column titles are made here and not in the builder, so onCreate can add them to the content
// view.
EXMarketDetailSectionHeader::EXMarketDetailSectionHeader(const platform::CGRect& frame) : NibBaseView(frame) {
    const platform::CGRect menuFrame{0, 0, klineScreenWidth(), kMenuHeight};
    dealcellMenu = TransactionDetailsV::create(menuFrame);
    depthMenu = TransactionDepthTV::create(menuFrame);
}

void EXMarketDetailSectionHeader::onCreate() {
    for (const auto& label : {depthLabel, orderLabel, introduceLabel}) Keelbase::headBold(*label);
    depthLabel->setText(Keelbase::localized("kline_action_entrustMentOrder"));
    orderLabel->setText(Keelbase::localized("kline_action_dealHistory"));
    introduceLabel->setText(Keelbase::localized("market_text_coinInfo"));
    topMenuView->setBackgroundColor(klineColor("kline.viewbg"));
    // The column titles sit under the tabs.
    if (auto content = topMenuView->superview()) {
        content->addSubview(dealcellMenu);
        content->addSubview(depthMenu);
    }
    const double width = klineScreenWidth();
    topMenuView->setFrame({0, 0, width, kSectionTabHeight});
    // Fonts and texts must be set before this loop, because it measures each title once. Tabs
    // start at 15 with 24 between them: widths of 40 and 50 put the second tab at 79 and the third
    // at 153.
    double x = 15;
    for (const auto& label : {depthLabel, orderLabel, introduceLabel}) {
        const double w = label->intrinsicContentSize().width;
        label->setFrame({x, 0, w, kSectionTabHeight});
        x += w + 24;
    }
    dealcellMenu->setFrame({0, kSectionTabHeight, width, kMenuHeight});
    depthMenu->setFrame({0, kSectionTabHeight, width, kMenuHeight});
    // Selected directly and not through tapped, which would return at once for the type already
    // set; the callback doesn't fire for this first tab.
    type = TransactionDetailsType::depth;
    selectTab(TransactionDetailsType::depth);
}

// Resets every tab and both column rows, then marks the chosen one. Introduce has no column
// titles, so both rows stay hidden for it. The stored type and the callback are left to tapped.
void EXMarketDetailSectionHeader::selectTab(TransactionDetailsType kind) {
    dealcellMenu->setHidden(true);
    depthMenu->setHidden(true);
    const std::shared_ptr<DepthMenuLabel> labels[] = {depthLabel, orderLabel, introduceLabel};
    for (const auto& label : labels) {
        label->indicatorColor = platform::UIColor::clearColor();
        label->setTextColor(klineColor("kline.labelcolorMedium"));
    }
    // The enum value is the index, so the array must keep the enum's order: deal is 1 and picks
    // orderLabel.
    const auto& chosen = labels[static_cast<int>(kind)];
    chosen->setTextColor(klineColor("kline.labelcolorLite"));
    chosen->indicatorColor = klineColor("kline.viewhighlight");
    if (kind == TransactionDetailsType::depth) depthMenu->setHidden(false);
    if (kind == TransactionDetailsType::deal) dealcellMenu->setHidden(false);
    // indicatorColor is a plain field, so changing it asks for no redraw by itself.
    for (const auto& label : labels) label->setNeedsDisplay();
}

// The type is stored before the callback runs, so a callback that reads it sees the new tab.
void EXMarketDetailSectionHeader::tapped(TransactionDetailsType kind) {
    if (type == kind) return;
    type = kind;
    selectTab(kind);
    if (headerActionCallback) headerActionCallback(kind);
}

void EXMarketDetailSectionHeader::depthLabelTapped() {
    tapped(TransactionDetailsType::depth);
}

void EXMarketDetailSectionHeader::recordLabelTapped() {
    tapped(TransactionDetailsType::deal);
}

void EXMarketDetailSectionHeader::introduceLabelTapped() {
    tapped(TransactionDetailsType::introduce);
}

}  // namespace Tradehall
