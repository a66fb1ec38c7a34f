/*
 * Builds the header of a pair's page as one vertical stack of fixed heights, from the price block
 * down to two switch buttons. The static create functions add the subviews, since no shared_ptr
 * owns an object while its constructor runs. TransactionHeadV shows its public entity only when
 * refresh() is called, so a change to entity stays unseen until then. TransactionDetailsHeadV
 * makes its parts on first use and turns a tap into new button states and a call to
 * clickSwitchBtnBlock.
 */
#include "tradehall/markets/detail/TransactionDetailsHeadV.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

// A view made without create() has both labels but doesn't show them. valueLabel gets no text
// here; TransactionHeadV::refresh() fills it.
std::shared_ptr<TransactionDetailsHeadChildV> TransactionDetailsHeadChildV::create(const std::string& nameKey,
                                                                                   const platform::CGRect& frame) {
    auto view = std::make_shared<TransactionDetailsHeadChildV>(frame);
    view->nameLabel->setText(Keelbase::localized(nameKey));
    view->addSubview(view->nameLabel);
    view->addSubview(view->valueLabel);
    return view;
}

TransactionDetailsHeadChildV::TransactionDetailsHeadChildV(const platform::CGRect& frame) : platform::UIView(frame) {
    nameLabel = platform::UILabel::create();
    nameLabel->setTextColor(klineColor("kline.labelcolorDark"));
    nameLabel->setFont(platform::UIFont::systemFontOfSize(12));
    valueLabel = platform::UILabel::create();
    valueLabel->setTextColor(klineColor("kline.labelcolorLite"));
    valueLabel->setFont(platform::UIFont::systemFontOfSize(12));
}

void TransactionDetailsHeadChildV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The value takes what is left after 50 points: 115.5 in a view 165.5 wide, and zero while the
    // view is narrower than 50.
    nameLabel->setFrame({0, 0, 40, 13});
    valueLabel->setFrame({50, 0, std::max(0.0, size.width - 50), 13});
}

std::shared_ptr<TransactionHeadV> TransactionHeadV::create(const platform::CGRect& frame) {
    auto view = std::make_shared<TransactionHeadV>(frame);
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             view->indexLabel, view->indexImgV, view->moneyLabel, view->gainsView, view->volumeView, view->highView,
             view->lowView, view->bottomV})
        view->addSubview(part);
    view->refresh();
    return view;
}

TransactionHeadV::TransactionHeadV(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
    indexLabel = platform::UILabel::create();
    indexLabel->setFont(platform::UIFont::boldSystemFontOfSize(23));
    indexLabel->setText("--");
    indexImgV = platform::UIImageView::create();
    moneyLabel = platform::UILabel::create();
    moneyLabel->setTextColor(klineColor("kline.labelcolorMedium"));
    moneyLabel->setFont(platform::UIFont::systemFontOfSize(13));
    moneyLabel->setText("--");
    gainsView = TransactionDetailsHeadChildV::create("common_text_priceLimit");
    volumeView = TransactionDetailsHeadChildV::create("deal_quantity");
    highView = TransactionDetailsHeadChildV::create("high");
    lowView = TransactionDetailsHeadChildV::create("low");
    bottomV = platform::UIView::create();
    bottomV->setBackgroundColor(klineColor("kline.viewbgGap"));
}

// Leaves moneyLabel alone, so the fiat text has to be set on that label directly.
void TransactionHeadV::refresh() {
    indexLabel->setText(entity.close);
    indexLabel->setTextColor(klineRiseFall(entity.riseorfail));
    indexImgV->setImage(Keelbase::UIImageTheme::themeImageNamed(entity.riseorfail ? "upIndex" : "downIndex"));
    // A close of "--" means there is no price: the arrow is hidden and rose is shown as it is.
    // With any other close, a rose of "1.25" becomes "1.25%".
    indexImgV->setHidden(entity.close == "--");
    gainsView->valueLabel->setText(entity.close == "--" ? entity.rose : entity.rose + "%");
    volumeView->valueLabel->setText(entity.vol);
    highView->valueLabel->setText(entity.high);
    lowView->valueLabel->setText(entity.low);
    // The arrow is placed right after the price text, so a price of another width needs a new
    // layout pass to move it.
    setNeedsLayout();
}

void TransactionHeadV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double centre = size.width / 2;
    const double indexWidth = indexLabel->intrinsicContentSize().width;
    indexLabel->setFrame({11, 18, indexWidth, 24});
    indexImgV->setFrame({11 + indexWidth + 5, 18 + (24 - 17) / 2.0, 17, 17});
    moneyLabel->setFrame({11, 48, std::max(0.0, size.width - 50 - 11), 14});
    // The two value rows start at 76 and 76 + 17 + 6 = 99, so the lower one ends at 116. At the
    // height of 142 the bottom strip starts at 132.
    const double gainsY = 48 + 14 + 14;
    gainsView->setFrame({11, gainsY, std::max(0.0, centre - 11 - 11), 17});
    volumeView->setFrame({11, gainsY + 17 + 6, std::max(0.0, centre - 11 - 11), 17});
    highView->setFrame({centre + 10, gainsY, std::max(0.0, centre - 20), 17});
    lowView->setFrame({centre + 10, gainsY + 17 + 6, std::max(0.0, centre - 20), 17});
    bottomV->setFrame({0, size.height - 10, size.width, 10});
}

