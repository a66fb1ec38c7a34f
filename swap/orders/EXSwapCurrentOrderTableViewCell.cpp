/*
 * Builds the cell for one open order, fills it from a model and passes taps back to the owner
 * through two callbacks. The constructor creates the views and adds the placed ones to the content
 * view before the layout runs, because constraints need a common ancestor. updateCell keeps its
 * own copy of the order, writes the texts and refreshes the gauge. The click handlers for cancel
 * and detail work from that copy, so they do nothing until the first update. Quantities stay
 * strings through the arithmetic and become a double only for the gauge.
 */
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"

#include <algorithm>

#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXSwapOrderCellParts.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCircleProgressView.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

EXSwapCurrentOrderTableViewCell::EXSwapCurrentOrderTableViewCell(platform::UITableViewCellStyle style,
                                                                 const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    using F = Keelbase::ThemeFont;
    progressView = EXCircleProgressView::create();
    dealTypeLabel = orderCellLabel(F::BodyMedium(), nullptr, platform::NSTextAlignment::center);
    nameLabel = orderCellLabel(F::HeadBold(), Keelbase::ThemeLabel::colorLite());
    timeLabel = orderCellLabel(F::Semibold(), Keelbase::UIColorEx().named("bText2"));
    contractTypeLabel =
        orderCellLabel(F::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight(), platform::NSTextAlignment::center);
    onlySubTypeLabel = orderCellTag(EXLanguageTools::getString("cp_order_text54"));
    onlySubTypeLabel->setHidden(true);

    cancelButton = Keelbase::RepeatButton::create();
    cancelButton->setTitle(EXLanguageTools::getString("cp_order_text68"), platform::UIControlStateNormal);
    cancelButton->titleLabel()->setFont(F::SecondaryMedium());
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    cancelButton->layer()->setBorderWidth(1);
    cancelButton->layer()->setBorderColor(Keelbase::ThemeLabel::colorLite());
    cancelButton->layer()->setCornerRadius(4);
    // The handler captures a plain `this`: the cell owns the button and the button owns the
    // handler, so a shared pointer here would form a cycle. The button must not send events once
    // the cell is gone.
    cancelButton->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) { clickCancelButton(); },
        platform::UIControlEventTouchUpInside);

    detailView = orderSourceMarker();
    detailView->setHidden(true);
    detailView->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) { clickDetailButton(); },
        platform::UIControlEventTouchUpInside);

    priceView = orderDetailRow(EXLanguageTools::getString("cp_overview_text30"));
    // No caption yet: it carries the contract's volume unit, which is known only once
    // updateVolumeLabel has an order.
    volumeView = orderDetailRow("");
    stopProfitView = orderDetailRow(EXLanguageTools::getString("cp_overview_text12"));
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());

    const auto& content = contentView();
    // The element type is spelled out because the pointers differ in type and a bare braced list
    // could not deduce a common one.
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, timeLabel, cancelButton, onlySubTypeLabel, progressView, volumeView, priceView,
             stopProfitView, horLineView})
        content->addSubview(view);
    initLayout();
}

