/*
 * Shows one margin pair's account above its current borrowings and leads from there to repaying,
 * to the repayments of a borrowing and to the history. Whenever the screen is about to appear it
 * asks its view model for the pair balance and the rows, after bindVm has connected the callbacks.
 * A balance reply builds a new table header, a rows reply reloads the table, and the end of a load
 * stops the refresh header. The rows are read straight from the view model's list. A successful
 * repayment comes back through the row's block and reloads both the balance and the list.
 */
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"

#include <array>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXLeverLoanListVC.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"

namespace Tradehall {

namespace {

// Makes the two label styles used throughout: a muted caption when `title` is true, otherwise a
// figure that may shrink to 60% of its font size. Callers that need another font set it
// afterwards.
std::shared_ptr<platform::UILabel> recordLabel(bool title) {
    auto label = platform::UILabel::create();
    label->setFont(title ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyMedium());
    label->setTextColor(title ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    // A figure of eight decimals fills a third of the screen: it shrinks to fit rather than lose digits.
    if (!title) {
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.6);
    }
    return label;
}

// An empty amount is returned as it came, so a value the server left out shows as a blank label
// and never reaches the rounding call.
std::string recordEight(const std::string& value) {
    if (value.empty()) return value;
    return Keelbase::decimalStringAlwaysRounding(value, 8, true);
}

// Works on its own copy, byte by byte. The lambda takes an unsigned char because std::toupper has
// no defined result for a negative char.
std::string recordUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// Compares the status as text, so it has to match exactly. Anything outside "3" to "7" gives an
// empty string, which leaves the state label of a finished row blank.
std::string leverBorrowStateText(const std::string& status) {
    if (status == "3") return Keelbase::localized("leverage_all_return");
    if (status == "4") return Keelbase::localized("leverage_have_blowUp");
    if (status == "5") return Keelbase::localized("leverage_have_wearStore");
    if (status == "6") return Keelbase::localized("leverage_blowUp_end");
    if (status == "7") return Keelbase::localized("leverage_wearStore_end");
    return {};
}

// Row.

void EXCoinBorrowRecordCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    topSymbolLab = recordLabel(false);
    topSymbolLab->setFont(Keelbase::ThemeFont::HeadMedium());
    timeLab = recordLabel(true);
    returnBackView = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    returnBackView->setBackgroundColor(Keelbase::ThemeView::bgTab());
    returnBackView->layer()->setCornerRadius(1.5);
    returnBackView->setClipsToBounds(true);
    returnLab = recordLabel(false);
    returnLab->setTextAlignment(platform::NSTextAlignment::center);
    // The label covers the whole button, so it must let touches through for returnBackView to
    // receive the tap.
    returnLab->setUserInteractionEnabled(false);
    returnBackView->addSubview(returnLab);
    // The cell owns the button and the button keeps the handler, so a strong pointer here would
    // make a cycle and the cell would never be freed.
    std::weak_ptr<EXCoinBorrowRecordCell> weak = std::static_pointer_cast<EXCoinBorrowRecordCell>(shared_from_this());
    returnBackView->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->returnMoney();
        },
        platform::UIControlEventTouchUpInside);
    amountTitleLab = recordLabel(true);
    amountLab = recordLabel(false);
    rateTitleLab = recordLabel(true);
    rateLab = recordLabel(false);
    noReturnTitleLab = recordLabel(true);
    noReturnLab = recordLabel(false);
    interestTitleLab = recordLabel(true);
    interestLab = recordLabel(false);
    // Shares the top right corner with the repay button; configureTitles hides one of the two
    // according to the type.
    hasReturnLab = recordLabel(false);
    hasReturnLab->setTextAlignment(platform::NSTextAlignment::right);
    for (const auto& label : {rateTitleLab, rateLab, interestTitleLab, interestLab})
        label->setTextAlignment(platform::NSTextAlignment::right);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             topSymbolLab, timeLab, returnBackView, amountTitleLab, amountLab, rateTitleLab, rateLab, noReturnTitleLab,
             noReturnLab, interestTitleLab, interestLab, hasReturnLab})
        contentView()->addSubview(part);
}

