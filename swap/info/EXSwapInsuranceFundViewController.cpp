/*
 * Shows one margin coin's insurance fund as a balance card and a chart, both inside the table
 * header of a history list. A coin comes from setViewModel or the action sheet, goes through
 * setCoin to the view model's changeCoin, and returns as callbacks: the coin first, then balance
 * and history in whichever order their replies arrive, or a notice that there is no fund.
 * viewDidLoad assembles the views and binds those callbacks, so a coin is handed to the model only
 * once the view is loaded. The subviews are built on first use, and card and controller must both
 * be owned by a shared_ptr because their handlers hold weak references to them.
 */
#include "swap/info/EXSwapInsuranceFundViewController.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/linechart/MirovChartView.hpp"

namespace Swap {

namespace {

// The header is exactly the card, a gap of 2 and the chart: 127 + 2 + 240 = 369. A change to one
// height has to be carried into this sum.
constexpr double kHeaderHeight = 369;
constexpr double kCardHeight = 127;
constexpr double kChartHeight = 240;
constexpr double kChartInset = 16;
constexpr double kButtonTop = 21;
constexpr double kButtonHeight = 14;
constexpr double kButtonImageSpace = 10;

}  // namespace

// --- The balance card ---

std::shared_ptr<EXInsurancefundbalanceView> EXInsurancefundbalanceView::create(const platform::CGRect& frame) {
    // setSubView takes a weak reference through shared_from_this, which fails inside a
    // constructor, so the subviews are added once make_shared has returned. layoutSubviews uses
    // them without a null check and relies on this.
    auto view = std::make_shared<EXInsurancefundbalanceView>(frame);
    view->setSubView();
    return view;
}

EXInsurancefundbalanceView::EXInsurancefundbalanceView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXInsurancefundbalanceView::setSubView() {
    bgContentView_ = platform::UIImageView::create();
    bgContentView_->setImage(svg_themeImageNamed("trade_public_insurance"));
    bgContentView_->setUserInteractionEnabled(true);
    addSubview(bgContentView_);

    coinTitleButton_ = platform::UIButton::create();
    coinTitleButton_->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateSelected}) {
        coinTitleButton_->setTitleColor(Keelbase::ThemeLabel::colorLite(), state);
        coinTitleButton_->setImage(svg_themeImageNamed("public_icon_arrow_down", platform::CGSize{10, 10}), state);
        // A placeholder title until setCoin puts in the real coin, given to both states as setCoin
        // does.
        coinTitleButton_->setTitle("USDT " + EXLanguageTools::getString("cp_contract_data_text21"), state);
    }
    // The card owns the button and the button holds the handler, so a strong reference here would
    // form a cycle and keep the card alive.
    std::weak_ptr<EXInsurancefundbalanceView> weak =
        std::static_pointer_cast<EXInsurancefundbalanceView>(shared_from_this());
    coinTitleButton_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->changeMargin();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(coinTitleButton_);

    numbelLabel_ = platform::UILabel::create();
    numbelLabel_->setText("0");
    numbelLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    numbelLabel_->setFont(Keelbase::ThemeFont::HeadMedium());
    numbelLabel_->setTextAlignment(platform::NSTextAlignment::center);
    addSubview(numbelLabel_);
}

void EXInsurancefundbalanceView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto b = bounds();
    // A card 375 wide and 127 high gets a background of 342 by 88, which leaves 15 on the right
    // and 18 below. The lower limit of 0 keeps the size from turning negative while the card has
    // no bounds yet.
    bgContentView_->setFrame({18, 21, std::max(0.0, b.width() - 33), std::max(0.0, b.height() - 39)});
    coinTitleButton_->setFrame({(b.width() - buttonWidth_) / 2, kButtonTop, buttonWidth_, kButtonHeight});
    const double labelHeight = numbelLabel_->intrinsicContentSize().height;
    // The amount starts at 21 + 14 + 12 = 47, measured from the button so that it follows a change
    // of the button's top or height.
    numbelLabel_->setFrame({0, coinTitleButton_->frame().maxY() + 12, b.width(), labelHeight});
}

