/*
 * Shows one finished order as a table, with the order's side, pair and totals in the header and
 * one row for each fill. The model holds the data: loadData() writes the header from it and starts
 * a load, onRows reloads the table and onSettled ends the pager's refreshing state. The pager in
 * turn calls refresh() and loadData(). Views that add their own children do so in a static
 * create(), after a shared_ptr owns them, so call that instead of the constructor.
 */
#include "tradehall/base/kit/orders/EXHistoryDetailView.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/orders/EXOrderPaging.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> detailLabel(const platform::UIFontPtr& font, const Keelbase::ThemeColor& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::string detailUpper(std::string text) {
    // std::toupper() is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char. The text is changed byte by byte, so "usdt" becomes "USDT".
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

EXHistoryDetailTCView::EXHistoryDetailTCView()
    : leftLabel(detailLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      rightLabel(detailLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite())) {
    rightLabel->setTextAlignment(platform::NSTextAlignment::right);
}

std::shared_ptr<EXHistoryDetailTCView> EXHistoryDetailTCView::create() {
    auto view = std::make_shared<EXHistoryDetailTCView>();
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->leftLabel);
    view->addSubview(view->rightLabel);
    return view;
}

void EXHistoryDetailTCView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // Half the screen less the two 15-point margins that the cell puts around this line: (390 -
    // 30) / 2 = 180 on a 390-point screen. In a cell as wide as the screen the labels meet in the
    // middle; in a narrower one they would overlap.
    const double half = (platform::UIScreen::mainScreen().bounds().size.width - 30) / 2;
    leftLabel->setFrame({{0, 0}, {half, size.height}});
    rightLabel->setFrame({{size.width - half, 0}, {half, size.height}});
}

