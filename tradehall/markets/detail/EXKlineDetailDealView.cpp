/*
 * Shows the latest deals as a table: a title row, then up to 20 deals with time, price and volume.
 * Deals arrive as socket events from the view model; updateDeals merges or replaces the stored
 * rows, sorts and trims them, and writes them straight into the cells on screen, while
 * cellForRowAtIndexPath fills cells from the same rows as they scroll in. Both take their decimals
 * from the view model's current pair, so nothing is shown until there is one. The title cell for
 * the deal and depth pages is defined here too.
 */
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailRecordTable.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;
using platform::NSTextAlignment;

namespace {

// When a deal happened, in milliseconds; a deal without its time counts as oldest.
long long klineDealMoment(const EXTickDataItem& deal) {
    // Eighteen digits at most, since the largest such number still fits a long long, so the loop
    // below can't overflow. Empty or longer text counts as having no time.
    if (deal.ts.empty() || deal.ts.size() > 18) return std::numeric_limits<long long>::min();
    long long moment = 0;
    for (const char c : deal.ts) {
        // One character that isn't a digit, a sign or a decimal point included, voids the whole
        // time; a partly read number would sort the deal to a wrong place.
        if (c < '0' || c > '9') return std::numeric_limits<long long>::min();
        moment = moment * 10 + (c - '0');
    }
    return moment;
}

}  // namespace

EXMarketDetailRecordCell::EXMarketDetailRecordCell(platform::UITableViewCellStyle style,
                                                   const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, klineColor("kline.viewbg"), platform::UITableViewCellSelectionStyle::none);
    const auto font = Keelbase::ThemeFont::MinimumRegular();
    leftLabel = klineLabel(font, "kline.labelcolorMedium", NSTextAlignment::left);
    middleLabel = klineLabel(font, "kline.labelcolorMedium", NSTextAlignment::center);
    rightLabel = klineLabel(font, "kline.labelcolorMedium", NSTextAlignment::right);
    for (const auto& l : {leftLabel, middleLabel, rightLabel}) {
        l->setText("");
        contentView()->addSubview(l);
    }
}

void EXMarketDetailRecordCell::setTitles(const std::string& left, const std::string& middle, const std::string& right) {
    leftLabel->setText(left);
    middleLabel->setText(middle);
    rightLabel->setText(right);
}

void EXMarketDetailRecordCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The three frames overlap on purpose of width, and the alignments keep the texts apart. At a
    // width of 375 the left label runs from 15 to 140, the middle one from 93.75 to 281.25 and the
    // right one from 235 to 360, which leaves 15 points at both edges.
    leftLabel->setFrame({15, 0, size.width / 3, size.height});
    middleLabel->setFrame({size.width / 4, 0, size.width / 2, size.height});
    rightLabel->setFrame({size.width * 2 / 3 - 15, 0, size.width / 3, size.height});
}

EXKlineDealCell::EXKlineDealCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, klineColor("kline.viewbg"), platform::UITableViewCellSelectionStyle::none);
    const auto font = Keelbase::themeHNFont(12);
    timeLabel = klineLabel(font, "kline.labelcolorLite", NSTextAlignment::left);
    priceLabel = klineLabel(font, klineRiseFall(true), NSTextAlignment::center);
    volumeLabel = klineLabel(font, "kline.labelcolorLite", NSTextAlignment::right);
    for (const auto& l : {timeLabel, priceLabel, volumeLabel}) {
        l->setText("");
        contentView()->addSubview(l);
    }
}

void EXKlineDealCell::configure(const EXTickDataItem& deal, int volumeDecimal, int priceDecimal) {
    timeLabel->setText(deal.time);
    priceLabel->setText(Keelbase::DecimalString1(deal.price, priceDecimal));
    // The colour is set on each call because a reused cell may still have the other side's. Text
    // other than exactly "BUY" gets the falling colour.
    priceLabel->setTextColor(klineRiseFall(deal.side == "BUY"));
    volumeLabel->setText(Keelbase::DecimalString1(deal.vol, volumeDecimal));
}

void EXKlineDealCell::clear() {
    for (const auto& l : {timeLabel, priceLabel, volumeLabel}) l->setText("");
}

void EXKlineDealCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    timeLabel->setFrame({15, 0, size.width / 3, size.height});
    priceLabel->setFrame({size.width / 4, 0, size.width / 2, size.height});
    volumeLabel->setFrame({size.width * 2 / 3 - 15, 0, size.width / 3, size.height});
}

