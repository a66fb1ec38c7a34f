/*
 * Shows one order as a table: the order itself, its attached take-profit and stop-loss cards if it
 * has them, then its fills. viewDidLoad works out the sections and cards once from the order, so
 * orderModel and itemMdoel must be set before the view loads. It then builds the layout and asks
 * fillsVm for the fills; each answer reloads the table. The table callbacks look up the section
 * kind in `sections`, so that vector alone sets what appears and in which order. Row counts, cells
 * and heights must agree on the empty case, where one placeholder row stands for the fills.
 */
#include "swap/orders/EXSwapDetailTransactionVC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSTableHelpers.hpp"
#include "swap/orders/EXSwapLimitOrderDetailCell.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

constexpr platform::CGFloat kFillRowHeight = 127;
// Height of the single placeholder row shown when there are no fills.
constexpr platform::CGFloat kNoFillsHeight = 180;
constexpr platform::CGFloat kStopCardHeight = 132;

// One attached take-profit or stop-loss card.
EXSwapHorThreeCellModel stopCard(const char* titleKey, const char* priceKey, const std::string& trigger,
                                 const std::string& price, bool inForce) {
    // The card has three columns, each a caption over a value: trigger, execution price and state.
    // The price is compared as text, so only exactly "0" turns into the market wording; "0.0"
    // would be shown as it is.
    EXSwapHorThreeCellModel card;
    card.leftTop = ex_localized(titleKey);
    card.leftBottom = trigger;
    card.middleTop = ex_localized(priceKey);
    // A price of "0" executes at market.
    card.middleBottom = price == "0" ? ex_localized("cp_overview_text53") : price;
    card.rightTop = ex_localized("cp_order_text87");
    // The same flag picks the state text and `available`, so the wording and the card's state
    // cannot disagree.
    card.rightBottom = ex_localized(inForce ? "cp_order_text88" : "cp_extra_text72");
    card.available = inForce;
    return card;
}

}  // namespace

// --- section header and memo strip ---

EXSHistorySectionHeaderView::EXSHistorySectionHeaderView(std::string reuseIdentifier)
    : platform::UITableViewHeaderFooterView(std::move(reuseIdentifier)) {
    const auto& content = contentView();
    setBackgroundColor(Keelbase::ThemeView::bg());
    content->setBackgroundColor(Keelbase::ThemeView::bg());
    tipLabel = platform::UILabel::create();
    tipLabel->setFont(Keelbase::ThemeFont::HeadBold());
    tipLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    content->addSubview(tipLabel);
    // 40 points down plus 20 high fills the 60 points heightForHeaderInSection returns; change
    // them together.
    of(tipLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(12);
        make.top().equalTo(content).offset(40);
        make.height().equalTo(20);
    });
}

void EXSHistorySectionHeaderView::layoutSubviews() {
    platform::UITableViewHeaderFooterView::layoutSubviews();
    // Rounded corners depend on the view's size, so they are redone on each layout pass, after the
    // base class has done its part.
    Keelbase::roundCorners(*view, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 4);
}

// Needs an object already held by a shared_ptr, since shared_from_this() throws otherwise, so it
// cannot be called from a constructor. initLayout writes to tipLabel straight after create, so
// this must have run by then.
void EXSHistoryDetailWarningView::setSubView() {
    const auto warning = Keelbase::ThemeState::warning();
    container = platform::UIView::create();
    container->setBackgroundColor(warning->withAlphaComponent(0.15));
    Keelbase::extSetBorderWidth(*container, 0.5, warning);
    Keelbase::extSetCornerRadius(*container, 4);
    imageIV = platform::UIImageView::create(svg_themeImageNamed("public_prompt"));
    tipLabel = platform::UILabel::create();
    tipLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    tipLabel->setTextColor(warning);
    addSubview(container);
    container->addSubview(imageIV);
    container->addSubview(tipLabel);
    auto self = shared_from_this();
    // 8 points above plus 28 high make up the 36 point frame initLayout gives the strip.
    of(container).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(8);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(28);
    });
    of(imageIV).makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.left().equalTo(container).offset(12);
        make.centerY().equalTo(container);
    });
    of(tipLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(imageIV).right()).offset(8);
        make.centerY().equalTo(container);
    });
}