EXHistoryDetailTC::EXHistoryDetailTC(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier),
      dealTimeView(EXHistoryDetailTCView::create()),
      dealPriceView(EXHistoryDetailTCView::create()),
      dealNumView(EXHistoryDetailTCView::create()),
      poundageView(EXHistoryDetailTCView::create()),
      lineV(std::make_shared<platform::UIView>()) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    // The date is the one title that stays the same for every order. The price and amount titles
    // name the order's coins and are set in cellForRowAtIndexPath(), and the fee title names the
    // fill's coin and is set in bindFill().
    dealTimeView->leftLabel->setText(Keelbase::localized("charge_text_date"));
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    const auto& content = contentView();
    Keelbase::addSubViews(*content, {dealTimeView, dealPriceView, dealNumView, poundageView, lineV});
    std::shared_ptr<platform::UIView> previous;
    // Each line hangs 15 points below the one before it, the first below the cell's top. Four
    // times 15 + 14 takes 116 of the 130 points in kRowHeight, so a further line needs a taller
    // row.
    for (const auto& line : {dealTimeView, dealPriceView, dealNumView, poundageView}) {
        constraints::makeConstraints(line, [&](constraints::ConstraintMaker& make) {
            if (previous)
                make.top().equalTo(constraints::of(previous).bottom()).offset(15);
            else
                make.top().equalTo(content).offset(15);
            make.left().equalTo(content).offset(15);
            make.right().equalTo(content).offset(-15);
            make.height().equalTo(14);
        });
        previous = line;
    }
    constraints::makeConstraints(lineV, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// Cells are reused, so each value label is written again on every bind. The caller sets the price
// and amount titles, which do not depend on the fill.
void EXHistoryDetailTC::bindFill(const EXHistoryDetailEntity& fill, const std::string& symbol) {
    // The pair supplies the number of decimals, its price field for prices and its volume field
    // for amounts.
    const CoinMapEntity pair = orderPairOfSymbol(symbol);
    dealTimeView->rightLabel->setText(Keelbase::DateTools::strToTimeString(fill.time_long, "MM-dd HH:mm:ss"));
    dealPriceView->rightLabel->setText(
        Keelbase::formatAmountUseDecimal(fill.price, pair.price, true, Keelbase::AmountSign::nonNegative));
    dealNumView->rightLabel->setText(
        Keelbase::formatAmountUseDecimal(fill.volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    // A coin name of "usdt" gives the localized fee text followed by "(USDT)".
    poundageView->leftLabel->setText(Keelbase::localized("withdraw_text_fee") + "(" +
                                     detailUpper(orderCoinName(fill.feeCoin)) + ")");
    // The fee is counted in feeCoin, which the fill names for itself, so it gets a fixed eight
    // decimals and not the pair's precision.
    poundageView->rightLabel->setText(
        Keelbase::formatAmountUseDecimal(fill.fee, "8", true, Keelbase::AmountSign::nonNegative));
}

// The color given to typeLabel here is a starting value; config() replaces it according to the
// order's side.
EXHistoryDetailHeadView::EXHistoryDetailHeadView()
    : typeLabel(detailLabel(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemekLine::up())),
      nameLabel(platform::UILabel::create()),
      priceView(EXCurrentEntrustDetailView::create()),
      volumView(EXCurrentEntrustDetailView::create()),
      actualView(EXCurrentEntrustDetailView::create()),
      lineV(std::make_shared<platform::UIView>()) {
    actualView->setRightAligned();
    lineV->setBackgroundColor(Keelbase::ThemeNav::bg());
}

std::shared_ptr<EXHistoryDetailHeadView> EXHistoryDetailHeadView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXHistoryDetailHeadView>();
    view->setFrame(frame);
    // Added once the view is shared, so that they know it as their superview.
    Keelbase::addSubViews(
        *view, {view->typeLabel, view->nameLabel, view->priceView, view->volumView, view->actualView, view->lineV});
    // Three figures with 10 pt between them; the turnover, in eight decimals,
    // can be wider than its third and shrinks a little to stay whole.
    const double column = (platform::UIScreen::mainScreen().bounds().size.width - 50) / 3;
    view->priceView->volumLabel->setAdjustsFontSizeToFitWidth(true);
    view->priceView->volumLabel->setMinimumScaleFactor(0.8);
    constraints::makeConstraints(view->typeLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(view).offset(22);
        make.left().equalTo(view).offset(15);
    });
    constraints::makeConstraints(view->nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(view->typeLabel).right()).offset(5);
        make.centerY().equalTo(constraints::of(view->typeLabel).centerY());
        make.right().equalTo(view).offset(-10);
    });
    // Places one of the three figures; the caller adds the horizontal rule. The 50 points taken
    // off the screen width are two margins of 15 and two gaps of 10, so on a 390-point screen a
    // column is 340 / 3, about 113.3. Centering the middle figure gives those gaps as long as the
    // header is as wide as the screen.
    const auto figure = [&](const std::shared_ptr<EXCurrentEntrustDetailView>& item, auto place) {
        constraints::makeConstraints(item, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(view->typeLabel).bottom()).offset(22);
            make.width().equalTo(column);
            make.height().equalTo(35);
            place(make);
        });
    };
    figure(view->priceView, [&](constraints::ConstraintMaker& make) { make.left().equalTo(view).offset(15); });
    figure(view->volumView, [&](constraints::ConstraintMaker& make) { make.centerX().equalTo(view); });
    figure(view->actualView, [&](constraints::ConstraintMaker& make) { make.right().equalTo(view).offset(-15); });
    // The strip closes the header in its last 10 points. Together with the two offsets of 22 and
    // the figures' 35 that makes 89 of the 125 in kHeight, which leaves 36 for the side label and
    // the space above the strip.
    constraints::makeConstraints(view->lineV, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view);
        make.height().equalTo(10);
    });
    return view;
}

// One body serves both order types, which therefore need the same member names, such as
// deal_money, avg_price and getShowName(). The template is defined in this source file, and the
// two public methods below instantiate it for their types.
template <typename Order>
void EXHistoryDetailHeadView::config(const Order& order, const std::string& symbol) {
    const CoinMapEntity pair = orderPairOfSymbol(symbol);
    const bool sell = order.side == "SELL";
    typeLabel->setText(Keelbase::localized(sell ? "otc_text_tradeObjectSell" : "otc_text_tradeObjectBuy"));
    // The color helper takes true for a buy, so the sell flag is inverted; the history rows pass
    // their buy flag the same way.
    typeLabel->setTextColor(Keelbase::RiseFallColor::color(!sell));
    Keelbase::UIColorEx colors;
    Keelbase::setCoinMap(*nameLabel, order.getShowName(), colors.bText1(), Keelbase::UIFontEx::medium(16),
                         colors.bText2(), Keelbase::UIFontEx::medium(14), 0);
    priceView->titleLabel->setText(orderFigureTitle("noun_order_GMV", order.countCoin));
    // Turnover gets a fixed eight decimals, while the average price and the filled amount follow
    // the pair's own precision. The titles name the coin each figure is counted in: countCoin for
    // the two money figures and baseCoin for the amount.
    priceView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.deal_money, "8", true, Keelbase::AmountSign::nonNegative));
    volumView->titleLabel->setText(orderFigureTitle("contract_text_dealAverage", order.countCoin));
    volumView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.avg_price, pair.price, true, Keelbase::AmountSign::nonNegative));
    actualView->titleLabel->setText(orderFigureTitle("kline_text_volume", order.baseCoin));
    actualView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.deal_volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
}