void EXInsurancefundbalanceView::setCoin(const std::string& coin) {
    coin_ = coin;
    const std::string title = coin + " " + EXLanguageTools::getString("cp_contract_data_text21");
    coinTitleButton_->setTitle(title, platform::UIControlStateNormal);
    coinTitleButton_->setTitle(title, platform::UIControlStateSelected);
    // The title's width with 2 on each side, then the arrow after a gap.
    const double titleWidth = coinTitleButton_->titleLabel()->intrinsicContentSize().width;
    const double imageWidth = coinTitleButton_->imageView()->intrinsicContentSize().width;
    // A title 80 wide with an arrow of 10 gives 80 + 4 + 10 + 10 = 104. layoutSubviews centres the
    // button by this width, hence the setNeedsLayout at the end.
    buttonWidth_ = titleWidth + 4 + imageWidth + kButtonImageSpace;
    std::weak_ptr<EXInsurancefundbalanceView> weak =
        std::static_pointer_cast<EXInsurancefundbalanceView>(shared_from_this());
    // Title left of the arrow, once the new title has its size.
    platform::DispatchQueue::main().asyncAfter(0.1, [weak, titleWidth, imageWidth] {
        // The card may be gone after the delay. The widths were captured by value, so when coins
        // change quickly each delayed call applies the insets of its own title.
        auto self = weak.lock();
        if (!self) return;
        // Each inset moves its item by left minus right.
        self->coinTitleButton_->setTitleEdgeInsets({0, -imageWidth - kButtonImageSpace / 2, 0, 0});
        // For the title of 80 and arrow of 10, the content of 90 is centred in 104 with the arrow
        // at 7 and the title at 17. The title moves by -15 to 2 and the arrow by 85 to 92, so 10
        // lies between them and 2 on either side.
        self->coinTitleButton_->setImageEdgeInsets({0, titleWidth + kButtonImageSpace / 2, 0, 0});
    });
    setNeedsLayout();
}

void EXInsurancefundbalanceView::setAmount(const std::string& amount) {
    amount_ = amount;
    // Uses the coin of the last setCoin, so the coin has to be set before the amount. The view
    // model keeps that order by calling onCoin before it sends a request.
    numbelLabel_->setText(amount + " " + coin_);
    setNeedsLayout();
}

void EXInsurancefundbalanceView::changeMargin() {
    if (changeMarginCallBack) changeMarginCallBack();
}

// --- The screen ---

std::shared_ptr<EXSwapInsuranceFundViewController> EXSwapInsuranceFundViewController::create() {
    return std::make_shared<EXSwapInsuranceFundViewController>();
}

// The reference members bind to fields of insuranceFundVm, which works because it is declared
// before them and so is initialised first. The pointer is const, so they cannot be left pointing
// into a replaced model.
EXSwapInsuranceFundViewController::EXSwapInsuranceFundViewController() = default;

const std::shared_ptr<EXInsurancefundbalanceView>& EXSwapInsuranceFundViewController::balanceView() {
    if (!balanceView_) {
        balanceView_ =
            EXInsurancefundbalanceView::create({0, 0, platform::UIScreen::mainScreen().bounds().width(), kCardHeight});
        // Hidden until onBalance delivers an amount, so the initial 0 is not shown as a balance.
        balanceView_->setHidden(true);
    }
    return balanceView_;
}

const std::shared_ptr<EXSWaplineChartView>& EXSwapInsuranceFundViewController::chartView() {
    if (!chartView_) {
        const double width = platform::UIScreen::mainScreen().bounds().width();
        // On a screen 375 wide the chart is 343 wide and starts at 129, just under the card.
        chartView_ = EXSWaplineChartView::create({kChartInset, kCardHeight + 2, width - 2 * kChartInset, kChartHeight});
    }
    return chartView_;
}

const std::shared_ptr<EXSwapInfoDetailListView>& EXSwapInsuranceFundViewController::insuranceFundListView() {
    if (!insuranceFundListView_) {
        insuranceFundListView_ = EXSwapInfoDetailListView::create();
        insuranceFundListView_->currentTabType = EXContractInfoDetailTab::insurance;
    }
    return insuranceFundListView_;
}

const std::shared_ptr<platform::UIView>& EXSwapInsuranceFundViewController::tableHeaderView() {
    if (!tableHeaderView_) {
        tableHeaderView_ =
            platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().width(), kHeaderHeight});
        tableHeaderView_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return tableHeaderView_;
}

void EXSwapInsuranceFundViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    tableHeaderView()->addSubview(balanceView());
    tableHeaderView()->addSubview(chartView());
    insuranceFundListView()->fill(*view(), tableHeaderView());
    bindViewModel();

    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    // A tap does nothing while no coin is set. The reference is weak because the controller owns
    // the card that stores this callback.
    balanceView()->changeMarginCallBack = [weak] {
        auto self = weak.lock();
        if (!self || !self->coin_) return;
        self->selectMarginCoin();
    };
}

void EXSwapInsuranceFundViewController::bindViewModel() {
    // The controller owns the model and the model stores these callbacks, so they hold the
    // controller weakly to avoid a cycle. A callback that comes after the controller is gone does
    // nothing.
    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    insuranceFundVm->onCoin = [weak](const std::string& coin, const std::string& precision) {
        auto self = weak.lock();
        if (!self) return;
        // Set as soon as the coin changes, so the chart has the new coin's decimals before that
        // coin's history arrives.
        self->chartView()->chartView->paoPaoNumber = precision;
        self->balanceView()->setCoin(coin);
    };
    insuranceFundVm->onBalance = [weak](const std::string& amount) {
        auto self = weak.lock();
        if (!self) return;
        self->balanceView()->setHidden(false);
        self->balanceView()->setAmount(amount);
    };
    insuranceFundVm->onHistory = [weak](const EXSwapInsuranceFundViewControllerViewModel::History& history) {
        if (auto self = weak.lock()) self->showHistory(history);
    };
    insuranceFundVm->onNoFund = [weak] {
        if (auto self = weak.lock()) self->clearShownData();
    };
}

