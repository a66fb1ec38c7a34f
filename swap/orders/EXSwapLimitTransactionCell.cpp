/*
 * Shows one finished order as a table cell, stacking its texts and rows from top to bottom. The
 * constructor creates the views, adds them to the content view and then lays them out, while
 * updateCell fills them from an order model. The transaction type has to be set before updateCell
 * runs, because the last row is chosen by it and setting it later does not refill the row. The
 * model is kept in the cell so that a later tap on the source marker can hand it to the callback.
 */
#include "swap/orders/EXSwapLimitTransactionCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXSwapOrderCellParts.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

EXSwapLimitTransactionCell::EXSwapLimitTransactionCell(platform::UITableViewCellStyle style,
                                                       const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    orderCellCard(*this);
    using F = Keelbase::ThemeFont;
    // Created without a colour, since updateCell colours this label by the side of each order.
    dealTypeLabel = orderCellLabel(F::BodyMedium(), nullptr, platform::NSTextAlignment::center);
    dealTypeLabel->setNumberOfLines(0);
    nameLabel = orderCellLabel(F::HeadBold(), Keelbase::ThemeLabel::colorLite());
    timeLabel = orderCellLabel(F::Semibold(), Keelbase::UIColorEx().named("bText2"));
    statusLabel = orderCellLabel(F::BodyMedium(), Keelbase::UIColorEx().named("bRise"), platform::NSTextAlignment::right);
    statusLabel->setNumberOfLines(0);
    // Only a starting text: updateCell replaces it with the status text of the order.
    statusLabel->setText(EXLanguageTools::getString("cp_order_text60"));
    statusLabel->setHidden(true);
    imgArrow = platform::UIImageView::create(exs_themeImageNamed("contract_positions_thedropdown"));
    imgArrow->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    imgArrow->setHidden(true);
    forcereduceBtn = orderSourceMarker();
    forcereduceBtn->setHidden(true);
    // The handler captures the bare cell pointer, so it relies on the control not outliving the
    // cell that holds it.
    forcereduceBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickDetailButton(); },
                              platform::UIControlEventTouchUpInside);
    priceView = orderDetailRow(EXLanguageTools::getString("cp_overview_text6"));
    // The title stays empty here because its unit depends on the contract, which is known only in
    // updateCell.
    volumeView = orderDetailRow("");
    profitandlossView = orderDetailRow(EXLanguageTools::getString("cp_order_text54"));
    // orderDetailRow sets a bold title font; this cell replaces it with the regular one.
    for (const auto& row : {priceView, volumeView, profitandlossView})
        row->leftLabel()->setFont(F::SecondaryRegular());
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The element type is spelled out because the list mixes pointers to different view classes,
    // from which a plain braced list could not deduce one type.
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             nameLabel, imgArrow, timeLabel, forcereduceBtn, dealTypeLabel, statusLabel, priceView, volumeView,
             profitandlossView, horLineView})
        contentView()->addSubview(view);
    nameLabel->setContentCompressionResistancePriority(1000, platform::UILayoutConstraintAxis::horizontal);
    dealTypeLabel->setContentCompressionResistancePriority(1000, platform::UILayoutConstraintAxis::horizontal);
    statusLabel->setContentCompressionResistancePriority(250, platform::UILayoutConstraintAxis::horizontal);
    // Comes after the views are added, since constraints between views need a common ancestor.
    initLayout();
}

