/*
 * Shows one trigger order in a table cell, either live with a cancel button or finished with its
 * status. The constructor builds the views and the row constraints once, in the live form.
 * setTransactionType then switches visibility and moves the rows' shared right edge, and
 * updateCell fills in the order. The type has to be set before updateCell, which reads it to
 * choose the last row's time and also has the final say on whether the volume or the value row is
 * visible.
 */
#include "swap/orders/EXSwapPlanTransactionCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXSwapOrderCellParts.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

EXSwapPlanTransactionCell::EXSwapPlanTransactionCell(platform::UITableViewCellStyle style,
                                                     const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    orderCellCard(*this);
    using F = Keelbase::ThemeFont;
    dealTypeLabel = orderCellLabel(F::BodyBold(), nullptr, platform::NSTextAlignment::center);
    nameLabel = orderCellLabel(F::HeadBold(), Keelbase::ThemeLabel::colorLite());
    timeLabel = orderCellLabel(F::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    // The empty text is replaced by the trigger type in updateCell.
    contractTypeLabel = orderCellTag("");
    onlySubtractView = orderCellTag(EXLanguageTools::getString("cp_order_text54"));
    cancelButton = Keelbase::RepeatButton::create();
    cancelButton->setTitle(EXLanguageTools::getString("cp_order_text68"), platform::UIControlStateNormal);
    cancelButton->titleLabel()->setFont(F::BodyBold());
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    cancelButton->setBackgroundColor(Keelbase::ThemeView::card2());
    cancelButton->layer()->setCornerRadius(4);
    // Captures the bare cell pointer, so the button must not outlive the cell.
    cancelButton->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickCancelButton(); },
                            platform::UIControlEventTouchUpInside);
    orderTypeLabel =
        orderCellLabel(F::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium(), platform::NSTextAlignment::right);
    orderTypeLabel->setText(EXLanguageTools::getString("cp_content_text7"));
    // Together with the hidden value row below, this matches the default type, current. A cell
    // whose type is never set is thus already in its live form.
    orderTypeLabel->setHidden(true);
    triggerPriceView = orderDetailRow("");
    excutivePriceView = orderDetailRow(EXLanguageTools::getString("cp_overview_text30"));
    excutiveVolumeView = orderDetailRow("");
    valueView = orderDetailRow(EXLanguageTools::getString("cp_extra_text9") + " (USDT)");
    expireTimeView = orderDetailRow(EXLanguageTools::getString("cp_order_text67"));
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, timeLabel, contractTypeLabel, onlySubtractView, cancelButton, orderTypeLabel,
             triggerPriceView, excutivePriceView, excutiveVolumeView, valueView, expireTimeView, horLineView})
        contentView()->addSubview(view);
    valueView->setHidden(true);
    initLayout();
}

// Places the head of the cell with fixed heights, then the rows. The type tag's bottom ends up at
// 16 + 16 + 5 + 16 = 53, and the rows start from there.
void EXSwapPlanTransactionCell::initLayout() {
    const auto self = contentView();
    of(dealTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(self).offset(16);
        make.height().equalTo(16);
    });
    of(nameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(5);
        make.height().equalTo(19);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(orderTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(12);
        make.centerY().equalTo(nameLabel);
    });
    of(contractTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(dealTypeLabel);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(5);
        make.height().equalTo(16);
        make.width().equalTo(68);
    });
    of(onlySubtractView).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(contractTypeLabel).right()).offset(5);
        make.centerY().equalTo(contractTypeLabel);
        make.height().equalTo(16);
        make.width().equalTo(68);
    });
    of(timeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(16);
        make.centerY().equalTo(contractTypeLabel);
    });
    // Placed from the top of the cell, not from the rows. It spans 72 to 106, beside the trigger
    // row (69 to 87) and the execution price row (97 to 115), so a change to the heights above has
    // to be matched here.
    of(cancelButton).makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(75);
        make.height().equalTo(34);
        make.right().equalTo(self).offset(-16);
        make.top().equalTo(self).offset(72);
    });
    of(horLineView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(self);
        make.height().equalTo(0.5);
    });
    // Has to precede layoutRows, which uses the rowsRight_ constraint created in it.
    buildRows();
    layoutRows();
}

// Only the trigger row has a right edge of its own. The other rows copy its left edge and width,
// so moving that one constraint resizes them all.
void EXSwapPlanTransactionCell::buildRows() {
    const auto self = contentView();
    constraints::makeConstraints(triggerPriceView, [&](ConstraintMaker& make) {
        make.top().equalTo(of(contractTypeLabel).bottom()).offset(16);
        make.height().equalTo(18);
        make.left().equalTo(self);
        rowsRight_ = make.right().equalTo(self).constraint();
    });
    std::shared_ptr<platform::UIView> above = triggerPriceView;
    // Each row hangs 10 below the one before it. The value row is left out of the chain on purpose
    // of place: it has no slot of its own.
    for (const auto& row : {excutivePriceView, excutiveVolumeView, expireTimeView}) {
        constraints::makeConstraints(row, [&](ConstraintMaker& make) {
            make.top().equalTo(of(above).bottom()).offset(10);
            make.left().width().height().equalTo(triggerPriceView);
        });
        above = row;
    }
    // Lies exactly over the volume row. Either one can be hidden without moving the expiry row,
    // because a hidden view keeps its constraints.
    constraints::makeConstraints(valueView, [&](ConstraintMaker& make) {
        make.edges().equalTo(excutiveVolumeView);
    });
}