void EXSwapInsuranceFundViewController::setViewModel(const EXSwapDataViewModel& viewModel) {
    viewModel_ = viewModel;
    const auto& contract = viewModel_.contractModel;
    // Without a contract the coin becomes empty; the model then sends no request and calls nothing
    // back, so the screen keeps what it shows.
    setCoin(contract ? std::optional<std::string>(contract->marginCoin) : std::nullopt);
}

void EXSwapInsuranceFundViewController::setCoin(const std::optional<std::string>& coin) {
    coin_ = coin;
    // Until the view loads the coin is only stored. Passing it on earlier would record it as
    // lastCoin while no callback is bound, and the same coin assigned later would then be skipped.
    if (!isViewLoaded()) return;
    insuranceFundVm->changeCoin(coin_);
}

// Runs when the coin has no fund to ask for, so nothing of the coin before stays under the new
// name. The list is updated with page 1 because that page replaces the rows, while a later one
// would append nothing and keep the old ones.
void EXSwapInsuranceFundViewController::clearShownData() {
    balanceView()->setAmount("");
    balanceView()->setHidden(true);
    auto& chart = *chartView();
    chart.lineDataArray = std::vector<EXContractInfoDetailCellModel>();
    chart.valuesArray.clear();
    chart.dateString.clear();
    Keelbase::clearSubViews(*chart.chartView);
    chart.chartView->clear();
    insuranceFundListView()->updateDatas(1, limit, {});
}

void EXSwapInsuranceFundViewController::showHistory(
    const EXSwapInsuranceFundViewControllerViewModel::History& history) {
    auto& chart = *chartView();
    // The axis decimals are set before configChartView, so that they are in place when the new
    // points are handed over.
    chart.chartView->number = history.chartYPrecision;
    chart.lineDataArray = history.points;
    if (!chart.lineDataArray->empty()) chart.configChartView(*chart.lineDataArray);
    // page refers to the model's own field, which changeCoin resets to 1, so the first history of
    // a new coin replaces the rows of the old one.
    insuranceFundListView()->updateDatas(page, limit, history.rows);
}

int EXSwapInsuranceFundViewController::selectedCoinIndex() const {
    return insuranceFundVm->selectedCoinIndex(coin_);
}

void EXSwapInsuranceFundViewController::selectMarginCoin() {
    auto sheet =
        platform::UIAlertController::alertControllerWithTitle("", "", platform::UIAlertController::Style::actionSheet);
    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    const auto coins = depositCoinList;
    // Each handler captures its coin by value, since it runs long after the loop has ended.
    // Choosing the coin already shown sends no request, because the model compares it with
    // lastCoin. With no coins the sheet offers just the cancel action.
    for (const auto& coin : coins) {
        sheet->addAction(platform::UIAlertAction::actionWithTitle(coin, platform::UIAlertAction::Style::defaultStyle,
                                                                  [weak, coin](platform::UIAlertAction&) {
                                                                      if (auto self = weak.lock()) self->setCoin(coin);
                                                                  }));
    }
    sheet->addAction(platform::UIAlertAction::actionWithTitle(EXLanguageTools::getString("cp_overview_text56"),
                                                              platform::UIAlertAction::Style::cancel));
    presentViewController(sheet, true);
}

// This and the static functions below only forward to the view model, so a rule has to be changed
// there and takes effect for callers of either class.
std::string EXSwapInsuranceFundViewController::marginPrecision(const std::string& coin) {
    return EXSwapInsuranceFundViewControllerViewModel::marginPrecision(coin);
}

std::string EXSwapInsuranceFundViewController::amountText(const std::string& amount, const std::string& precision) {
    return EXSwapInsuranceFundViewControllerViewModel::amountText(amount, precision);
}

std::string EXSwapInsuranceFundViewController::getChartYPrecision(const EXSInstranceModel& model,
                                                                  const std::optional<std::string>& coin) {
    return EXSwapInsuranceFundViewControllerViewModel::getChartYPrecision(model, coin);
}

std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewController::lineData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    return EXSwapInsuranceFundViewControllerViewModel::lineData(model, coin);
}

std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewController::instranceHistoryCellData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    return EXSwapInsuranceFundViewControllerViewModel::instranceHistoryCellData(model, coin);
}

}  // namespace Swap