// Lays out two equal columns that meet in the middle. At a width of 375, half is 172.5: the left
// column runs from 15 to 187.5 and the right one from there to 360, which leaves 15 at both edges.
// The lowest labels end at 146, inside the row height of 151, so moving a line down means raising
// kHeight too.
void EXCoinBorrowRecordCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = bounds().size.width;
    const double half = w / 2 - 15;
    topSymbolLab->setFrame({15, 14, half, 22});
    timeLab->setFrame({15, 38, half, 16});
    returnBackView->setFrame({w - 15 - 64, 18, 64, 28});
    // In the button's own coordinates, since the label is its subview; keep the size equal to the
    // button's 64 by 28.
    returnLab->setFrame({0, 0, 64, 28});
    hasReturnLab->setFrame({w / 2, 18, half, 28});
    amountTitleLab->setFrame({15, 66, half, 16});
    rateTitleLab->setFrame({w / 2, 66, half, 16});
    amountLab->setFrame({15, 84, half, 20});
    rateLab->setFrame({w / 2, 84, half, 20});
    noReturnTitleLab->setFrame({15, 108, half, 16});
    interestTitleLab->setFrame({w / 2, 108, half, 16});
    noReturnLab->setFrame({15, 126, half, 20});
    interestLab->setFrame({w / 2, 126, half, 20});
}

// Reads `type`, so the type has to be set first. The same four places hold different things: a
// current row shows amount, rate, unpaid amount and unpaid interest, while a finished row starts
// with the coin and moves amount and rate one place on. Any change to this order must be made in
// configure as well, or captions and figures no longer match.
void EXCoinBorrowRecordCell::configureTitles() {
    const bool record = type == EXCoinBorrowType::record;
    if (record) returnLab->setText(Keelbase::localized("leverage_return"));
    amountTitleLab->setText(Keelbase::localized(record ? "lever_loan" : "common_text_coinsymbol"));
    rateTitleLab->setText(Keelbase::localized(record ? "leverage_rate" : "lever_loan"));
    noReturnTitleLab->setText(Keelbase::localized(record ? "leverage_noreturn_amount" : "leverage_rate"));
    interestTitleLab->setText(Keelbase::localized(record ? "leverage_noreturn_interest" : "leverage_interest"));
    // The repay button belongs to current borrowings and the state text to finished ones, so
    // exactly one of them is visible.
    returnBackView->setHidden(!record);
    hasReturnLab->setHidden(record);
}

// Fills the figures under the captions that configureTitles chose, using the same `type`. The row
// is also kept in currentModel, from which returnMoney takes the borrowing to repay.
void EXCoinBorrowRecordCell::configure(const EXBorrowRow& row) {
    // Stands in for a null row, so the labels are still overwritten and a reused cell does not go
    // on showing the previous borrowing.
    static const EXCurrentBorrowListModel none;
    currentModel = row;
    const auto& model = row ? *row : none;
    writeLeverTimeText(timeText_, model.ctime);
    timeLab->setText(std::move(timeText_));
    if (type == EXCoinBorrowType::record) {
        topSymbolLab->setText(leverCoinName(model));
        amountLab->setText(recordEight(model.borrowMoney));
        // The rate is shown as received, without the eight-decimal formatting the amounts get.
        rateLab->setText(model.interestRate);
        noReturnLab->setText(recordEight(model.oweAmount));
        interestLab->setText(recordEight(model.oweInterest));
        hasReturnLab->setText("");
        return;
    }
    // A finished row is headed by its pair, for example base "btc" and quote "usdt" give
    // "BTC/USDT", so the borrowed coin moves into the first figure.
    topSymbolLab->setText(recordUpper(model.base) + "/" + recordUpper(model.quote));
    amountLab->setText(leverCoinName(model));
    rateLab->setText(recordEight(model.borrowMoney));
    noReturnLab->setText(model.interestRate);
    // A finished row shows `interest`, where a current row shows what is still owed,
    // `oweInterest`.
    interestLab->setText(recordEight(model.interest));
    hasReturnLab->setText(leverBorrowStateText(model.status));
}

