/*
 * Lists a strategy's finished pairs in a table whose rows open to show the buy and sell orders.
 * The view model vm loads the pages and holds the rows; its callbacks reload the table, pass the
 * count to the owner and settle the pull controls. A tap runs from the cell's bar through
 * expandCallback to toggleExpand, which stores the flag in the row and reloads it, so that height
 * and panels are worked out again from the same data. The cell's fixed panel positions and
 * cellHeight describe one layout and must change together.
 */
#include "tradehall/quant/EXQuantDoneVC.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;

std::string doneText(const char* key) {
    return LanguageTools::getString(key);
}

// Returns a copy, or a default entity when the symbol is empty or unknown, so callers can read
// decimals and coin names without a null check.
CoinMapEntity donePair(const std::string& symbol) {
    const auto* found = symbol.empty() ? nullptr : EXAppMarketManager::shared()->marketVm->pairNamed(symbol);
    return found && *found ? **found : CoinMapEntity{};
}

std::string doneCoin(const std::string& code) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(code);
}

std::string doneTime(const std::string& stamp) {
    return Keelbase::DateTools::strToTimeString(stamp, "yyyy-MM-dd HH:mm:ss");
}

// Creates a label, styles it and adds it to the parent. The caller keeps the returned pointer to
// set the text or alignment later.
std::shared_ptr<platform::UILabel> doneLabel(platform::UIView& parent, const platform::CGRect& frame,
                                             Keelbase::FontPtr font, platform::UIColorPtr color) {
    auto label = platform::UILabel::create(frame);
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    parent.addSubview(label);
    return label;
}

}  // namespace

// The header adds its parts once it is owned, so that each knows its superview.
std::shared_ptr<EXQuantCellHeader> EXQuantCellHeader::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXQuantCellHeader>(frame);
    view->setupViews();
    return view;
}

// Splits the width into two halves with 20-point outer margins. At a width of 390 the time title
// covers x 20 to 195 and the profit title x 195 to 370. The profit text set here is a plain
// default that viewForHeaderInSection replaces with one naming the coin.
void EXQuantCellHeader::setupViews() {
    const auto frame = this->frame();
    setBackgroundColor(Keelbase::ThemeView::bg());
    const platform::CGFloat w = frame.size.width;
    timeL = doneLabel(*this, {20, 0, w / 2 - 20, frame.size.height}, ThemeFont::SecondaryRegular(),
                      ThemeLabel::colorMedium());
    timeL->setText(doneText("kline_text_dealTime"));
    profitL = doneLabel(*this, {w / 2, 0, w / 2 - 20, frame.size.height}, ThemeFont::SecondaryRegular(),
                        ThemeLabel::colorMedium());
    profitL->setTextAlignment(platform::NSTextAlignment::right);
    profitL->setText(doneText("quant_profit_title"));
    bottomLine = platform::UIView::create({20, frame.size.height - 0.5, w - 40, 0.5});
    bottomLine->setBackgroundColor(Keelbase::ThemeView::seperator());
    addSubview(bottomLine);
}

EXQuantDoneCell::EXQuantDoneCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier) {
    auto& content = *contentView();
    content.setBackgroundColor(Keelbase::ThemeView::bg());
    // The screen width is used because the cell may not have its final size during construction;
    // configure uses the same width for the bottom line and the sell panel.
    const platform::CGFloat w = platform::UIScreen::mainScreen().bounds().size.width;
    expandBar = platform::UIButton::create({0, 0, w, 42});
    expandBar->setBackgroundColor(Keelbase::ThemeView::bg());
    content.addSubview(expandBar);
    timeL = doneLabel(*expandBar, {20, 12, w / 2, 18}, ThemeFont::BodyMedium(), ThemeLabel::colorMedium());
    arrowIcon = platform::UIImageView::create(platform::CGRect{w - 32, 15, 12, 12});
    expandBar->addSubview(arrowIcon);
    profitsL = doneLabel(*expandBar, {w / 2, 12, w / 2 - 42, 18}, ThemeFont::BodyMedium(), ThemeLabel::colorMedium());
    profitsL->setTextAlignment(platform::NSTextAlignment::right);
    // No shared_ptr owns the cell while its constructor runs, so the handler captures the raw
    // pointer. It lives in expandBar, which the cell holds.
    expandBar->addTarget([this](platform::UIControl&, const platform::UIEvent*) { expandCellActionWithSender(); },
                         platform::UIControlEventTouchUpInside);
    // With both orders present the buy panel covers y 44 to 114 and the sell panel y 128 to 198,
    // inside the expanded height of 210.
    contentBuyBg = platform::UIView::create({0, 44, w, 70});
    contentSellBg = platform::UIView::create({0, 128, w, 70});
    // Builds one panel. The label and area parameters are references to the cell's own fields, so
    // one lambda fills both the buy set and the sell set.
    const auto panel = [&](const std::shared_ptr<platform::UIView>& bg, std::shared_ptr<platform::UILabel>& title,
                           std::shared_ptr<platform::UILabel>& time, std::shared_ptr<EXThreeColumnView>& area,
                           const char* key, platform::UIColorPtr colour) {
        bg->setBackgroundColor(Keelbase::ThemeView::bg());
        bg->setClipsToBounds(true);
        content.addSubview(bg);
        title = doneLabel(*bg, {20, 0, 60, 18}, ThemeFont::SecondaryBold(), std::move(colour));
        title->setText(doneText(key));
        time = doneLabel(*bg, {90, 0, w - 110, 18}, ThemeFont::BodyMedium(), ThemeLabel::colorMedium());
        area = EXThreeColumnView::create({20, 32, w - 32, 35});
        bg->addSubview(area);
    };
    panel(contentBuyBg, buyTitle, buyTimeL, buyArea, "contract_action_buy", Keelbase::ThemekLine::up());
    panel(contentSellBg, sellTitle, sellTimeL, sellArea, "contract_action_sell", Keelbase::ThemekLine::down());
    bottomLine = platform::UIView::create();
    bottomLine->setBackgroundColor(Keelbase::ThemeView::seperator());
    content.addSubview(bottomLine);
}

