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

constexpr double kHeaderHeight = 369;
constexpr double kCardHeight = 127;
constexpr double kChartHeight = 240;
constexpr double kChartInset = 16;
constexpr double kButtonTop = 21;
constexpr double kButtonHeight = 14;
constexpr double kButtonImageSpace = 10;

// The original coin the fund of a margin coin is kept under, if any.
std::optional<std::string> originalCoinOf(const std::optional<std::string>& coin) {
    if (!coin) return std::nullopt;
    const auto& pairs = EXSwapPublicInfo::shared().maiginOrignPair;
    const auto it = pairs.find(*coin);
    if (it == pairs.end()) return std::nullopt;
    return it->second;
}

std::string coinPrecision(const std::optional<std::string>& coin) {
    return coin ? EXSwapInsuranceFundViewController::marginPrecision(*coin) : std::string("0");
}

std::string balanceText(const std::string& amount, const std::optional<std::string>& coin) {
    return coin ? EXSwapInsuranceFundViewController::amountText(amount, coinPrecision(coin)) : amount;
}

// One cell per balance of the history, in reply order, its time in `format`.
std::vector<EXContractInfoDetailCellModel> balanceCells(const EXSInstranceModel& model,
                                                        const std::optional<std::string>& coin,
                                                        std::string_view format) {
    std::vector<EXContractInfoDetailCellModel> cells;
    cells.reserve(model.brokenLineList.size());
    for (const auto& entry : model.brokenLineList)
        cells.push_back({Keelbase::DateTools::strToTimeString(entry.ctime, format), "", balanceText(entry.amount, coin)});
    return cells;
}

}  // namespace

// --- The balance card ---

std::shared_ptr<EXInsurancefundbalanceView> EXInsurancefundbalanceView::create(const platform::CGRect& frame) {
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
        coinTitleButton_->setTitle("USDT " + EXLanguageTools::getString("cp_contract_data_text21"), state);
    }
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
    bgContentView_->setFrame({18, 21, std::max(0.0, b.width() - 33), std::max(0.0, b.height() - 39)});
    coinTitleButton_->setFrame({(b.width() - buttonWidth_) / 2, kButtonTop, buttonWidth_, kButtonHeight});
    const double labelHeight = numbelLabel_->intrinsicContentSize().height;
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
    buttonWidth_ = titleWidth + 4 + imageWidth + kButtonImageSpace;
    std::weak_ptr<EXInsurancefundbalanceView> weak =
        std::static_pointer_cast<EXInsurancefundbalanceView>(shared_from_this());
    // Title left of the arrow, once the new title has its size.
    platform::DispatchQueue::main().asyncAfter(0.1, [weak, titleWidth, imageWidth] {
        auto self = weak.lock();
        if (!self) return;
        // Each inset moves its item by left minus right.
        self->coinTitleButton_->setTitleEdgeInsets({0, -imageWidth - kButtonImageSpace / 2, 0, 0});
        self->coinTitleButton_->setImageEdgeInsets({0, titleWidth + kButtonImageSpace / 2, 0, 0});
    });
    setNeedsLayout();
}

void EXInsurancefundbalanceView::setAmount(const std::string& amount) {
    amount_ = amount;
    numbelLabel_->setText(amount + coin_);
    setNeedsLayout();
}

void EXInsurancefundbalanceView::changeMargin() {
    if (changeMarginCallBack) changeMarginCallBack();
}

// --- The screen ---

std::shared_ptr<EXSwapInsuranceFundViewController> EXSwapInsuranceFundViewController::create() {
    return std::make_shared<EXSwapInsuranceFundViewController>();
}

EXSwapInsuranceFundViewController::EXSwapInsuranceFundViewController()
    : depositCoinList(EXSwapPublicInfo::shared().marginCoinList) {}

const std::shared_ptr<EXInsurancefundbalanceView>& EXSwapInsuranceFundViewController::balanceView() {
    if (!balanceView_) {
        balanceView_ =
            EXInsurancefundbalanceView::create({0, 0, platform::UIScreen::mainScreen().bounds().width(), kCardHeight});
        balanceView_->setHidden(true);
    }
    return balanceView_;
}