// --- the screen ---

const std::shared_ptr<platform::UITableView>& EXSwapDetailTransactionVC::contentTableView() {
    // Built on first use and then kept. The first call must come after construction, because the
    // table needs a shared pointer to this controller.
    if (!contentTableView_) {
        contentTableView_ = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
        auto self = std::dynamic_pointer_cast<EXSwapDetailTransactionVC>(shared_from_this());
        ext_SetTableView(*contentTableView_, self, self, Keelbase::ThemeView::bg(),
                         platform::UITableViewCellSeparatorStyle::none);
        // Dequeuing by index path needs each identifier registered first. cellForRowAtIndexPath
        // casts the results without testing them, so the class registered under an identifier must
        // be the one it casts to there.
        contentTableView_->registerClass<EXSHorizontalThreeLabelTableViewCell>(cellReUseID);
        contentTableView_->registerClass<EXSwapTransactionDetailHeaderCell>(cellHeaderReUseID);
        contentTableView_->registerClass<EXSwapStopPLDetailCell>(stopPLReUseID);
        contentTableView_->registerClass<EXSwapLimitOrderDetailCell>(detailCellReUseID);
        contentTableView_->registerClass<EXSTransactionEmptyTC>(emptyTCId);
        contentTableView_->registerHeaderFooterClass<EXSHistorySectionHeaderView>(sectionHeaderId);
        auto footer = platform::UIView::create({0, 0, Keelbase::Device_W(), 60});
        footer->setBackgroundColor(Keelbase::ThemeView::bg());
        contentTableView_->setTableFooterView(footer);
    }
    return contentTableView_;
}

bool EXSwapDetailTransactionVC::shouldShowStopPL() const {
    return orderModel && !orderModel->otoOrder.hasNoData();
}

// Gives no, one or two cards, take-profit first. A trigger of "--" means that side is not set:
// "65000" with "--" gives one card.
std::vector<EXSwapHorThreeCellModel> EXSwapDetailTransactionVC::getStopCellModels() const {
    std::vector<EXSwapHorThreeCellModel> cards;
    if (!orderModel) return cards;
    const auto& oto = orderModel->otoOrder;
    if (oto.takerProfitTrigger != "--")
        cards.push_back(stopCard("cp_overview_text15", "cp_order_text36", oto.takerProfitTrigger, oto.takerProfitPrice,
                                 oto.takerProfitStatus));
    if (oto.stopLossTrigger != "--")
        cards.push_back(stopCard("cp_overview_text16", "cp_order_text37", oto.stopLossTrigger, oto.stopLossPrice,
                                 oto.stopLossStatus));
    return cards;
}

void EXSwapDetailTransactionVC::setNavCustomV() {
    navCustomView()->middleTitle()->setText(ex_localized("cp_order_text85"));
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setNavtype(EXSNavType::listtitle);
}

void EXSwapDetailTransactionVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    sections = {EXHistoryDetailSectionType::orderDetail, EXHistoryDetailSectionType::feelist};
    if (shouldShowStopPL())
        sections = {EXHistoryDetailSectionType::orderDetail, EXHistoryDetailSectionType::profirtAndLoss,
                    EXHistoryDetailSectionType::feelist};
    // The sections and cards must be ready before initLayout puts the table on screen, since the
    // table takes its counts from them.
    protiftAndLossData = getStopCellModels();
    initLayout();
    requestHistoryData(itemMdoel ? itemMdoel->instrument_id : 0, orderModel ? orderModel->oid : 0);
}

