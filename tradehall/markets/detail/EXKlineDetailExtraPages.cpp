/*
 * Fills three further pages of the detail screen: the ETF information, the list of ETF adjustments
 * and the coin's introduction. The last two are built from two-part text rows stacked in a shared
 * cell, EXKlineRowsCell. The ETF and introduction pages listen to the view model's events and also
 * fill themselves from its stored values when they appear; the adjustments page reloads when its
 * own model reports a change. The introduction page works out its row height itself, so that sum
 * has to match how the cell stacks its rows.
 */
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"

#include <cmath>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/markets/detail/EXKlineETFViews.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;

namespace {

constexpr const char* kRowsCellId = "EXKlineRowsCell";

std::string klineDashWhenEmpty(const std::string& text) {
    return text.empty() ? std::string("--") : text;
}

}  // namespace

std::shared_ptr<EXTwofoldView> EXTwofoldView::create(const std::string& title, EXTwofoldViewType type) {
    auto row = std::make_shared<EXTwofoldView>();
    row->type = type;
    row->titleLabel = klineLabel(Keelbase::ThemeFont::BodyRegular(), "kline.labelcolorMedium");
    row->titleLabel->setText(title);
    row->subtitleLabel =
        klineLabel(Keelbase::ThemeFont::BodyRegular(), "kline.labelcolorLite", platform::NSTextAlignment::right);
    row->subtitleLabel->setNumberOfLines(2);
    row->bottomLine = platform::UIView::create();
    row->bottomLine->setBackgroundColor(klineColor("kline.viewseperator"));
    row->addSubview(row->titleLabel);
    row->addSubview(row->subtitleLabel);
    row->topLine = platform::UIView::create();
    row->topLine->setBackgroundColor(klineColor("kline.viewseperator"));
    // Hidden from the start, so a separator shows at the bottom only, unless the owner of the row
    // reveals this one.
    row->topLine->setHidden(true);
    row->addSubview(row->bottomLine);
    row->addSubview(row->topLine);
    // The row owns the recogniser and the recogniser owns this closure, so a strong pointer here
    // would form a cycle and the row would not be freed.
    std::weak_ptr<EXTwofoldView> weak = row;
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        auto self = weak.lock();
        // The callback is looked up at the moment of the tap, so it may be set or replaced after
        // the row is made; a row without one ignores taps.
        if (self && self->didClickedCallback) self->didClickedCallback();
    });
    row->addGestureRecognizer(tap);
    return row;
}

void EXTwofoldView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    bottomLine->setFrame({0, size.height - 0.5, size.width, 0.5});
    topLine->setFrame({0, 0, size.width, 0.5});
    // A single row gives its whole width to the title and leaves before the split below.
    if (type == EXTwofoldViewType::single) {
        titleLabel->setFrame(bounds());
        subtitleLabel->setHidden(true);
        return;
    }
    // The title takes the width it needs, up to half the row. In a row of 343 points a title of 60
    // puts the subtitle at 68 with 275 points; a title that wants 200 gets 171.5 and leaves 163.5.
    const double titleWidth = std::min(size.width / 2, titleLabel->intrinsicContentSize().width);
    titleLabel->setFrame({0, 0, titleWidth, size.height});
    subtitleLabel->setFrame({titleWidth + 8, 0, size.width - titleWidth - 8, size.height});
}

EXKlineRowsCell::EXKlineRowsCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(klineColor("kline.viewbg"));
    contentView()->setBackgroundColor(klineColor("kline.viewbg"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// The old rows leave the cell before the new ones come in, so a reused cell doesn't stack two
// sets. The same views may be passed again, as the introduction page does.
void EXKlineRowsCell::setRows(std::vector<std::shared_ptr<platform::UIView>> views) {
    for (const auto& row : rows) row->removeFromSuperview();
    rows = std::move(views);
    for (const auto& row : rows) contentView()->addSubview(row);
    setNeedsLayout();
}

void EXKlineRowsCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // The 32 points are the margins of 16 on the left and right.
    const double width = contentView()->bounds().size.width - 32;
    double y = 10;
    for (const auto& row : rows) {
        // Two-part rows have a fixed height of 46. Other views get the height they want at this
        // width, with 1e6 as a practically unlimited height, plus 10 points of spacing. The
        // introduction page repeats these numbers in heightForRowAtIndexPath, so change both
        // together.
        const double h = dynamic_cast<EXTwofoldView*>(row.get()) ? 46 : row->sizeThatFits({width, 1e6}).height + 10;
        row->setFrame({16, y, width, h});
        y += h;
    }
}

void EXKlineDetailETFInfoView::onCreate() {
    EXTableView::onCreate();
    // Registered through a factory, because the cell is built by its own make function.
    tableView()->registerCell(TransactionETFInfoCell::identifier,
                              [](const std::string& id) -> platform::UITableViewCellPtr {
                                  return TransactionETFInfoCell::make(platform::UITableViewCellStyle::defaultStyle, id);
                              });
}

void EXKlineDetailETFInfoView::onBind() {
    if (!viewModel) return;
    std::weak_ptr<EXKlineDetailETFInfoView> weak =
        std::static_pointer_cast<EXKlineDetailETFInfoView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXKlineSocketEvent& event) {
            auto self = weak.lock();
            if (!self) return;
            // The event carries the pair and its net value together, so the two shown belong to
            // the same update.
            if (const auto* value = std::get_if<E::KLineNetworth>(&event))
                self->configure(value->item.first, value->item.second);
        })
        .disposed(disposeBag_);
}