std::shared_ptr<EXKlineDetailDealView> EXKlineDetailDealView::initViewModel(
    std::shared_ptr<EXKlineDetailNewViewModel> model) {
    return EXView::create<EXKlineDetailDealView>(std::move(model));
}

EXKlineDetailDealView::EXKlineDetailDealView(std::shared_ptr<EXKlineDetailNewViewModel> model)
    : viewModel(std::move(model)) {}

void EXKlineDetailDealView::onCreate() {
    EXTableView::onCreate();
    registerKlineRecordTable<EXKlineDealCell>(*tableView(), EXKlineDealCell::kIdentifier);
}

void EXKlineDetailDealView::onBind() {
    if (!viewModel) return;
    // The subscription holds the view weakly, so it doesn't keep a closed page alive.
    // shared_from_this needs a shared owner, so this can't run from the constructor.
    std::weak_ptr<EXKlineDetailDealView> weak = std::static_pointer_cast<EXKlineDetailDealView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXKlineSocketEvent& event) {
            auto self = weak.lock();
            if (!self) return;
            if (const auto* history = std::get_if<E::OrderHistory>(&event)) self->updateDeals(history->items, true);
            if (const auto* live = std::get_if<E::OrderData>(&event)) self->updateDeals(live->item);
        })
        .disposed(disposeBag_);
}

platform::UITableViewCellPtr EXKlineDetailDealView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    const int row = indexPath.row;
    // Without a pair there are no titles to build; row 0 then falls through to a deal cell, which
    // is cleared below.
    if (row == 0 && viewModel && viewModel->entity) {
        const auto titles = klineRecordTitles(*viewModel->entity);
        return klineRecordTitlesCell(table, indexPath, Keelbase::localized("kline_text_dealTime"), titles.price,
                                     titles.volume);
    }
    auto cell =
        std::static_pointer_cast<EXKlineDealCell>(table.dequeueReusableCell(EXKlineDealCell::kIdentifier, indexPath));
    // A reused row shows its own deal or nothing, never the row it last showed.
    const auto index = static_cast<std::size_t>(row - 1);
    // The row is tested first because for row 0 the index wraps round to a huge unsigned number.
    // Row 3 shows deal 2 counting from zero; with five deals stored, rows 6 to 20 are blank.
    if (row > 0 && index < tableViewRowDatas.size() && viewModel && viewModel->entity) {
        cell->configure(tableViewRowDatas[index], viewModel->entity->volDecimal(), viewModel->entity->priceDecimal());
    } else {
        cell->clear();
    }
    return cell;
}

void EXKlineDetailDealView::updateDeals(const std::vector<EXTickDataItem>& batch, bool snapshot) {
    // A batch that arrives before the pair is known is dropped, not kept for later: its decimals
    // come from the pair.
    if (!viewModel || !viewModel->entity) return;
    std::vector<EXTickDataItem> rows = batch;
    // New deals go in front of the stored ones. The sort is stable, so at equal times a live deal
    // stays above those already shown.
    if (!snapshot) rows.insert(rows.end(), tableViewRowDatas.begin(), tableViewRowDatas.end());
    // The stream lists a batch oldest first; the pane shows the newest on top.
    std::stable_sort(rows.begin(), rows.end(), [](const EXTickDataItem& a, const EXTickDataItem& b) {
        // Deals without a usable time have the smallest moment, so they sink to the bottom and are
        // the first to be cut.
        return klineDealMoment(a) > klineDealMoment(b);
    });
    // Trimming has to follow the sort: with 20 deals stored and 3 arriving, the 3 oldest of the 23
    // go, whichever batch they came from.
    if (rows.size() > kMaxDeals) rows.resize(kMaxDeals);
    tableViewRowDatas = std::move(rows);
    const auto& pair = *viewModel->entity;
    for (std::size_t i = 0; i < tableViewRowDatas.size(); ++i) {
        // The table gives no cell for a row that is off screen; such rows read the stored deals
        // when they scroll in. The offset of one skips the title row.
        auto cell = std::dynamic_pointer_cast<EXKlineDealCell>(
            tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(static_cast<int>(i) + 1, 0)));
        if (cell) cell->configure(tableViewRowDatas[i], pair.volDecimal(), pair.priceDecimal());
    }
}

void EXKlineDetailDealView::listWillAppear() {
    // A page that already has deals doesn't subscribe again when it reappears, and a pair without
    // a name isn't subscribed at all.
    if (!tableViewRowDatas.empty() || !viewModel || !viewModel->entity || viewModel->entity->name.empty()) return;
    viewModel->startTrackTimer();
    viewModel->wsService->subscribeDetail();
}

}  // namespace Tradehall