void EXCoinBorrowRecordCell::returnMoney() {
    auto screen = EXLeverageReturnVc::create();
    screen->type = EXLeverageType::leverageReturn;
    // The repay screen gets its own copy of the borrowing, so reusing this cell for another row
    // cannot change what is being repaid. With no current row the screen keeps its default model.
    if (currentModel) screen->model = *currentModel;
    std::weak_ptr<EXCoinBorrowRecordCell> weak = std::static_pointer_cast<EXCoinBorrowRecordCell>(shared_from_this());
    // Held weakly because the cell may be gone by the time the repayment succeeds.
    // returnSuccessBlock is looked up at that moment, not when the screen is opened.
    screen->successBlock = [weak] {
        auto cell = weak.lock();
        if (cell && cell->returnSuccessBlock) cell->returnSuccessBlock();
    };
    // If the presenting screen is gone or has no navigation controller, nothing is pushed and the
    // new repay screen is simply dropped.
    auto shown = presenter.lock();
    if (auto nav = shown ? shown->navigationController() : nullptr) nav->pushViewController(screen, true);
}

// Header.

std::shared_ptr<EXCoinBorrowRecordHeaderView> EXCoinBorrowRecordHeaderView::create() {
    // The labels do not exist until build has run, and both configure and layoutSubviews use them
    // without a check, so the view has to be made through create.
    auto view = std::make_shared<EXCoinBorrowRecordHeaderView>();
    view->build();
    return view;
}

void EXCoinBorrowRecordHeaderView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    riskRatioLab = recordLabel(true);
    riskRatioLab->setText(Keelbase::localized("leverage_risk"));
    riskRatioAmoutLab = recordLabel(false);
    // Stays in place until configure meets a rate high enough to show.
    riskRatioAmoutLab->setText("--");
    askBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    askBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_hint"), platform::UIControlStateNormal);
    progressBackView = platform::UIView::create();
    progressBackView->setBackgroundColor(Keelbase::ThemeView::bgTab());
    progressView = platform::UIView::create();
    progressView->setBackgroundColor(Keelbase::ThemeState::fail());
    typeLab = recordLabel(true);
    typeLab->setText(Keelbase::localized("contract_text_type"));
    middleSymbolLab = recordLabel(true);
    rightSymbolLab = recordLabel(true);
    availableLab = recordLabel(true);
    availableLab->setText(Keelbase::localized("assets_text_available"));
    freezeLab = recordLabel(true);
    freezeLab->setText(Keelbase::localized("assets_text_freeze"));
    borrowLab = recordLabel(true);
    borrowLab->setText(Keelbase::localized("leverage_have_borrowed"));
    middleAvailableLab = recordLabel(false);
    rightAvailableLab = recordLabel(false);
    middleFreezeLab = recordLabel(false);
    rightFreezeLab = recordLabel(false);
    middleBorrowLab = recordLabel(false);
    rightBorrowLab = recordLabel(false);
    convertBorrowLab = recordLabel(true);
    convertBorrowLab->setText(Keelbase::localized("assets_text_equivalence"));
    for (const auto& label : {rightSymbolLab, rightAvailableLab, rightFreezeLab, rightBorrowLab})
        label->setTextAlignment(platform::NSTextAlignment::right);
    // Eight decimals of a large balance outgrow a third of the width: the
    // figure shrinks rather than lose its last digits.
    for (const auto& label :
         {middleAvailableLab, rightAvailableLab, middleFreezeLab, rightFreezeLab, middleBorrowLab, rightBorrowLab}) {
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.6);
    }
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             riskRatioLab, riskRatioAmoutLab, askBtn, progressBackView, typeLab, middleSymbolLab, rightSymbolLab,
             availableLab, middleAvailableLab, rightAvailableLab, freezeLab, middleFreezeLab, rightFreezeLab, borrowLab,
             middleBorrowLab, rightBorrowLab, convertBorrowLab})
        addSubview(part);
    // The bar is a child of its track, so its frame in layoutSubviews starts at 0 and not at the
    // page margin of 15.
    progressBackView->addSubview(progressView);
}

void EXCoinBorrowRecordHeaderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double w = bounds().size.width;
    riskRatioLab->setFrame({15, 12, 80, 18});
    riskRatioAmoutLab->setFrame({95, 12, 120, 18});
    askBtn->setFrame({w - 15 - 12, 15, 12, 12});
    progressBackView->setFrame({15, 38, w - 30, 4});
    // progressWidth is worked out in configure; this is where it takes effect.
    progressView->setFrame({0, 0, progressWidth, 4});
    // Three equal columns between the margins. At a width of 375 each is 115 wide and they start
    // at 15, 130 and 245.
    const double col = (w - 30) / 3;
    double y = 58;
    // The rows start at 58, 90, 122 and 154, so y leaves the loop at 186. The equivalence line
    // then runs from 190 to 210, within kHeight of 230; a further row of 32 would not fit without
    // raising it.
    for (const auto& row : {std::array{typeLab, middleSymbolLab, rightSymbolLab},
                            std::array{availableLab, middleAvailableLab, rightAvailableLab},
                            std::array{freezeLab, middleFreezeLab, rightFreezeLab},
                            std::array{borrowLab, middleBorrowLab, rightBorrowLab}}) {
        for (std::size_t i = 0; i < row.size(); ++i) row[i]->setFrame({15 + col * static_cast<double>(i), y, col, 20});
        y += 32;
    }
    convertBorrowLab->setFrame({15, y + 4, w - 30, 20});
}

// Copies `model` into the labels, so the model has to be assigned first. The equivalence line is
// not touched here: it needs the screen's total balance coin, and buildHeader fills it.
void EXCoinBorrowRecordHeaderView::configure() {
    middleSymbolLab->setText(leverCoinName(model.baseCoin));
    rightSymbolLab->setText(leverCoinName(model.quoteCoin));
    middleAvailableLab->setText(recordEight(model.baseNormalBalance));
    rightAvailableLab->setText(recordEight(model.quoteNormalBalance));
    middleFreezeLab->setText(recordEight(model.baseLockBalance));
    rightFreezeLab->setText(recordEight(model.quoteLockBalance));
    middleBorrowLab->setText(recordEight(model.baseBorrowBalance));
    rightBorrowLab->setText(recordEight(model.quoteBorrowBalance));
    // A temporary balance model that carries just the rate, so that the colour and bar length come
    // from the same rules that model already holds.
    EXLeverFinanceBalanceModel risk;
    risk.riskRate = model.riskRate;
    const auto colour = risk.riskColor();
    // Text that is not a number gives no value and, like NaN, fails the test below: the header
    // keeps its "--" and the bar keeps its width.
    const auto r = Keelbase::Decimal::parseExact(model.riskRate);
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    // Only above 110 is the rate shown and the bar drawn; at 110 itself the
    // header keeps "--" (the trading page's bar shows "110%").
    if (r && !r->isNaN() && *r > Keelbase::Decimal::fromInt64(LeverRisk::kShown)) {
        riskRatioAmoutLab->setText(model.riskRate + "%");
        progressWidth = risk.riskLengthAt(width);
    }
    // The colour is applied whether or not the rate is shown, so the "--" is tinted too.
    riskRatioAmoutLab->setTextColor(colour);
    progressView->setBackgroundColor(colour);
    // The new bar width is read in layoutSubviews alone, so without this request the bar could
    // keep its old length.
    setNeedsLayout();
}

// Screen.