// Gives 42 for a collapsed row, which is the bar alone, 210 when both orders have an id, and 140
// otherwise. A single panel ends at y 114 and so fits in 140. The height follows item.isExpand,
// not the button, so the flag must be stored before the row is reloaded.
platform::CGFloat EXQuantDoneCell::cellHeight(const EXOrderedGridListItem& item) {
    if (!item.isExpand) return 42;
    if (item.buyOrder.orderId.empty()) return 140;
    return item.sellOrder.orderId.empty() ? 140 : 210;
}

void EXQuantDoneCell::showArrow(bool expanded) {
    arrowIcon->setImage(
        Keelbase::UIImageTheme::themeImageNamed(expanded ? "transaction_triangle_up" : "transaction_triangle_down"));
}

// Fills a cell that may have shown another row before, so visibility, colours and the sell panel's
// position are set again. The arrow and the bottom line follow item.isExpand while the panels
// follow expanded; callers must pass equal values, or the panels would not match the row height.
void EXQuantDoneCell::configure(const EXOrderedGridListItem& item, bool expanded) {
    const auto pair = donePair(item.symbol);
    const auto t = doneTime(item.buyTime);
    timeL->setText(t);
    if (item.profit.empty()) {
        profitsL->setTextColor(ThemeLabel::colorMedium());
        profitsL->setText("--");
    } else {
        // Colour and text both come from the formatted string, so they reflect the same displayed
        // value and not the raw profit.
        const auto v = quant::decimalString(item.profit, pair.priceDecimal());
        profitsL->setTextColor(Keelbase::getValueColor(v));
        profitsL->setText(Keelbase::plusSymbolStr(v));
    }
    modelItem = item;
    expandBar->setSelected(expanded);
    showArrow(item.isExpand);
    const platform::CGFloat w = platform::UIScreen::mainScreen().bounds().size.width;
    bottomLine->setFrame({20, cellHeight(item) - 0.5, w - 40, 0.5});
    // A collapsed row stops here. The panels may still hold figures from an earlier use, but they
    // are hidden and get refilled when the row is configured as expanded.
    if (!expanded) {
        contentBuyBg->setHidden(true);
        contentSellBg->setHidden(true);
        return;
    }
    // An order counts as present when it has an id, the same test cellHeight makes.
    const bool bought = !item.buyOrder.orderId.empty();
    contentBuyBg->setHidden(!bought);
    contentSellBg->setHidden(item.sellOrder.orderId.empty());
    // Without a buy the sell panel takes the buy panel's place.
    contentSellBg->setFrame({0, bought ? 128.0 : 44.0, w, 70});
    buyTimeL->setText(t);
    sellTimeL->setText(doneTime(item.sellOrder.orderCtime));
    const auto quote = doneCoin(pair.marketName);
    const auto base = doneCoin(pair.coinName);
    // Builds the three columns for one order: average price and money in the quote coin, volume in
    // the base coin. Price and volume use the pair's decimals, while money uses a fixed 8. The
    // three models of one call share a single style object, so changing it affects them together.
    const auto figures = [&](const EXOrderedItem& order) {
        auto style = ExThreeColumnStyle::create();
        style->topLabelFont = ThemeFont::MinimumRegular();
        style->topLabelColor = ThemeLabel::colorMedium();
        style->bottomLabelFont = ThemeFont::SecondaryMedium();
        style->bottomLabelColor = ThemeLabel::colorLite();
        std::vector<std::shared_ptr<ExThreeColumnDataModel>> items{
            ExThreeColumnDataModel::create(doneText("contract_text_dealAverage") + "(" + quote + ")",
                                           quant::decimalString(order.avgPrice, pair.priceDecimal())),
            ExThreeColumnDataModel::create(doneText("transaction_text_dealNum") + "(" + base + ")",
                                           quant::decimalString(order.dealVolume, pair.volDecimal())),
            ExThreeColumnDataModel::create(doneText("sl_str_deal_money") + "(" + quote + ")",
                                           quant::decimalString(order.dealMoney, 8))};
        for (auto& model : items) model->style = style;
        return items;
    };
    buyArea->setItems(figures(item.buyOrder), true);
    sellArea->setItems(figures(item.sellOrder), true);
}