void EXKlineDetailETFInfoView::listWillAppear() {
    // Fills the page from what the view model already holds and doesn't wait for the next event.
    // Before a net value is known, a default one is used, so the pair's part can still be shown.
    if (viewModel && viewModel->entity)
        configure(*viewModel->entity, viewModel->networth.value_or(EXETFNetValueModel{}));
}

void EXKlineDetailETFInfoView::configure(const CoinMapEntity& pair, const EXETFNetValueModel& value) {
    // The values go straight into the cell and aren't stored by the page. If the table has no cell
    // at that position yet, nothing happens, and the next event or appearance brings them again.
    auto cell = std::dynamic_pointer_cast<TransactionETFInfoCell>(tableView()->cellForRowAtIndexPath({0, 0}));
    if (cell) cell->configure(pair, value);
}

platform::UITableViewCellPtr EXKlineDetailETFInfoView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                             const platform::NSIndexPath& indexPath) {
    return table.dequeueReusableCell(TransactionETFInfoCell::identifier, indexPath);
}

void EXKlineDetailWarehouseRecordView::onCreate() {
    EXTableView::onCreate();
    tableView()->registerClass<EXKlineRowsCell>(kRowsCellId);
    std::weak_ptr<EXKlineDetailWarehouseRecordView> weak =
        std::static_pointer_cast<EXKlineDetailWarehouseRecordView>(shared_from_this());
    adjustments->onChange = [weak] {
        // The work is queued on the main queue, where views have to be changed. The pointer is
        // weak in both closures, as the page may go away before the queued part runs.
        platform::DispatchQueue::main().async([weak] {
            auto view = weak.lock();
            if (!view) return;
            view->tableView()->reloadData();
            // Called after the reload, so a listener that reads the list's height finds the new
            // records counted.
            if (view->listHeightChanged) view->listHeightChanged();
        });
    };
}

platform::UITableViewCellPtr EXKlineDetailWarehouseRecordView::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXKlineRowsCell>(table.dequeueReusableCell(kRowsCellId, indexPath));
    const auto index = static_cast<std::size_t>(indexPath.row);
    if (index >= recordList.size()) return cell;
    // The texts are read by position: the title, then the net value, then the figures before and
    // after the adjustment. At least four entries are needed, and their order must match the
    // labels below.
    const auto texts = EXEtfAdjustmentsVm::rowTexts(recordList[index]);
    auto title = EXTwofoldView::create(texts[0], EXTwofoldViewType::single);
    title->titleLabel->setTextColor(klineColor("kline.labelcolorLite"));
    auto networth = EXTwofoldView::create(Keelbase::localized("market_tab_etf_tran"));
    networth->subtitleLabel->setText(texts[1]);
    auto before = EXTwofoldView::create(Keelbase::localized("market_tab_etf_before"));
    before->subtitleLabel->setText(texts[2]);
    auto after = EXTwofoldView::create(Keelbase::localized("market_tab_etf_after"));
    after->subtitleLabel->setText(texts[3]);
    // The rows are made anew whenever a cell is requested, and setRows takes away those the reused
    // cell had.
    cell->setRows({title, networth, before, after});
    return cell;
}

void EXKlineDetailWarehouseRecordView::scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool) {
    // Pulled past the last record: the next page.
    const double bottom = scrollView.contentOffset().y + scrollView.bounds().size.height;
    // The extra 20 points keep a drag that merely reaches the end from loading more. With a view
    // 600 high and content of 1500, the offset has to pass 920 when the finger lifts.
    if (bottom > scrollView.contentSize().height + 20) loadMore();
}

