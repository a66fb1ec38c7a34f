/*
 * Turns one order record into display texts and shows them as a column of rows under the
 * contract's name and status. The cell stores the order, hands it to the row block and then asks
 * for an update; the block has the texts worked out in one place and copies them into its labels.
 * The block's own copy of the order serves the button actions and decides whether a profit is
 * shown, so it must be set before the update. The record itself is not modified.
 */
#include "swap/orders/EXSwapLimitOrderDetailCell.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXSwapTransactionTypes.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

constexpr const char* kDetailNone = "--";
// A cancelled order that had filled part of its quantity.
constexpr long long kPartFilledCancelled = 5;

// An order whose type could not be determined matches no kind, so it takes the plain price and
// volume branches below.
bool isOrderKind(const std::optional<EXSwapMarketOrderType>& type, EXSwapMarketOrderType::Kind kind) {
    return type && type->kind == kind;
}

}  // namespace

// Works in layers: record values first, then placeholders for empty prices, then the overrides for
// status 5 and forced reductions. Later steps rely on the earlier ones, so the order matters.
EXSwapOrderDetailTexts EXSwapOrderDetailTexts::of(const EXContractOrderModel& order,
                                                  const std::optional<std::string>& totalFee) {
    EXSwapOrderDetailTexts t;
    const auto source = order.getSourceType();
    const auto orderType = orderTypeOf(order);
    // May be null for an unknown instrument. Each use below checks it and falls back to empty
    // text, so a title then shows empty brackets.
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    const bool market = isOrderKind(orderType, EXSwapMarketOrderType::Kind::market);
    const bool forced = isOrderKind(source, EXSwapMarketOrderType::Kind::forceReducePosition);

    t.side = display(order.side);
    // Any side other than the two sells counts as rising.
    t.sideRises = order.side != BTContractOrderWay::sell_CloseLong && order.side != BTContractOrderWay::sell_OpenShort;
    t.time = EXSDateTools::strToTimeString(order.created_at, "yyyy-MM-dd HH:mm:ss");

    // The placeholders stay in this copy; the record is the list's too.
    EXContractOrderModel shown = order;
    if (shown.avg_px.empty()) shown.avg_px = kDetailNone;
    if (shown.px.empty()) shown.px = kDetailNone;
    // A known total wins over the record's fee, even when it is an empty string. The two overrides
    // that follow replace either one.
    std::string fee = totalFee.value_or(order.feeValue);
    // Status 5 overrides real values as well as empty ones: a limit order with average price 101.5
    // and price 102 shows "--/--", and its filled part is formatted from "0".
    if (order.orderStatus == kPartFilledCancelled) {
        shown.avg_px = shown.px = kDetailNone;
        shown.cum_qty = "0";
        fee = kDetailNone;
    }
    if (forced) fee = kDetailNone;
    t.fee = fee;

    t.priceTitle = ex_localized("cp_overview_text47") + "/" + ex_localized("cp_overview_text6");
    // Forced is tested before market, so a forced reduction shows no prices whatever its order
    // type. A market order has no limit price and shows the market text in second place. Otherwise
    // an average of 101.5 with an empty price gives "101.5/--".
    if (forced)
        t.price = "--/--";
    else if (market)
        t.price = shown.avg_px + "/" + ex_localized("cp_overview_text53");
    else
        t.price = shown.avg_px + "/" + (shown.px == kDetailNone ? shown.px : toPricePrecision(shown.px, order.instrument_id));

    const std::string unit = contract ? volumeUnit(*contract) : std::string();
    const std::string filled = EXContractOrderTexts::cumQtyDisplay(shown);
    // For an opening market order the ordered amount is titled in the margin coin while the filled
    // part is in the volume unit, so each half of the title carries its own unit. In the other
    // cases both halves share one unit.
    if (order.isOpen() && market) {
        t.volumeTitle = ex_localized("cp_order_text60") + "(" + unit + ")/" + ex_localized("cp_order_text102") + "(" +
                        (contract ? contract->marginCoin : std::string()) + ")";
        // Takes the quantity from the record and formats it with the market order's own precision
        // rule, unlike the branch below.
        t.volume = filled + "/" + marketPriceVolPrecision(order.qty, order.instrument_id);
    } else {
        t.volumeTitle = ex_localized("cp_order_text60") + "/" + ex_localized("cp_overview_text8") + "(" + unit + ")";
        t.volume = filled + "/" + EXContractOrderTexts::qtyDisplay(shown);
    }

    // The type row reads the type code alone.
    const auto byType = EXSwapMarketOrderType::withTypeCode(order.type);
    // An unknown type code leaves the row's value empty.
    t.type = byType ? byType->display() : std::string();
    t.typeTip = forced;

    t.profitTitle = ex_localized("cp_order_text8") + "(" + (contract ? contract->margin_coin : std::string()) + ")";
    t.profit = toValuePrecision(order.realizedAmount, order.instrument_id, true);
    t.id = order.id;
    return t;
}

