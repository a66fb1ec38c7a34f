/*
 * Builds the open-orders section of a trading screen in code: a row for one order, a row for an
 * empty list and the header that goes with them. An order row is laid out once in its constructor,
 * and configure then refills it for each order it shows. Taps leave through callbacks the owner
 * sets, cancelBlock with the order last configured and clickAllEntrustBlock without arguments.
 * While a callback is not set, its tap does nothing.
 */
#include "tradehall/trade/EXTradeOrderCells.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> orderCellLabel(const platform::UIFontPtr& font, const Keelbase::ThemeColor& color) {
    auto label = std::make_shared<platform::UILabel>(platform::CGRect{});
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

// Builds what stays the same from order to order; the texts, the side colour and whether the
// button shows wait for configure.
EXCurrentEntrustTC::EXCurrentEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    sideLabel = orderCellLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemekLine::up());
    detailLabel = orderCellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    detailLabel->setNumberOfLines(2);
    cancelBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    cancelBtn->setTitle(Keelbase::localized("common_action_cancel"), platform::UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeView::highlight(), platform::UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
    cancelBtn->setBackgroundColor(Keelbase::ThemeView::highlight15());
    auto content = contentView();
    for (const std::shared_ptr<platform::UIView>& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{sideLabel, detailLabel, cancelBtn}) {
        content->addSubview(view);
    }
    constraints::makeConstraints(sideLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.top().equalTo(content).offset(16);
    });
    // The right inset of 90 keeps the text clear of the cancel button, which takes 64 plus its own
    // inset of 15, so 79, and leaves a gap of 11.
    constraints::makeConstraints(detailLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.top().equalTo(constraints::of(sideLabel).bottom()).offset(10);
        make.right().equalTo(content).offset(-90);
    });
    constraints::makeConstraints(cancelBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-15);
        make.centerY().equalTo(constraints::of(sideLabel).centerY());
        make.width().equalTo(64);
        make.height().equalTo(28);
    });
    // The handler reads order_ and cancelBlock at the moment of the tap, so a reused row reports
    // the order it shows now, not an earlier one.
    cancelBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (cancelBlock) cancelBlock(order_);
        },
        platform::UIControlEventTouchUpInside);
}

// Has to run each time the row is given an order: texts, side colour and button state are all set
// again, so nothing of the previous order stays.
void EXCurrentEntrustTC::configure(const EXCurrentEntrustEntity& order) {
    order_ = order;
    // Only the exact text "BUY" counts as a buy; any other side is shown with the sell title and
    // colour.
    const bool buy = order.side == "BUY";
    sideLabel->setText(Keelbase::localized(buy ? "contract_action_buy" : "contract_action_sell") + "  " +
                       order.baseCoin + "/" + order.countCoin);
    sideLabel->setTextColor(buy ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
    detailLabel->setText(order.price + "  x  " + order.volume);
    // Hidden rather than removed, so the same button can come back when the row is reused for an
    // order that can be cancelled.
    cancelBtn->setHidden(!order.isCancellable());
}

EXTradeEmptyCell::EXTradeEmptyCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    auto label = orderCellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark());
    label->setText(Keelbase::localized("transaction_text_noOrders"));
    label->setTextAlignment(platform::NSTextAlignment::center);
    // The label has no member of its own; the content view keeps it alive.
    contentView()->addSubview(label);
    constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) { make.center().equalTo(contentView()); });
}

std::shared_ptr<EXTransactionEntrustView> EXTransactionEntrustView::create() {
    auto view = std::make_shared<EXTransactionEntrustView>();
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    auto title = orderCellLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorLite());
    title->setText(Keelbase::localized("transaction_text_currentOrders"));
    view->allBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    view->allBtn->setTitle(Keelbase::localized("transaction_action_allOrders"), platform::UIControlStateNormal);
    view->allBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    view->allBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    view->addSubview(title);
    view->addSubview(view->allBtn);
    constraints::makeConstraints(title, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(view).offset(15);
        make.centerY().equalTo(view);
    });
    constraints::makeConstraints(view->allBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(view).offset(-15);
        make.centerY().equalTo(view);
    });
    // The button belongs to the view, so a strong pointer in its handler would keep the view alive
    // for good; the weak one is locked at each tap.
    std::weak_ptr<EXTransactionEntrustView> weak = view;
    view->allBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto header = weak.lock();
            if (header && header->clickAllEntrustBlock) header->clickAllEntrustBlock();
        },
        platform::UIControlEventTouchUpInside);
    return view;
}

}  // namespace Tradehall