// Rows hang from the top, each from the one above, and only the separator is tied to the bottom.
// The content therefore does not set the cell's height; the table has to supply enough. The three
// detail rows alone take 16 + 10 + 16 + 10 + 16 = 68 points.
void EXSwapCurrentOrderTableViewCell::initLayout() {
    const auto content = contentView();
    of(nameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(16);
        make.height().equalTo(20);
    });
    of(timeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(nameLabel);
        make.right().equalTo(content).offset(-16);
    });
    of(dealTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(nameLabel);
        make.top().equalTo(of(nameLabel).bottom()).offset(11);
    });
    // The tag hangs on dealTypeLabel and nothing hangs on the tag, so hiding it moves no other
    // view.
    of(onlySubTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(5);
        make.centerY().equalTo(dealTypeLabel);
        make.width().equalTo(70);
        make.height().equalTo(16);
    });
    of(cancelButton).makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(47);
        make.height().equalTo(24);
        make.right().equalTo(content).offset(-16);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(progressView).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(16);
        make.width().height().equalTo(46);
        // The gauge takes its top from the volume row, while that row takes its left edge from the
        // gauge. The two do not conflict, since one is vertical and the other horizontal.
        make.top().equalTo(volumeView);
    });
    of(volumeView).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(progressView).right()).offset(8);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(15);
        make.height().equalTo(16);
        make.right().equalTo(content);
    });
    of(priceView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(volumeView).bottom()).offset(10);
        make.left().right().height().equalTo(volumeView);
    });
    of(stopProfitView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(priceView).bottom()).offset(10);
        make.left().right().height().equalTo(volumeView);
    });
    of(horLineView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

void EXSwapCurrentOrderTableViewCell::updateCell(const EXContractOrderModel& model) {
    orderModel = model;
    const std::string typeName = orderTypeName(model);
    contractTypeLabel->setText(typeName);
    titleResizeSize(*contractTypeLabel, 1, 4);
    const auto color = orderWayColor(model.side);
    dealTypeLabel->setTextColor(color);
    dealTypeLabel->setText(typeName + "/" + display(model.side));
    progressView->textColor = color;
    nameLabel->setText(model.showName());
    timeLabel->setText(EXSDateTools::strToTimeString(model.created_at, "yyyy-MM-dd HH:mm:ss"));
    priceView->rightLabel()->setText(toPricePrecision(model.px, model.instrument_id));
    // Set in both directions on each update, as a reused cell may still carry the state of another
    // order.
    onlySubTypeLabel->setHidden(!model.isOnlySubtract());
    titleResizeSize(*onlySubTypeLabel, 1, 4);
    updateVolumeLabel(model);
    priceView->leftLabel()->setText(EXLanguageTools::getString("cp_order_text42"));
    // The triggers are joined as text; "--" marks a missing one, so an order with only a
    // take-profit reads like "65000/--".
    stopProfitView->rightLabel()->setText(model.otoOrder.takerProfitTrigger + "/" + model.otoOrder.stopLossTrigger);
    if (model.getSourceType()) {
        if (auto label = std::dynamic_pointer_cast<platform::UILabel>(detailView->subviews().front()))
            label->setText(typeName);
    }
}

double EXSwapCurrentOrderTableViewCell::fillPercent(const std::string& cumQty, const std::string& qty) {
    // The ratio is cut to two decimals before it is multiplied by 100, which is what gives a whole
    // percent: 1 of 3 gives 0.333333333333, then 0.33, then 33. The cap applies only at the top,
    // so 5 of 4 gives 125 and returns 100.
    const std::string ratio = bigDiv(cumQty, qty, 12, false);
    const std::string percent = bigMul(exs_decimalString(decimalString(ratio), 2), "100", 12, false);
    return std::min<double>(Keelbase::StringToFloat(percent), 100);
}

void EXSwapCurrentOrderTableViewCell::updateVolumeLabel(const EXContractOrderModel& model) {
    // The gauge is worked out from the same two strings the label shows, so the two cannot drift
    // apart.
    const std::string cum = EXContractOrderTexts::cumQtyDisplay(model);
    const std::string qty = EXContractOrderTexts::qtyDisplay(model);
    progressView->progress = fillPercent(cum, qty);
    // The redraw is asked for after both inputs are in place: progress just above, and textColor,
    // which updateCell sets before calling this.
    progressView->setNeedsDisplay();
    // The lookup can yield null; the unit is then empty and the caption ends in " ()".
    const auto* contract = EXSwapPublicInfo::shared().contract(model.instrument_id);
    volumeView->leftLabel()->setText(EXLanguageTools::getString("cp_order_text43") + " (" +
                                     (contract ? volumeUnit(*contract) : std::string()) + ")");
    volumeView->rightLabel()->setText(cum + "/" + qty);
}

void EXSwapCurrentOrderTableViewCell::clickCancelButton() {
    if (orderModel && cancelOrderCallback) cancelOrderCallback(*orderModel);
}

void EXSwapCurrentOrderTableViewCell::clickDetailButton() {
    if (!orderModel) return;
    // An order for which no type is found yields no value, and the tap is then dropped.
    const auto type = orderTypeOf(*orderModel);
    if (type && showDetailCallback) showDetailCallback(*orderModel, *type);
}

void EXSwapCurrentOrderTableViewCell::clickpromptButton() {
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(EXLanguageTools::getString("cp_content_text14"), "",
                            EXLanguageTools::getString("cp_extra_text28"), std::nullopt);
    EXAlert::showAlert(alert, 20, false);
}

}  // namespace Swap