// Flips the bar and arrow at once, but leaves the panels alone. They change when the callback
// makes the screen reload the row, so a cell without a callback would turn its arrow and show
// nothing more.
void EXQuantDoneCell::expandCellActionWithSender() {
    const bool expanded = !expandBar->isSelected();
    expandBar->setSelected(expanded);
    showArrow(expanded);
    if (expandCallback) expandCallback(expanded);
}

void EXQuantDoneVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = platform::UITableView::create(view()->bounds(), platform::UITableViewStyle::plain);
    tableView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                   platform::UIViewAutoresizingFlexibleHeight);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->registerClass<EXQuantDoneCell>(EXQuantDoneCell::kIdentifier);
    // The cast to each protocol needs the concrete type. This strong pointer is local; the
    // closures below take the weak one, because vm belongs to the screen and holds them.
    auto self = std::static_pointer_cast<EXQuantDoneVC>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(tableView);
    std::weak_ptr<EXQuantDoneVC> weak = self;
    // The handlers are installed before the first request at the end, so none of its results can
    // be missed. They use tableView, which therefore has to be created earlier.
    vm->onCount = [weak](const std::string& count) {
        auto screen = weak.lock();
        if (screen && screen->orderCountChange) screen->orderCountChange(count);
    };
    // rowDatas refers to the view model's own rows, so there is nothing to copy before the reload.
    vm->onRows = [weak] {
        if (auto screen = weak.lock()) screen->tableView->reloadData();
    };
    vm->onSettled = [weak] {
        if (auto screen = weak.lock()) Keelbase::settlePagerPulls(*screen->tableView, screen->vm->pages);
    };
    Keelbase::attachPagerPulls(*tableView, weak, &EXQuantDoneVC::requestFinishedGrids);
    requestFinishedGrids(true);
}

// Copies the status into vm before each load, so a change to listItem takes effect with the next
// request.
void EXQuantDoneVC::requestFinishedGrids(bool fromStart) {
    vm->strategyStatus = listItem.strategyStatus;
    vm->load(fromStart);
}

void EXQuantDoneVC::toggleExpand(int row, bool expanded) {
    // The row number was captured when the cell was configured, and the list may have become
    // shorter since.
    if (row < 0 || row >= static_cast<int>(rowDatas.size())) return;
    // The flag is kept with the row data because cells are reused; scrolling a row away and back
    // restores its state from here.
    rowDatas[static_cast<std::size_t>(row)].isExpand = expanded;
    tableView->reloadRowsAtIndexPaths({platform::NSIndexPath{0, row}}, platform::UITableViewRowAnimation::fade);
}

platform::UITableViewCellPtr EXQuantDoneVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXQuantDoneCell>(table.dequeueReusableCell(EXQuantDoneCell::kIdentifier, indexPath));
    const auto row = indexPath.row;
    // A row outside the current list still gets a cell, since the table needs one, but its
    // contents are not updated.
    if (row >= 0 && row < static_cast<int>(rowDatas.size())) {
        const auto& item = rowDatas[static_cast<std::size_t>(row)];
        cell->configure(item, item.isExpand);
    }
    std::weak_ptr<EXQuantDoneVC> weak = std::static_pointer_cast<EXQuantDoneVC>(shared_from_this());
    // Replaced on each dequeue, so a reused cell reports its present row and not the one it served
    // before.
    cell->expandCallback = [weak, row](bool expanded) {
        if (auto screen = weak.lock()) screen->toggleExpand(row, expanded);
    };
    return cell;
}

std::optional<platform::CGFloat> EXQuantDoneVC::heightForRowAtIndexPath(platform::UITableView&,
                                                                        const platform::NSIndexPath& indexPath) {
    const auto row = indexPath.row;
    // A row that is no longer in the list gets a nearly invisible height instead of an
    // out-of-range read.
    if (row < 0 || row >= static_cast<int>(rowDatas.size())) return 0.01;
    return EXQuantDoneCell::cellHeight(rowDatas[static_cast<std::size_t>(row)]);
}

std::shared_ptr<platform::UIView> EXQuantDoneVC::viewForHeaderInSection(platform::UITableView&, int) {
    // A new header is made on each call, so the coin name is looked up again when the table asks
    // for it. The height of 42 has to match heightForHeaderInSection.
    auto header =
        EXQuantCellHeader::create(platform::CGRect{0, 0, platform::UIScreen::mainScreen().bounds().size.width, 42});
    header->profitL->setText(doneText("quant_profit_title") + "(" + doneCoin(donePair(symbol).marketName) + ")");
    return header;
}

}  // namespace Tradehall