// --- the block of rows ---

void EXSwapLimitOrderNewDetailView::setSubView() {
    // Requires the view to be owned by a shared_ptr already, so this can't be called from the
    // constructor.
    auto self = shared_from_this();
    // Holds addresses of the members because the rows don't exist until the loop creates them. A
    // null title means the text is set elsewhere: the volume title by updateView, the id title
    // just after the loop.
    const std::pair<std::shared_ptr<SLSwapHorDetailView>*, const char*> rows[] = {
        {&sideTypeView, "cp_order_direction_label"}, {&priceView, "cp_overview_text6"},
        {&volumeView, nullptr},                      {&profitandlossView, "cp_order_text54"},
        {&withDrawView, "cp_position_text2"},        {&typeView, "cp_order_text93"},
        {&timeLabelView, "cp_contract_data_text20"}, {&idLabelView, nullptr},
    };
    std::shared_ptr<SLSwapHorDetailView> above;
    for (const auto& [row, title] : rows) {
        *row = SLSwapHorDetailView::create();
        if (title) (*row)->leftLabel()->setText(ex_localized(title));
        addSubview(*row);
        // Each row hangs from the one before, so the table's order is the order on screen. Rows
        // start 38 points apart from 18, so the eighth starts at 284 and ends at 302.
        of(*row).makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalTo(self);
            make.height().equalTo(kRowHeight);
            if (above)
                make.top().equalTo(of(above).bottom()).offset(20);
            else
                make.top().equalTo(self).offset(18);
        });
        above = *row;
    }
    idLabelView->leftLabel()->setText("ID");
    idLabelView->setShowTipBtn(true);
    idLabelView->rightButton()->setImage(svg_themeImageNamed("trade_icon_compared"), platform::UIControlStateNormal);
    idLabelView->rightButton()->setImage(svg_themeImageNamed("trade_icon_compared"), platform::UIControlStateSelected);
    // The rows store these blocks and the view owns the rows; a strong capture would form a cycle
    // and keep the view alive for good.
    std::weak_ptr<EXSwapLimitOrderNewDetailView> weak =
        std::static_pointer_cast<EXSwapLimitOrderNewDetailView>(self);
    typeView->clickMiddleBtnBlock = [weak] {
        if (auto view = weak.lock()) view->clickDetailButton();
    };
    idLabelView->clickMiddleBtnBlock = [weak] {
        if (auto view = weak.lock()) view->copyOrderId();
    };
}