void EXKlineDetailBriefView::onCreate() {
    EXTableView::onCreate();
    tableView()->registerClass<EXKlineRowsCell>(kRowsCellId);
    // These views are made once and kept by the page, not by the cell: configure writes to them
    // and heightForRowAtIndexPath measures them, with or without a cell on screen.
    coinNameV = klineLabel(Keelbase::ThemeFont::HeadBold(), "kline.labelcolorLite");
    coinNameV->setNumberOfLines(0);
    timeV = EXTwofoldView::create(Keelbase::localized("market_text_publishtime"));
    totalV = EXTwofoldView::create(Keelbase::localized("market_text_publishTotal"));
    supportV = EXTwofoldView::create(Keelbase::localized("market_text_currentTotal"));
    webV = EXTwofoldView::create(Keelbase::localized("market_text_coinHomepage"));
    explorerV = EXTwofoldView::create(Keelbase::localized("market_text_blockSearch"));
    std::weak_ptr<EXKlineDetailBriefView> weak = std::static_pointer_cast<EXKlineDetailBriefView>(shared_from_this());
    // The page owns the row that owns this callback, so the page is held weakly to avoid a cycle.
    webV->didClickedCallback = [weak] {
        // The field is passed as a pointer to member, so both link rows share one method and the
        // address is read at the tap, from the introduction then in use.
        if (auto self = weak.lock()) self->copyLink(&EXIntroduceModel::officialUrl);
    };
    explorerV->didClickedCallback = [weak] {
        if (auto self = weak.lock()) self->copyLink(&EXIntroduceModel::blockchainUrl);
    };
    briefV = klineLabel(Keelbase::ThemeFont::BodyMedium(), "kline.labelcolorMedium");
    briefV->setNumberOfLines(0);
    briefV->setText("");
}

void EXKlineDetailBriefView::onBind() {
    if (!viewModel) return;
    std::weak_ptr<EXKlineDetailBriefView> weak = std::static_pointer_cast<EXKlineDetailBriefView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXKlineSocketEvent& event) {
            auto self = weak.lock();
            if (!self) return;
            if (const auto* brief = std::get_if<E::KLineCoinBrief>(&event)) {
                // The texts must be set before the reload, which asks for the row height again and
                // measures these labels.
                self->configure(brief->brief);
                self->tableView()->reloadData();
            }
        })
        .disposed(disposeBag_);
}

void EXKlineDetailBriefView::listWillAppear() {
    if (!viewModel) return;
    // An introduction with an empty symbol counts as not loaded yet and is fetched. If there is
    // none at all, nothing is requested here and configure returns at once.
    if (viewModel->coinBrief && viewModel->coinBrief->coinSymbol.empty()) viewModel->fetchCoinIntroduce();
    configure(viewModel->coinBrief);
}

void EXKlineDetailBriefView::configure(const std::optional<EXIntroduceModel>& brief) {
    // With nothing to show, the texts and the stored introduction stay as they were.
    if (!brief) return;
    // Kept for copyLink, since the label can't serve as the source: it may show "--" in place of
    // an address.
    innerBrief = brief;
    if (!brief->symbolName.empty()) {
        // A name of "Bitcoin" with the symbol "BTC" gives "Bitcoin(BTC)".
        coinNameV->setText(brief->symbolName + "(" + brief->coinSymbol + ")");
    } else {
        coinNameV->setText(coinDisplayName(brief->coinSymbol));
    }
    timeV->subtitleLabel->setText(klineDashWhenEmpty(brief->publishTimeStr));
    totalV->subtitleLabel->setText(klineDashWhenEmpty(brief->publishAmount));
    supportV->subtitleLabel->setText(klineDashWhenEmpty(brief->currencyAmount));
    webV->subtitleLabel->setText(klineDashWhenEmpty(brief->officialUrl));
    explorerV->subtitleLabel->setText(klineDashWhenEmpty(brief->blockchainUrl));
    briefV->setText(brief->introduction);
}

void EXKlineDetailBriefView::copyLink(std::string EXIntroduceModel::*field) {
    if (!innerBrief) return;
    const std::string& address = (*innerBrief).*field;
    // Tapping a row that shows a dash copies nothing and reports no success.
    if (address.empty()) return;
    Keelbase::copyToPasteBoard(address);
    EXAlert::showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

platform::UITableViewCellPtr EXKlineDetailBriefView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXKlineRowsCell>(table.dequeueReusableCell(kRowsCellId, indexPath));
    // The cell borrows the page's own views. The order sets how they are stacked, and adding or
    // removing one here changes the sum in heightForRowAtIndexPath too.
    cell->setRows({coinNameV, timeV, totalV, supportV, webV, explorerV, briefV});
    return cell;
}

std::optional<platform::CGFloat> EXKlineDetailBriefView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                 const platform::NSIndexPath&) {
    // The width matches the one the cell lays out with as long as the table is as wide as the
    // screen; a narrower table would wrap the texts into more lines than are counted here.
    const double width = klineScreenWidth() - 32;
    const double text = briefV->sizeThatFits({width, 1e6}).height;
    const double name = coinNameV->sizeThatFits({width, 1e6}).height;
    // Adds up what the cell stacks: 10 at the top, the name plus 10, five rows of 46, the text
    // plus 10, and 20 at the bottom. A name of 24 and a text of 100 points give 404. Rounding up
    // keeps a fraction of a point from cutting off the last line.
    return std::ceil(10 + name + 10 + 5 * 46 + text + 10 + 20);
}

}  // namespace Tradehall