void EXHistoryDetailHeadView::configEntity(const EXCurrentEntrustEntity& order, const std::string& symbol) {
    config(order, symbol);
}

void EXHistoryDetailHeadView::configLeverEntity(const EXLeverageHistoryDetailModel& order, const std::string& symbol) {
    config(order, symbol);
}

std::shared_ptr<EXHistoryDetailView> EXHistoryDetailView::create(std::shared_ptr<EXHistoryDetailVm> model) {
    auto view = std::make_shared<EXHistoryDetailView>();
    // The model has to be in place before build(), which hooks its callbacks. A null argument gets
    // a new model.
    view->vm_ = model ? std::move(model) : EXHistoryDetailVm::create();
    view->build();
    return view;
}

void EXHistoryDetailView::build() {
    auto self = std::static_pointer_cast<EXHistoryDetailView>(shared_from_this());
    // The view owns the table, the pager and a share of the model, and the callbacks below are
    // handed to them. Capturing a strong pointer would let the view keep itself alive, so each
    // callback locks this one and does nothing once the view is gone.
    std::weak_ptr<EXHistoryDetailView> weak = self;
    // The header's size comes from this frame, not from constraints, so kHeight has to hold
    // everything that create() lays out in it.
    tableHeadView_ = EXHistoryDetailHeadView::create(
        {{0, 0}, {platform::UIScreen::mainScreen().bounds().size.width, EXHistoryDetailHeadView::kHeight}});
    tableView_ = makeOrderTable<EXHistoryDetailTC>(self);
    tableView_->setTableHeaderView(tableHeadView_);
    pager_.attach(
        *tableView_,
        [weak] {
            if (auto view = weak.lock()) view->refresh();
        },
        [weak] {
            if (auto view = weak.lock()) view->loadData();
        });
    // Assigning the two callbacks replaces those set before, so a model can drive one view at a
    // time.
    vm_->onRows = [weak] {
        if (auto view = weak.lock()) view->tableView_->reloadData();
    };
    // Kept apart from onRows, so the model can end the refreshing state without a table reload.
    vm_->onSettled = [weak] {
        if (auto view = weak.lock()) view->pager_.endRefreshing();
    };
    addSubview(tableView_);
    constraints::makeConstraints(tableView_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
}

// Leaves the header as it is; changed order data reaches the header through loadData().
void EXHistoryDetailView::refresh() {
    vm_->refresh();
}

// Runs for the first load and again when the pager calls it, so the header is rewritten each time.
// It reads whichever order vm_->lever() selects, which is why the type and the order have to be in
// the model beforehand.
void EXHistoryDetailView::loadData() {
    if (vm_->lever())
        tableHeadView_->configLeverEntity(vm_->leverEntity, vm_->symbol());
    else
        tableHeadView_->configEntity(vm_->entity, vm_->symbol());
    vm_->load();
}

int EXHistoryDetailView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(vm_->rows().size());
}

platform::UITableViewCellPtr EXHistoryDetailView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    // The cast is unchecked and relies on kIdentifier standing for this cell class, the one
    // build() passes to makeOrderTable().
    auto cell = std::static_pointer_cast<EXHistoryDetailTC>(
        table.dequeueReusableCell(EXHistoryDetailTC::kIdentifier, indexPath));
    // These titles name the order's coins, which the cell cannot know, so they are set on each
    // pass before the fill is bound.
    cell->dealPriceView->leftLabel->setText(orderFigureTitle("transaction_text_dealPrice", vm_->quoteCoin()));
    cell->dealNumView->leftLabel->setText(orderFigureTitle("transaction_text_dealNum", vm_->baseCoin()));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The model's rows can change between the table's count and this call; an index past the end
    // then skips the binding instead of reading outside the vector.
    if (row < vm_->rows().size()) cell->bindFill(vm_->rows()[row], vm_->symbol());
    return cell;
}

std::optional<platform::CGFloat> EXHistoryDetailView::heightForRowAtIndexPath(platform::UITableView&,
                                                                              const platform::NSIndexPath&) {
    // The same height for every row, which works because a cell has four lines of fixed height
    // whatever the fill.
    return EXHistoryDetailTC::kRowHeight;
}

}  // namespace Tradehall
