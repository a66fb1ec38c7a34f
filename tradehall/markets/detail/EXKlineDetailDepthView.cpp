/*
 * Shows the order book as a table, bids on the left and asks on the right, with bars for the
 * cumulative volume. A depth event brings the levels and their pair to applyDepth, which splits
 * them by side, sorts them best first, formats them and adds up the volumes, then refreshes the
 * cells on screen. Cells that scroll in later read the same stored rows and totals. A row's bar is
 * its running sum divided by its side's total, so the totals have to be complete before a cell is
 * configured.
 */
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailRecordTable.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;
using platform::NSTextAlignment;

namespace {

constexpr const char* kDepthCellId = "TransactionDepthTC";

// The decimals a pair's precision text gives, 8 when it gives none.
int klineDepthPrecision(const std::optional<CoinMapEntity>& pair, const std::string CoinMapEntity::*field) {
    // Without a pair, or with text that isn't a plain whole number, the result is 8: "4" gives 4,
    // while "1.5" and empty text give 8.
    if (!pair) return 8;
    const std::string& text = (*pair).*field;
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // No more than nine digits may follow the sign, so the number fits an int and stoi below can't
    // throw.
    if (i >= text.size() || text.size() - i > 9) return 8;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return 8;
    return std::stoi(text);
}

// A bar is only a length on screen, so its share is read in floating point:
// 18-decimal text division cost a tenth of every depth frame for the same pixels.
double klineDepthBarWidth(const std::string& length, const std::string& total) {
    if (total.empty()) return 0;
    const double whole = platform::NumberText::leadingDouble(total);
    // An empty or zero total gives no bar, which keeps the division below from producing an
    // infinite or undefined width.
    if (whole == 0) return 0;
    const double ratio = length.empty() ? 0 : platform::NumberText::leadingDouble(length) / whole;
    // A full bar takes half of the screen less 20 points. On a 375-point screen a running sum of
    // 30 out of 120 gives 0.25 * 355 * 0.5 = 44.375 points.
    return ratio * (klineScreenWidth() - 20) * 0.5;
}

}  // namespace

TransactionDepthTC::TransactionDepthTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, klineColor("kline.viewbg"), platform::UITableViewCellSelectionStyle::none);
    const auto font = Keelbase::themeHNFont(12);
    buyNumLabel = klineLabel(font, "kline.labelcolorLite", NSTextAlignment::left);
    buyPriceLabel = klineLabel(font, klineRiseFall(true), NSTextAlignment::right);
    sellPriceLabel = klineLabel(font, klineRiseFall(false), NSTextAlignment::left);
    sellNumLabel = klineLabel(font, "kline.labelcolorLite", NSTextAlignment::right);
    for (const auto& l : {buyNumLabel, buyPriceLabel, sellPriceLabel, sellNumLabel}) contentView()->addSubview(l);
    const double w = klineScreenWidth();
    buyLayer = platform::CALayer::layer();
    buyLayer->setBackgroundColor(klineRiseFallLight(true));
    // The bars start with no width, one point either side of the middle, and get their length in
    // configure.
    buyLayer->setFrame({w / 2 - 1, 0, 0, 30});
    sellLayer = platform::CALayer::layer();
    sellLayer->setBackgroundColor(klineRiseFallLight(false));
    sellLayer->setFrame({w / 2 + 1, 0, 0, 30});
    // The bars belong to the cell's own layer, not the content view's, which is why layoutSubviews
    // has to watch their order.
    layer()->addSublayer(buyLayer);
    layer()->addSublayer(sellLayer);
}

void TransactionDepthTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // The content view joins the cell only once it is placed; the bars go back over it.
    if (layer()->sublayers().empty() || layer()->sublayers().back() != sellLayer) {
        // Buy goes first and sell last, so the test above finds sellLayer at the end next time and
        // leaves the layers where they are.
        layer()->addSublayer(buyLayer);
        layer()->addSublayer(sellLayer);
    }
    const auto size = contentView()->bounds().size;
    const double mid = size.width / 2;
    // Volume and price share one frame on each side and are kept apart by opposite alignments. At
    // a width of 375 the left half runs from 15 to 182.5 and the right half from 192.5 to 360.
    buyNumLabel->setFrame({15, 0, mid - 20, size.height});
    buyPriceLabel->setFrame({15, 0, mid - 20, size.height});
    sellPriceLabel->setFrame({mid + 5, 0, mid - 20, size.height});
    sellNumLabel->setFrame({mid + 5, 0, mid - 20, size.height});
}

void TransactionDepthTC::configure(const EXKlineDepthRow& row, const std::string& asksTotal,
                                   const std::string& buysTotal) {
    buyNumLabel->setText(row.buysNum);
    buyPriceLabel->setText(row.buys);
    sellNumLabel->setText(row.asksNum);
    sellPriceLabel->setText(row.asks);
    const double w = klineScreenWidth();
    // Each side is measured against its own total, so the deepest filled level on either side
    // fills its half, even when one side holds far more volume.
    const double g = klineDepthBarWidth(row.buyslength, buysTotal);
    const double l = klineDepthBarWidth(row.askslength, asksTotal);
    // The buy bar grows to the left, so its origin moves with its width: 44.375 points on a
    // 375-point screen put it at 142.125, with the right edge still at 186.5.
    buyLayer->setFrame({w / 2 - g - 1, 0, g, 30});
    sellLayer->setFrame({w / 2 + 1, 0, l, 30});
}