std::shared_ptr<TransactionDetailsHeadV> TransactionDetailsHeadV::create(const platform::CGRect& frame) {
    auto view = std::make_shared<TransactionDetailsHeadV>(frame);
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             view->transactionHeadV(), view->kLineDetailsV(), view->buyAndSellView(), view->kLineDepthView(),
             view->kLineDepthBottomV(), view->depthBtn(), view->dealBtn()})
        view->addSubview(part);
    // The view owns the buttons and the buttons keep these handlers, so a strong pointer captured
    // here would form a cycle and neither would be freed. Locking holds both alive for the length
    // of the call.
    std::weak_ptr<TransactionDetailsHeadV> weak = view;
    for (const auto& button : {view->depthBtn(), view->dealBtn()}) {
        std::weak_ptr<EXDealBtn> weakButton = button;
        button->addTarget(
            [weak, weakButton](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                auto sender = weakButton.lock();
                if (self && sender) self->clickSwitchBtn(*sender);
            },
            platform::UIControlEventTouchUpInside);
    }
    return view;
}

TransactionDetailsHeadV::TransactionDetailsHeadV(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("view.bg"));
}

// Like the getters below, this makes the part once and returns the same object afterwards. It
// doesn't add the part to the view; create() does that.
const std::shared_ptr<TransactionHeadV>& TransactionDetailsHeadV::transactionHeadV() {
    if (!transactionHeadV_) transactionHeadV_ = TransactionHeadV::create();
    return transactionHeadV_;
}

const std::shared_ptr<KLineDetailsView>& TransactionDetailsHeadV::kLineDetailsV() {
    if (!kLineDetailsV_) kLineDetailsV_ = KLineDetailsView::create();
    return kLineDetailsV_;
}

const std::shared_ptr<KLineDepthView>& TransactionDetailsHeadV::kLineDepthView() {
    if (!kLineDepthView_) kLineDepthView_ = KLineDepthView::create();
    return kLineDepthView_;
}

const std::shared_ptr<platform::UIView>& TransactionDetailsHeadV::kLineDepthBottomV() {
    if (!kLineDepthBottomV_) kLineDepthBottomV_ = platform::UIView::create();
    return kLineDepthBottomV_;
}

const std::shared_ptr<BuyAndSellView>& TransactionDetailsHeadV::buyAndSellView() {
    if (!buyAndSellView_) buyAndSellView_ = BuyAndSellView::create();
    return buyAndSellView_;
}

std::shared_ptr<EXDealBtn> TransactionDetailsHeadV::switchButton(const char* key, int tag) {
    auto button = EXDealBtn::create();
    button->setTag(tag);
    button->setTitle(Keelbase::localized(key), UIControlStateNormal);
    button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(16));
    button->setTitleColor(klineColor("kline.labelcolorLite"), UIControlStateNormal);
    button->lineV()->setBackgroundColor(klineColor("kline.viewhighlight"));
    return button;
}

const std::shared_ptr<EXDealBtn>& TransactionDetailsHeadV::depthBtn() {
    if (!depthBtn_) {
        depthBtn_ = switchButton("depth", kDepthTag);
        // Depth is the starting choice, so it is selected here while dealBtn() hides its own line,
        // as clickSwitchBtn() does for a tap on depth.
        depthBtn_->setSelected(true);
    }
    return depthBtn_;
}

const std::shared_ptr<EXDealBtn>& TransactionDetailsHeadV::dealBtn() {
    if (!dealBtn_) {
        dealBtn_ = switchButton("recent_deal", kDealTag);
        dealBtn_->setTitleColor(klineColor("kline.viewhighlight"), UIControlStateSelected);
        dealBtn_->lineV()->setHidden(true);
    }
    return dealBtn_;
}

// The sender is compared by address, so any button other than depthBtn() counts as the deal side.
// Both buttons are updated before the block runs. A tap on the side already selected still calls
// the block, with 10000 for depth or 10001 for deal.
void TransactionDetailsHeadV::clickSwitchBtn(platform::UIButton& sender) {
    const bool depth = &sender == depthBtn().get();
    depthBtn()->setSelected(depth);
    dealBtn()->setSelected(!depth);
    depthBtn()->lineV()->setHidden(!depth);
    dealBtn()->lineV()->setHidden(depth);
    if (clickSwitchBtnBlock) clickSwitchBtnBlock(sender.tag());
}

void TransactionDetailsHeadV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double width = bounds().size.width;
    transactionHeadV()->setFrame({0, 0, width, TransactionHeadV::kHeight});
    // y runs down the stack: 142 after the price row, 567 after the chart pane, 587 after the
    // legend. Only the widths follow the bounds, so the header needs 663 points plus kChartHeight
    // to hold everything.
    double y = TransactionHeadV::kHeight;
    kLineDetailsV()->setFrame({0, y, width, 425});
    y += 425;
    buyAndSellView()->setFrame({0, y, width, 20});
    y += 20;
    kLineDepthView()->setFrame({10, y, std::max(0.0, width - 20), KLineDepthView::kChartHeight});
    y += KLineDepthView::kChartHeight + 20;
    kLineDepthBottomV()->setFrame({0, y, width, 10});
    y += 10 + 16;
    const double centre = width / 2;
    // Keeps 15 points free on each side of the centre. At a width of 375 the buttons span 0 to
    // 172.5 and 202.5 to 375.
    const double buttonWidth = std::max(0.0, centre - 15);
    depthBtn()->setFrame({centre - 15 - buttonWidth, y, buttonWidth, 30});
    dealBtn()->setFrame({centre + 15, y, buttonWidth, 30});
}

}  // namespace Tradehall