// Texts come from `model`, but the profit check reads the stored `orderModel`. A caller must
// assign that member first, as setOrderModel does, or the profit stays blank.
void EXSwapLimitOrderNewDetailView::updateView(const EXContractOrderModel& model,
                                               const std::optional<std::string>& totalFee) {
    const auto t = EXSwapOrderDetailTexts::of(model, totalFee);
    sideTypeView->rightLabel()->setText(t.side);
    sideTypeView->rightLabel()->setTextColor(Keelbase::RiseFallColor::color(t.sideRises));
    timeLabelView->rightLabel()->setText(t.time);
    priceView->leftLabel()->setText(t.priceTitle);
    priceView->rightLabel()->setAttributedText(exs_specailShow(t.price));
    volumeView->leftLabel()->setText(t.volumeTitle);
    volumeView->rightLabel()->setAttributedText(exs_specailShow(t.volume));
    typeView->rightLabel()->setText(t.type);
    // Once shown the icon stays; only its action follows the record.
    typeView->setShowTipBtn(t.typeTip);
    profitandlossView->leftLabel()->setText(t.profitTitle);
    if (orderModel)
        setUpAndDownText(*profitandlossView->rightLabel(), t.profit);
    else
        profitandlossView->rightLabel()->setText("");
    withDrawView->rightLabel()->setText(t.fee);
    idLabelView->rightLabel()->setText(t.id);
}

// Works out the order type afresh from the stored record, and shows nothing if there is no record
// or no type.
void EXSwapLimitOrderNewDetailView::clickDetailButton() {
    if (!orderModel) return;
    if (auto type = orderTypeOf(*orderModel)) EXSNormalAlert::alertShow(*orderModel, *type);
}

void EXSwapLimitOrderNewDetailView::copyOrderId() {
    // Copies from the stored record, not from the label.
    platform::UIPasteboard::general().setString(orderModel ? orderModel->id : std::string());
    EXAlert::showSuccess(ex_localized("common_tip_copySuccess"));
}

// --- the cell ---

EXSwapLimitOrderDetailCell::EXSwapLimitOrderDetailCell(platform::UITableViewCellStyle style,
                                                       const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::bg());
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::UIColorEx().bSeperator());
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::getFont(24, platform::UIFontWeight::bold));
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setTextAlignment(platform::NSTextAlignment::center);
    dealTypeView = platform::UILabel::create();
    dealTypeView->setFont(Keelbase::ThemeFont::Semibold());
    dealTypeView->setTextColor(Keelbase::UIColorEx().bText2());
    dealTypeView->setTextAlignment(platform::NSTextAlignment::center);
    mainView = EXCOCustomBaseView::create<EXSwapLimitOrderNewDetailView>();
    content->addSubview(nameLabel);
    content->addSubview(dealTypeView);
    content->addSubview(horLineView);
    content->addSubview(mainView);
    // The heights and gaps add up to 100 above the separator and 110 above the row block. With
    // cellHeight at 424 the block gets 314 points, enough for its rows, which end at 302. Changing
    // a row's height or gap means checking that constant too.
    of(nameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(22);
        make.height().equalTo(24);
        make.centerX().equalTo(content);
    });
    of(dealTypeView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(nameLabel).bottom()).offset(8);
        make.height().equalTo(16);
        make.centerX().equalTo(content);
    });
    of(horLineView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(dealTypeView).bottom()).offset(30);
        make.height().equalTo(0.5);
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
    });
    of(mainView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(dealTypeView).bottom()).offset(40);
        make.left().right().bottom().equalTo(content);
    });
}

// Can be called again for the same order once the fee total is known. Without a model the stored
// orders are cleared too, but updateView is not called, so the rows keep their last texts.
void EXSwapLimitOrderDetailCell::setOrderModel(const std::optional<EXContractOrderModel>& model,
                                               const std::optional<std::string>& totalFee) {
    orderModel_ = model;
    nameLabel->setText(model ? model->showName() : std::string());
    dealTypeView->setText(model ? model->statusDisplay : std::string());
    // Must come before updateView, which reads this member.
    mainView->orderModel = model;
    if (model) mainView->updateView(*model, totalFee);
}

void EXSwapLimitOrderDetailCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // Done after the base layout and on each pass, so the rounding is renewed when the cell is
    // laid out again.
    Keelbase::roundCorners(*mainView, platform::UIRectCornerAllCorners, 5);
}

}  // namespace Swap