void EXSwapDetailTransactionVC::initLayout() {
    const auto& table = contentTableView();
    if (orderModel && !orderModel->memoDisplay.empty()) {
        // A table header view takes its height from its frame, so the strip is created with a
        // fixed one.
        auto memo = EXCOCustomBaseView::create<EXSHistoryDetailWarningView>(
            platform::CGRect{0, 0, Keelbase::Device_W(), 36});
        memo->tipLabel->setText(orderModel->memoDisplay);
        table->setTableHeaderView(memo);
    }
    // Automatic insets are off because the constraints below already keep the table clear of the
    // navigation bar and the bottom area; with both, the gap would be counted twice.
    table->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    const auto& content = contentView();
    content->addSubview(table);
    of(table).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(of(navCustomView()).bottom()).offset(18);
        make.bottom().equalTo(content).offset(-EX_TABBAR_BOTTOM());
    });
}

void EXSwapDetailTransactionVC::requestHistoryData(std::int64_t instrumentId, std::int64_t oid) {
    // The callback is stored in fillsVm, which this controller holds, so a strong pointer would
    // keep both alive for good. With the weak one, an answer after the screen has gone does
    // nothing.
    std::weak_ptr<EXSwapDetailTransactionVC> weak =
        std::dynamic_pointer_cast<EXSwapDetailTransactionVC>(shared_from_this());
    fillsVm->onFills = [weak] {
        if (auto self = weak.lock()) self->contentTableView()->reloadData();
    };
    // Asked for only after onFills is set, so an answer that comes during the call is not lost.
    fillsVm->load(instrumentId, oid);
}

// Counts real entries, unlike numberOfRowsInSection: with no fills this gives 0 while the table
// still has one placeholder row. Headers and footers use this count to hide themselves.
std::size_t EXSwapDetailTransactionVC::listCount(EXHistoryDetailSectionType section) const {
    if (section == EXHistoryDetailSectionType::profirtAndLoss) return protiftAndLossData.size();
    if (section == EXHistoryDetailSectionType::feelist) return tableViewRowDatas.size();
    return 1;
}

int EXSwapDetailTransactionVC::numberOfSectionsInTableView(platform::UITableView&) {
    return static_cast<int>(sections.size());
}

int EXSwapDetailTransactionVC::numberOfRowsInSection(platform::UITableView&, int section) {
    switch (sections.at(static_cast<std::size_t>(section))) {
        case EXHistoryDetailSectionType::orderDetail:
            return 1;
        case EXHistoryDetailSectionType::profirtAndLoss:
            return static_cast<int>(protiftAndLossData.size());
        case EXHistoryDetailSectionType::feelist:
            // Every fill its own row; the empty state without any.
            return std::max(1, static_cast<int>(tableViewRowDatas.size()));
    }
    return 0;
}

platform::UITableViewCellPtr EXSwapDetailTransactionVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                              const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    switch (sections.at(static_cast<std::size_t>(indexPath.section))) {
        case EXHistoryDetailSectionType::orderDetail: {
            auto cell = std::dynamic_pointer_cast<EXSwapLimitOrderDetailCell>(
                table.dequeueReusableCell(detailCellReUseID, indexPath));
            // An empty feeValue is passed as no value; it is read again each time the table
            // reloads.
            cell->setOrderModel(orderModel, feeValue.empty() ? std::nullopt : std::optional<std::string>(feeValue));
            return cell;
        }
        case EXHistoryDetailSectionType::profirtAndLoss: {
            auto cell =
                std::dynamic_pointer_cast<EXSwapStopPLDetailCell>(table.dequeueReusableCell(stopPLReUseID, indexPath));
            cell->contentView()->setBackgroundColor(Keelbase::ThemeView::newbg());
            cell->setData(protiftAndLossData.at(row));
            return cell;
        }
        case EXHistoryDetailSectionType::feelist:
            // Fills are handled below the switch.
            break;
    }
    // This must come before at(row): with no fills the table still asks for row 0, and at(0) would
    // throw.
    if (tableViewRowDatas.empty()) return table.dequeueReusableCell(emptyTCId, indexPath);
    auto cell = std::dynamic_pointer_cast<EXSHorizontalThreeLabelTableViewCell>(
        table.dequeueReusableCell(cellReUseID, indexPath));
    const auto& fill = tableViewRowDatas.at(row);
    const auto contract = itemMdoel ? itemMdoel->ex_contractInfo() : std::nullopt;
    // Without contract details the captions are left alone and the volume below is blank.
    if (contract) {
        cell->priceView()->leftLabel()->setText(ex_localized("cp_extra_text31") + "(" + contract->quote_coin + ")");
        cell->feeView()->leftLabel()->setText(ex_localized("cp_position_text2") + "(" + contract->margin_coin + ")");
        cell->volumeView()->leftLabel()->setText(ex_localized("cp_extra_text8") + " (" + volumeUnit(*contract) + ")");
    }
    // The price precision follows the order's contract while the units come from itemMdoel, so
    // both must refer to the same contract.
    cell->priceView()->rightLabel()->setText(toPricePrecision(fill.price, orderModel ? orderModel->instrument_id : 0));
    cell->volumeView()->rightLabel()->setText(contract ? volumeDisplay(*contract, fill.volume) : std::string());
    // Each fill brings its own fee precision: a fee of "0.00123456" with precision 4 shows as
    // 0.0012.
    cell->feeView()->rightLabel()->setText(exs_decimalString(decimalString(fill.fee), fill.feeCoinPrecision));
    return cell;
}