const std::shared_ptr<EXSWaplineChartView>& EXSwapInsuranceFundViewController::chartView() {
    if (!chartView_) {
        const double width = platform::UIScreen::mainScreen().bounds().width();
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

    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    balanceView()->changeMarginCallBack = [weak] {
        auto self = weak.lock();
        if (!self || !self->coin_) return;
        self->selectMarginCoin();
    };
}

void EXSwapInsuranceFundViewController::setViewModel(const EXSwapDataViewModel& viewModel) {
    viewModel_ = viewModel;
    const auto& contract = viewModel_.contractModel;
    setCoin(contract ? std::optional<std::string>(contract->marginCoin) : std::nullopt);
}

void EXSwapInsuranceFundViewController::setCoin(const std::optional<std::string>& coin) {
    coin_ = coin;
    if (!isViewLoaded() || !coin_ || lastCoin == coin_) return;
    lastCoin = coin_;
    chartView()->chartView->paoPaoNumber = marginPrecision(*coin_);
    page = 1;
    balanceView()->setCoin(*coin_);
    const auto original = originalCoinOf(coin_);
    if (!original) {
        // No fund to ask for: what is shown must not pass for this coin's.
        clearShownData();
        return;
    }
    requestInstruceBlanceInfoData(*original);
    requestInstruceInfoData();
}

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

void EXSwapInsuranceFundViewController::requestInstruceBlanceInfoData(const std::string& originalCoin) {
    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    const auto asked = coin_;
    EXContractNetwork::queryRiskBalanceAccount(
        originalCoin,
        [weak, asked](const EXSInstrunceblanceAmountModel& model) {
            auto self = weak.lock();
            // A reply for a coin no longer chosen is dropped.
            if (!self || self->coin_ != asked) return;
            self->balanceView()->setHidden(false);
            self->balanceView()->setAmount(balanceText(model.amount, self->coin_));
        },
        [](const std::optional<EXSError>&) {});
}

void EXSwapInsuranceFundViewController::requestInstruceInfoData() {
    const auto original = originalCoinOf(coin_);
    if (!original) return;
    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    const auto asked = coin_;
    EXContractNetwork::queryRiskBalanceList(
        *original, page, limit,
        [weak, asked](const EXSInstranceModel& model) {
            auto self = weak.lock();
            if (!self || self->coin_ != asked) return;
            self->showHistory(model);
        },
        [](const std::optional<EXSError>&) {});
}

void EXSwapInsuranceFundViewController::showHistory(const EXSInstranceModel& model) {
    auto& chart = *chartView();
    chart.chartView->number = getChartYPrecision(model, coin_);
    chart.lineDataArray = lineData(model, coin_);
    if (!chart.lineDataArray->empty()) chart.configChartView(*chart.lineDataArray);
    insuranceFundListView()->updateDatas(page, limit, instranceHistoryCellData(model, coin_));
}

int EXSwapInsuranceFundViewController::selectedCoinIndex() const {
    if (!coin_) return 0;
    const auto it = std::find(depositCoinList.begin(), depositCoinList.end(), *coin_);
    return it == depositCoinList.end() ? 0 : static_cast<int>(it - depositCoinList.begin());
}

void EXSwapInsuranceFundViewController::selectMarginCoin() {
    auto sheet = platform::UIAlertController::alertControllerWithTitle("", "",
                                                                       platform::UIAlertController::Style::actionSheet);
    std::weak_ptr<EXSwapInsuranceFundViewController> weak =
        std::static_pointer_cast<EXSwapInsuranceFundViewController>(shared_from_this());
    const auto coins = depositCoinList;
    for (const auto& coin : coins) {
        sheet->addAction(platform::UIAlertAction::actionWithTitle(
            coin, platform::UIAlertAction::Style::defaultStyle, [weak, coin](platform::UIAlertAction&) {
                if (auto self = weak.lock()) self->setCoin(coin);
            }));
    }
    sheet->addAction(platform::UIAlertAction::actionWithTitle(EXLanguageTools::getString("cp_overview_text56"),
                                                              platform::UIAlertAction::Style::cancel));
    presentViewController(sheet, true);
}

std::string EXSwapInsuranceFundViewController::marginPrecision(const std::string& coin) {
    const auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    if (!contracts) return "0";
    for (const auto& contract : *contracts)
        if (contract.marginCoin == coin) return contract.coinResultVo.marginCoinPrecision;
    return "0";
}

std::string EXSwapInsuranceFundViewController::amountText(const std::string& amount, const std::string& precision) {
    if (amount.empty()) return {};
    const auto decimals = platform::NumberText::parseInt64(precision);
    if (!decimals || *decimals < 0) {
        // Plain notation without the cut; text that is no number stays as sent.
        const auto exact = Keelbase::Decimal::parseExact(amount);
        return exact ? exact->toString() : amount;
    }
    return Keelbase::decimalString(amount, *decimals, true, true);
}

std::string EXSwapInsuranceFundViewController::getChartYPrecision(const EXSInstranceModel& model,
                                                                  const std::optional<std::string>& coin) {
    if (model.brokenLineList.empty()) return "0";
    return Keelbase::isSmallerThan(model.brokenLineList.front().amount, "1") ? coinPrecision(coin) : "0";
}

std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewController::lineData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    return balanceCells(model, coin, "MM/dd HH:mm:ss");
}

std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewController::instranceHistoryCellData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    auto rows = balanceCells(model, coin, "yyyy-MM-dd HH:mm:ss");
    sortNewestFirst(rows);
    return rows;
}

}  // namespace Swap