// The live layout leaves room for the cancel button; the finished one
// stretches the rows to the right edge and right-aligns their values.
void EXSwapPlanTransactionCell::layoutRows() {
    const bool live = transactionType_ == EXSwapTransactionType::current;
    // The button takes 75 plus a margin of 16, that is 91 from the right edge, so an inset of 100
    // leaves a gap of 9 between the rows and the button.
    rowsRight_->updateOffset(live ? -100 : 0);
    for (const auto& row : {triggerPriceView, excutivePriceView, excutiveVolumeView, valueView, expireTimeView})
        row->rightLabel()->setTextAlignment(live ? platform::NSTextAlignment::left : platform::NSTextAlignment::right);
}

// Does not refill the texts; updateCell has to follow for the row contents to match the new type.
void EXSwapPlanTransactionCell::setTransactionType(EXSwapTransactionType type) {
    // Compared before the field is overwritten. An unchanged type needs no new layout, because the
    // constructor has already laid the rows out for the default one.
    const bool changed = type != transactionType_;
    transactionType_ = type;
    const bool live = type == EXSwapTransactionType::current;
    cancelButton->setHidden(!live);
    orderTypeLabel->setHidden(live);
    // Provisional: updateVolumeLabel sets this again from the order itself, in both modes.
    valueView->setHidden(live);
    if (changed) layoutRows();
}

// Keeps a copy of the order for the cancel button, then fills the head, the rows and, in history
// mode, the status.
void EXSwapPlanTransactionCell::updateCell(const EXContractOrderModel& model) {
    orderModel = model;
    contractTypeLabel->setHidden(false);
    // Trigger types "1" and "2" have their own texts; anything else, an empty value included,
    // falls to the third.
    const char* triggerKey = model.triggerType == "1"   ? "cp_order_text62"
                             : model.triggerType == "2" ? "cp_order_text63"
                                                        : "cp_overview_text5";
    contractTypeLabel->setText(EXLanguageTools::getString(triggerKey));
    titleResizeSize(*contractTypeLabel, 1, 4);
    dealTypeLabel->setTextColor(orderWayColor(model.side));
    dealTypeLabel->setText(display(model.side));
    nameLabel->setText(model.showName());
    timeLabel->setText(EXSDateTools::strToTimeString(model.created_at, "yyyy-MM-dd HH:mm:ss"));
    // Only "CLOSE" shows the tag, and it is resized only when it is shown.
    onlySubtractView->setHidden(model.open != "CLOSE");
    if (model.open == "CLOSE") titleResizeSize(*onlySubtractView, 1, 4);
    triggerPriceView->rightLabel()->setText(toPricePrecision(model.triggerPrice, model.instrument_id));
    const bool market = isMarketOrderType(model);
    // The order's own price is shown only if neither condition holds. A market type or a
    // timeInForce of "2" puts the fixed text there, whatever px contains.
    excutivePriceView->rightLabel()->setText(market || model.timeInForce == "2"
                                                 ? EXLanguageTools::getString("cp_overview_text53")
                                                 : toPricePrecision(model.px, model.instrument_id));
    updateVolumeLabel(model);
    updatePriceLabel(model);
    expireTimeView->rightLabel()->setText(EXSDateTools::strToTimeString(model.expireTime, "MM-dd HH:mm"));
    // Must stay after the expiry time has been written, because a finished order overwrites it in
    // the same row with the time of its last change.
    if (transactionType_ == EXSwapTransactionType::history) {
        const auto status = makeEXSwapPlanOrderStatus(static_cast<int>(model.orderStatus));
        // The status is empty when the number maps to no known value. Such an order gets the same
        // title as the statuses not listed here.
        const bool expired = status && (*status == EXSwapPlanOrderStatus::status1 ||
                                        *status == EXSwapPlanOrderStatus::status4);
        expireTimeView->leftLabel()->setText(EXLanguageTools::getString(expired ? "cp_order_text67" : "cp_extra_text68"));
        expireTimeView->rightLabel()->setText(EXSDateTools::strToTimeString(model.mtime, "MM-dd HH:mm"));
        orderTypeLabel->setText(model.statusDisplay);
    }
}

// Decides which of the two overlapping rows is visible. Both flags are set on every call and are
// always opposite, so a reused cell never shows the two on top of each other or neither.
void EXSwapPlanTransactionCell::updateVolumeLabel(const EXContractOrderModel& model) {
    const auto* contract = EXSwapPublicInfo::shared().contract(model.instrument_id);
    // Without a contract the unit is empty and the title ends in "()".
    excutiveVolumeView->leftLabel()->setText(EXLanguageTools::getString("cp_order_text66") + " (" +
                                             (contract ? volumeUnit(*contract) : std::string()) + ")");
    // Both parts are needed: a closing market order still shows its quantity in the volume row.
    const bool marketOpen = model.open == "OPEN" && isMarketOrderType(model);
    excutiveVolumeView->setHidden(marketOpen);
    valueView->setHidden(!marketOpen);
    if (marketOpen) {
        valueView->rightLabel()->setText(marketPriceVolPrecision(model.qty, model.instrument_id));
    } else {
        excutiveVolumeView->rightLabel()->setText(EXContractOrderTexts::qtyDisplay(model));
    }
}

// The titles do not depend on the order. The trigger row was created with an empty title, so this
// call is what names it.
void EXSwapPlanTransactionCell::updatePriceLabel(const EXContractOrderModel&) {
    triggerPriceView->leftLabel()->setText(EXLanguageTools::getString("cp_overview_text29"));
    excutivePriceView->leftLabel()->setText(EXLanguageTools::getString("cp_overview_text30"));
}

// Ignores taps before an order is set or while no callback is attached. The cell changes nothing
// itself; the receiver of the callback handles the cancelling.
void EXSwapPlanTransactionCell::clickCancelButton() {
    if (orderModel && cancelOrderCallback) cancelOrderCallback(*orderModel);
}

}  // namespace Swap