std::optional<platform::CGFloat> EXSwapDetailTransactionVC::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    switch (sections.at(static_cast<std::size_t>(indexPath.section))) {
        case EXHistoryDetailSectionType::orderDetail:
            return EXSwapLimitOrderDetailCell::cellHeight;
        case EXHistoryDetailSectionType::profirtAndLoss:
            return kStopCardHeight;
        case EXHistoryDetailSectionType::feelist:
            // Uses the same test as cellForRowAtIndexPath, so height and cell match: three fills
            // take 3 x 127 = 381 points, none takes 180.
            return tableViewRowDatas.empty() ? kNoFillsHeight : kFillRowHeight;
    }
    return 0;
}

std::optional<platform::CGFloat> EXSwapDetailTransactionVC::heightForHeaderInSection(platform::UITableView&,
                                                                                     int section) {
    // The 60 points are kept even when the list is empty; viewForHeaderInSection then hides the
    // title but the gap stays.
    return sections.at(static_cast<std::size_t>(section)) == EXHistoryDetailSectionType::orderDetail ? 0 : 60;
}

std::optional<platform::CGFloat> EXSwapDetailTransactionVC::heightForFooterInSection(platform::UITableView&,
                                                                                     int section) {
    const auto type = sections.at(static_cast<std::size_t>(section));
    if (type == EXHistoryDetailSectionType::orderDetail) return 0;
    // The 5 point gap follows only a section with real entries, not the placeholder row.
    return listCount(type) > 0 ? 5 : 0;
}

std::shared_ptr<platform::UIView> EXSwapDetailTransactionVC::viewForHeaderInSection(platform::UITableView& table,
                                                                                   int section) {
    const auto type = sections.at(static_cast<std::size_t>(section));
    if (type == EXHistoryDetailSectionType::orderDetail) return platform::UIView::create();
    auto header = std::dynamic_pointer_cast<EXSHistorySectionHeaderView>(
        table.dequeueReusableHeaderFooterView(sectionHeaderId));
    // The cast gives null when the table hands back nothing or another class; a plain view then
    // takes the header's place.
    if (!header) return platform::UIView::create();
    header->tipLabel->setText(
        ex_localized(type == EXHistoryDetailSectionType::profirtAndLoss ? "cp_overview_text12" : "cp_order_text86"));
    const bool filled = listCount(type) > 0;
    header->showTopRounder = filled;
    // Set both ways, because a reused header may have been hidden for an empty section.
    header->view->setHidden(!filled);
    return header;
}

std::shared_ptr<platform::UIView> EXSwapDetailTransactionVC::viewForFooterInSection(platform::UITableView&, int) {
    // The footer is only spacing; heightForFooterInSection decides how much of it shows.
    return platform::UIView::create();
}

}  // namespace Swap