std::string EXCoinBorrowRecordVc::equivalenceText(const std::string& symbolBalance, const std::string& coin) {
    // Supplies the currency sign, rate and precision for the coin. The sign is placed before the
    // value even when the balance is empty and the value is the no-amount text.
    const auto info = EXAppMarketManager::shared()->rateInfo(coin);
    // A balance or rate that is none has no value in money: never a zero.
    const std::string value = symbolBalance.empty()
                                  ? std::string(Keelbase::kNoAmount)
                                  : Keelbase::fiatFigure(symbolBalance, info.rate.empty() ? "0" : info.rate,
                                                         info.precision, false, Keelbase::AmountSign::nonNegative);
    return Keelbase::joinedText(Keelbase::localized("assets_text_equivalence"), info.sign + value);
}

std::shared_ptr<EXNavigation> EXCoinBorrowRecordVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

void EXCoinBorrowRecordVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // Must come before navigation() is called below, because that passes tableView on to the bar.
    tableView = plainListTable();
    // Rows are dequeued by reuse identifier, so the cell class has to be registered before the
    // table asks for its first row.
    EXBaseCell::registerIn<EXCoinBorrowRecordCell>(*tableView);
    auto self = std::static_pointer_cast<EXCoinBorrowRecordVc>(shared_from_this());
    showListUnderBar(*view(), tableView, navigation(), leverPairName(model.name()), self, self);
    // The screen owns the table, which keeps the refresh block, so the block must not own the
    // screen in return.
    std::weak_ptr<EXCoinBorrowRecordVc> weak = self;
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        auto screen = weak.lock();
        if (!screen) return;
        // `page` is a reference to the view model's own page, so this assignment alone makes the
        // next request start at the first page. A pull reloads the rows and leaves the account
        // header as it is.
        screen->page = 1;
        screen->loadBorrowRecords();
    }));
    // Under the account header: no current borrowing says so with the empty-list picture.
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(80)}};
    });
}

// Loading here and not in viewDidLoad means the figures are asked for again when the user comes
// back from the repay, detail or history screen.
void EXCoinBorrowRecordVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    loadPairBalance();
    loadBorrowRecords();
}

// Connects the view model's callbacks to the screen, and is called at the start of both loads so
// that no reply arrives unheard. `vm` has to stay the object the screen was created with, because
// `page` and `modelsArr` are references into it.
void EXCoinBorrowRecordVc::bindVm() {
    // onEnded is assigned last, so once it is set the other two are set as well and repeated calls
    // do nothing.
    if (vm->onEnded) return;
    std::weak_ptr<EXCoinBorrowRecordVc> weak = std::static_pointer_cast<EXCoinBorrowRecordVc>(shared_from_this());
    vm->onPair = [weak](const EXLeverCoinBorrowRecord& record) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->borrowModel = record;
        // buildHeader reads borrowModel, so the record must be stored first.
        screen->buildHeader();
    };
    vm->onRows = [weak] {
        // No rows are passed along: modelsArr already refers to the view model's list, and the
        // reload reads the new rows from there.
        if (auto screen = weak.lock()) screen->tableView->reloadData();
    };
    vm->onEnded = [weak] {
        if (auto screen = weak.lock()) screen->endRefresh();
    };
}

void EXCoinBorrowRecordVc::loadPairBalance() {
    bindVm();
    vm->loadPairBalance(leverRequestSymbol(model.name()));
}

// Makes a fresh header for every balance reply, so the "--" and the zero bar width are back in
// place before the new rate is applied and an earlier, higher rate leaves nothing behind.
void EXCoinBorrowRecordVc::buildHeader() {
    header = EXCoinBorrowRecordHeaderView::create();
    header->model = borrowModel;
    header->configure();
    header->convertBorrowLab->setText(equivalenceText(borrowModel.symbolBalance, totalBalanceSymbol));
    // Screen, header, button and handler would hold each other in a ring if this pointer were
    // strong.
    std::weak_ptr<EXCoinBorrowRecordVc> weak = std::static_pointer_cast<EXCoinBorrowRecordVc>(shared_from_this());
    header->askBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->showRiskPrompt();
        },
        platform::UIControlEventTouchUpInside);
    // A table takes the height of its header view from the view's frame, so the frame is set
    // before the header is handed over.
    header->setFrame(
        {0, 0, platform::UIScreen::mainScreen().bounds().size.width, EXCoinBorrowRecordHeaderView::kHeight});
    tableView->setTableHeaderView(header);
}