// Hangs each block from the one above it: time, source marker, type, price, volume, profit. A
// change in the marker's height therefore moves everything below it. No row is tied to the bottom
// edge, so the cell's height has to come from outside these constraints.
void EXSwapLimitTransactionCell::initLayout() {
    const auto content = contentView();
    of(nameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalTo(content).offset(16);
        make.height().equalTo(20);
    });
    of(imgArrow).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.centerY().equalTo(timeLabel);
    });
    of(timeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(nameLabel);
        make.right().equalTo(of(imgArrow).right()).offset(-10);
    });
    // Starts collapsed, with no gap and no height, which matches its hidden state. The type label
    // then sits 11 below the time; with the marker shown it sits 10 + 20 + 11 = 41 below.
    of(forcereduceBtn).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(16);
        make.top().equalTo(of(timeLabel).bottom()).offset(0);
        make.height().equalTo(0);
    });
    of(dealTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(forcereduceBtn).bottom()).offset(11);
        make.left().equalTo(nameLabel);
    });
    of(statusLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(priceView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(10);
        make.height().equalTo(16);
    });
    // Takes its left edge, width and height from the price row, as the profit row does, so
    // resizing the price row resizes all three.
    of(volumeView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(priceView).bottom()).offset(10);
        make.left().width().height().equalTo(priceView);
    });
    of(profitandlossView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(volumeView).bottom()).offset(10);
        make.left().width().height().equalTo(priceView);
    });
    of(horLineView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// Changes only the visibility of the status and the arrow. The profit row follows the new type at
// the next updateCell.
void EXSwapLimitTransactionCell::setTransactionType(EXSwapTransactionType type) {
    transactionType_ = type;
    const bool live = type == EXSwapTransactionType::current;
    statusLabel->setHidden(live);
    imgArrow->setHidden(live);
}

// Stores a copy of the order for clickDetailButton, then derives the texts from it. It can run
// again for another order, so the marker is both opened and collapsed here.
void EXSwapLimitTransactionCell::updateCell(const EXContractOrderModel& model) {
    orderModel = model;
    const auto source = model.getSourceType();
    forcereduceBtn->setHidden(!source);
    // Hiding a view does not free its space, so the gap and the height are set to zero as well.
    // The relations are the ones made in initLayout; only their numbers change.
    of(forcereduceBtn).updateConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(timeLabel).bottom()).offset(source ? 10 : 0);
        make.height().equalTo(source ? 20 : 0);
    });

    const auto type = orderTypeOf(model);
    const bool market = type && type->kind == EXSwapMarketOrderType::Kind::market;
    dealTypeLabel->setTextColor(orderWayColor(model.side));
    // An order whose type is not recognised leaves the part before the slash empty, so the text
    // starts with "/".
    dealTypeLabel->setText((type ? type->display() : std::string()) + "/" + display(model.side));
    nameLabel->setText(model.showName());
    timeLabel->setText(EXSDateTools::strToTimeString(model.created_at, "yyyy-MM-dd HH:mm:ss"));

    std::string price;
    // Forced reduction is tested first, so such an order shows "--/--" even when its type is
    // market. A market order has a text in place of the order price: an average of "100.5" gives
    // "100.5/" and that text.
    if (source && source->kind == EXSwapMarketOrderType::Kind::forceReducePosition) {
        price = "--/--";
    } else if (market) {
        price = model.avg_px + "/" + EXLanguageTools::getString("cp_overview_text53");
    } else {
        price = model.avg_px + "/" + toPricePrecision(model.px, model.instrument_id);
    }
    priceView->rightLabel()->setAttributedText(exs_specailShow(price));

    // The contract may not be found. Each use below then falls back to an empty unit, so the title
    // ends in "()" and the row is still filled.
    const auto* contract = EXSwapPublicInfo::shared().contract(model.instrument_id);
    std::string volumeTitle = EXLanguageTools::getString("cp_overview_text8") + " (" +
                              (contract ? volumeUnit(*contract) : std::string()) + ")";
    std::string volume = EXContractOrderTexts::cumQtyDisplay(model) + "/";
    // An opening market order gives its total in the margin coin while the filled part stays in
    // the volume unit. The title therefore gets a second name and unit, in the same order as the
    // two halves of the value.
    if (model.open == "OPEN" && market) {
        volumeTitle += "/" + EXLanguageTools::getString("cp_order_text102") + "(" +
                       (contract ? contract->marginCoin : std::string()) + ")";
        volume += marketPriceVolPrecision(model.qty, model.instrument_id);
    } else {
        volume += EXContractOrderTexts::qtyDisplay(model);
    }
    volumeView->leftLabel()->setText(volumeTitle);
    volumeView->rightLabel()->setAttributedText(exs_specailShow(volume));

    if (source) {
        // Depends on the order in which orderSourceMarker adds its subviews: the label first, the
        // icon last. Another subview at either end would break this access.
        if (auto label = std::dynamic_pointer_cast<platform::UILabel>(forcereduceBtn->subviews().front()))
            label->setText(source->display());
        // The icon appears just for the kind that clickDetailButton reacts to; the two conditions
        // have to stay in step.
        forcereduceBtn->subviews().back()->setHidden(source->kind != EXSwapMarketOrderType::Kind::forceReducePosition);
    }

    // The realised amount is shown in history mode only. Any other mode shows a fixed text, one
    // for "CLOSE" and another for every other value of open.
    if (transactionType_ == EXSwapTransactionType::history) {
        profitandlossView->leftLabel()->setText(EXLanguageTools::getString("cp_order_text8") + "(" +
                                                (contract ? contract->margin_coin : std::string()) + ")");
        setUpAndDownText(*profitandlossView->rightLabel(),
                         toValuePrecision(model.realizedAmount, model.instrument_id, true));
    } else {
        profitandlossView->rightLabel()->setText(
            EXLanguageTools::getString(model.open == "CLOSE" ? "cp_extra_text3" : "cp_extra_text2"));
    }
    statusLabel->setText(model.statusDisplay);
}

// Does nothing before the first updateCell or without a callback, since calling an empty
// std::function would throw. The marker is visible for every source, but only forced reduction
// goes on to the callback.
void EXSwapLimitTransactionCell::clickDetailButton() {
    if (!orderModel || !showDetailCallback) return;
    const auto source = orderModel->getSourceType();
    if (source && source->kind == EXSwapMarketOrderType::Kind::forceReducePosition)
        showDetailCallback(*orderModel, *source);
}

}  // namespace Swap