std::shared_ptr<EXKlineDetailDepthView> EXKlineDetailDepthView::create(
    std::shared_ptr<EXKlineDetailNewViewModel> model) {
    return EXView::create<EXKlineDetailDepthView>(std::move(model));
}

EXKlineDetailDepthView::EXKlineDetailDepthView(std::shared_ptr<EXKlineDetailNewViewModel> model)
    : viewModel(std::move(model)) {}

void EXKlineDetailDepthView::onCreate() {
    EXTableView::onCreate();
    registerKlineRecordTable<TransactionDepthTC>(*tableView(), kDepthCellId);
}

void EXKlineDetailDepthView::onBind() {
    if (!viewModel) return;
    std::weak_ptr<EXKlineDetailDepthView> weak = std::static_pointer_cast<EXKlineDetailDepthView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXKlineSocketEvent& event) {
            auto self = weak.lock();
            if (!self) return;
            // The decimals follow the pair sent with the frame, not the view model's current one,
            // so levels and precision belong together.
            if (const auto* depth = std::get_if<E::KLineDepth>(&event)) self->applyDepth(depth->items, depth->entity);
        })
        .disposed(disposeBag_);
}

platform::UITableViewCellPtr EXKlineDetailDepthView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    const int row = indexPath.row;
    if (row == 0) {
        // A table cell has to be returned even before the pair is known, so a plain one stands in;
        // its identifier must be registered with the table.
        if (!viewModel || !viewModel->entity) return table.dequeueReusableCell("UITableViewCell", indexPath);
        const auto titles = klineRecordTitles(*viewModel->entity);
        return klineRecordTitlesCell(table, indexPath, titles.volume, titles.price, titles.volume);
    }
    auto cell = std::static_pointer_cast<TransactionDepthTC>(table.dequeueReusableCell(kDepthCellId, indexPath));
    const auto index = static_cast<std::size_t>(row - 1);
    // Row 0 has returned above, so the index can't wrap. Rows without a level are configured too
    // and show their dashes.
    if (index < depthDatas.size()) cell->configure(depthDatas[index], asksAlllength, buysAlllength);
    return cell;
}

void EXKlineDetailDepthView::applyDepth(const std::vector<COKDepthChartItem>& items,
                                        const std::optional<CoinMapEntity>& pair) {
    const int priceDecimals = klineDepthPrecision(pair, &CoinMapEntity::price);
    const int volumeDecimals = klineDepthPrecision(pair, &CoinMapEntity::volume);
    // These point into the caller's items and are used only within this call; sorting them moves
    // no items.
    std::vector<const COKDepthChartItem*> asks, bids;
    for (const auto& item : items)
        if (item.type == COKDepthChartItemType::ask) asks.push_back(&item);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->type == COKDepthChartItemType::bid) bids.push_back(&*it);
    // Each side starts at the best price, the lowest ask and the highest bid,
    // whichever way the frame listed its levels.
    std::stable_sort(asks.begin(), asks.end(), [](const auto* a, const auto* b) { return a->value < b->value; });
    // Bids of 99, 100 and 98 become 100, 99 and 98, the reverse direction of the asks, so row 1
    // holds the best price of both sides.
    std::stable_sort(bids.begin(), bids.end(), [](const auto* a, const auto* b) { return a->value > b->value; });
    // The totals describe a single frame; without this they would go on growing from one frame to
    // the next.
    asksAlllength = "0";
    buysAlllength = "0";
    // Must come once, before both loops, as they fill different halves of the same rows. It brings
    // back the dashes, so a side with few levels keeps none of the last frame's, and the full row
    // count that the indexing relies on.
    resetRows();
    for (std::size_t i = 0; i < kRows && i < asks.size(); ++i) {
        auto& row = depthDatas[i];
        row.asks = Keelbase::DecimalString1(platform::shortestText(asks[i]->value), priceDecimals);
        row.asksNum = Keelbase::DecimalString1(platform::shortestText(asks[i]->amount), volumeDecimals);
        // The sum is made from the formatted volumes, so it agrees with the numbers on screen.
        // Volumes of 2, 3 and 5 give running sums of 2, 5 and 10 and bar shares of 0.2, 0.5 and 1.
        // Levels past the twentieth count for nothing.
        asksAlllength = Keelbase::stringByAdding(asksAlllength, row.asksNum, volumeDecimals);
        row.askslength = asksAlllength;
    }
    for (std::size_t i = 0; i < kRows && i < bids.size(); ++i) {
        auto& row = depthDatas[i];
        row.buys = Keelbase::DecimalString1(platform::shortestText(bids[i]->value), priceDecimals);
        row.buysNum = Keelbase::DecimalString1(platform::shortestText(bids[i]->amount), volumeDecimals);
        buysAlllength = Keelbase::stringByAdding(buysAlllength, row.buysNum, volumeDecimals);
        row.buyslength = buysAlllength;
    }
    // A separate pass, because the bars divide by totals that are final only once both loops are
    // done.
    for (std::size_t i = 0; i < kRows; ++i) {
        auto cell = std::dynamic_pointer_cast<TransactionDepthTC>(
            tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(static_cast<int>(i) + 1, 0)));
        if (cell) cell->configure(depthDatas[i], asksAlllength, buysAlllength);
    }
}

}  // namespace Tradehall