void EXCoinBorrowRecordVc::showRiskPrompt() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(Keelbase::localized("common_text_tip"), Keelbase::localized("leverage_risk_prompt"),
                       Keelbase::localized("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

void EXCoinBorrowRecordVc::loadBorrowRecords() {
    bindVm();
    vm->loadBorrowRecords(leverRequestSymbol(model.name()));
}

void EXCoinBorrowRecordVc::endRefresh() {
    // Does nothing when the table has not been created yet or has no refresh header, so it can be
    // called at the end of any load.
    if (tableView)
        if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

platform::UITableViewCellPtr EXCoinBorrowRecordVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXCoinBorrowRecordCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXCoinBorrowRecordCell>::reuseIdentifier(), indexPath));
    // Order matters: configureTitles and configure both branch on `type`, so it is set before
    // either runs.
    cell->type = EXCoinBorrowType::record;
    cell->presenter = weak_from_this();
    cell->configureTitles();
    std::weak_ptr<EXCoinBorrowRecordVc> weak = std::static_pointer_cast<EXCoinBorrowRecordVc>(shared_from_this());
    // Set again on each use of the cell. After a repayment the balance is requested directly,
    // while the list goes through the refresh header, so the user sees it reloading.
    cell->returnSuccessBlock = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->loadPairBalance();
        if (auto header = refresh::header(*screen->tableView)) header->beginRefreshing();
    };
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Guards the list access: an index at or past the end is never read.
    if (row < modelsArr.size()) cell->configure(modelsArr[row]);
    return cell;
}

std::shared_ptr<platform::UIView> EXCoinBorrowRecordVc::viewForHeaderInSection(platform::UITableView&, int) {
    auto section = platform::UIView::create();
    section->setBackgroundColor(Keelbase::ThemeView::bg());
    auto title = recordLabel(false);
    title->setFont(Keelbase::ThemeFont::HeadMedium());
    title->setText(Keelbase::localized("asset_lever_current_application"));
    auto history = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    history->setTitle(Keelbase::localized("asset_lever_history"), platform::UIControlStateNormal);
    history->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    history->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    history->setImage(Keelbase::UIImageTheme::themeImageNamed("fiat_order"), platform::UIControlStateNormal);
    // The table keeps the section view and its button, so the handler holds the screen weakly.
    std::weak_ptr<EXCoinBorrowRecordVc> weak = std::static_pointer_cast<EXCoinBorrowRecordVc>(shared_from_this());
    history->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto screen = weak.lock();
            if (!screen || !screen->navigationController()) return;
            auto records = EXLeverLoanListVC::create();
            // Read at the moment of the tap, so the history opens for the pair in the latest
            // balance reply; before the first reply this is still the default value of
            // borrowModel.
            records->coinMapName = screen->borrowModel.symbol;
            records->currentIdx = 1;
            screen->navigationController()->pushViewController(records, true);
        },
        platform::UIControlEventTouchUpInside);
    const double w = platform::UIScreen::mainScreen().bounds().size.width;
    title->setFrame({15, 15, w / 2, 22});
    history->setFrame({w - 15 - 90, 12, 90, 28});
    section->addSubview(title);
    section->addSubview(history);
    return section;
}

// Checks the index against the current list, which a reload may have shortened, and does nothing
// without a navigation controller. Just the borrowing's id is handed on, and the detail screen
// loads the repayments itself.
void EXCoinBorrowRecordVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= modelsArr.size() || !navigationController()) return;
    auto detail = EXBorrowRecordDetailVc::create();
    detail->id = modelsArr[row]->id;
    navigationController()->pushViewController(detail, true);
}

}  // namespace Tradehall
