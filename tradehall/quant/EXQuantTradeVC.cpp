/*
 * Shows one pair's price, a grid strategy form under two tabs, and the list of strategies below
 * it. Edits in either header go into that tab's own config, and configChanged then drops or renews
 * the computed base amount. Saving runs from saveStrategy through the checks to submitStrategy,
 * while stopping runs from a row through an alert to stopStrategy. The view model does the
 * requests and answers through the callbacks set in bindVm, so those must be set before the first
 * request. Work that belongs to a visible screen, the list timer and the ticker record, is started
 * and stopped as the screen appears, disappears or changes active state.
 */
#include "tradehall/quant/EXQuantTradeVC.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/quant/EXQuantDetailContainer.hpp"
#include "tradehall/quant/EXQuantGuideAlert.hpp"
#include "tradehall/quant/EXQuantHeaderViews.hpp"
#include "tradehall/quant/EXQuantHistoryListVC.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;
using Keelbase::ThemeView;

// The period between two polls of the strategy list, used by startOrderListTimer.
constexpr double kListInterval = 3;

std::string quantTradeText(const char* key) {
    return LanguageTools::getString(key);
}

std::string quantTradeCoin(const std::string& code) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(code);
}

void quantFail(const std::string& message, bool keepKeyboard = false) {
    Keelbase::KeelbaseAlert::showFail(message, keepKeyboard);
}

}  // namespace

// Parts are added once the view is owned, so that each knows its superview.
std::shared_ptr<EXQuantHeader> EXQuantHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXQuantHeader>(frame);
    header->setupViews();
    return header;
}

// Positions come from the frame's width. At a width of 375 the check box spans 200 to 360 and the
// history button 260 to 360, so the two share space and only one of them can be visible as laid
// out.
void EXQuantHeader::setupViews() {
    const auto frame = this->frame();
    orderLabel = platform::UILabel::create({15, 0, frame.size.width / 2, frame.size.height});
    orderLabel->setFont(ThemeFont::HeadBold());
    orderLabel->setTextColor(ThemeLabel::colorLite());
    orderLabel->setText(quantTradeText("quant_ordering"));
    addSubview(orderLabel);
    hideOthers = EXCheckBox::create({frame.size.width - 175, 11, 160, 24});
    hideOthers->text = quantTradeText("quant_hide_otherSymbol");
    hideOthers->checkLabel->setText(hideOthers->text);
    hideOthers->checkLabel->setFont(ThemeFont::BodyMedium());
    hideOthers->checkLabel->setTextColor(ThemeLabel::colorLite());
    // Checked before updateSectionHeader attaches checkCallback, so this first value cannot reach
    // hideOthersChanged.
    hideOthers->setChecked(true);
    // Only this pair's strategies are listed; the switch stays out of sight.
    hideOthers->setHidden(true);
    addSubview(hideOthers);
    historyBtn = platform::UIButton::create({frame.size.width - 115, 8, 100, 30});
    historyBtn->setTitle(quantTradeText("asset_lever_history"), platform::UIControlStateNormal);
    historyBtn->setTitleColor(ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    historyBtn->titleLabel()->setFont(ThemeFont::BodyBold());
    historyBtn->titleLabel()->setTextAlignment(platform::NSTextAlignment::right);
    addSubview(historyBtn);
}

EXQuantTradeVC::EXQuantTradeVC() {
    setTitle(quantTradeText("quant_grid_title"));
}

// The interval would otherwise go on ticking after the screen is gone. Its handler holds the
// screen weakly and would then find nothing to do.
EXQuantTradeVC::~EXQuantTradeVC() {
    orderListTimer_.dispose();
}

void EXQuantTradeVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The lambda holds a bare this, unlike the weak captures below, so the hold must not outlive
    // the screen. It reads entity and resignedActive_ when it runs, which is why a change of
    // either is followed by ticker_.renew().
    ticker_ = holdWhileShown([this] { return holdTicker(); });
    std::weak_ptr<EXQuantTradeVC> weak = self();
    // The callbacks use both headers without a null check. Binding them before the headers exist
    // is fine only because no request goes out until later in the screen's life, so keep requests
    // out of the lines between here and the headers' creation.
    bindVm();
    const platform::CGFloat w = platform::UIScreen::mainScreen().bounds().size.width;
    view()->setBackgroundColor(ThemeView::bg());
    priceLabel = platform::UILabel::create({15, 6, w / 2, 28});
    priceLabel->setFont(ThemeFont::HeadMedium());
    priceLabel->setTextColor(ThemeLabel::colorLite());
    priceLabel->setText("--");
    rateLabel = platform::UILabel::create({15, 34, w / 2, 18});
    rateLabel->setFont(ThemeFont::SecondaryMedium());
    rateLabel->setTextColor(ThemeLabel::colorMedium());
    hLabel = platform::UILabel::create({w / 2, 8, w / 2 - 15, 18});
    lowLabel = platform::UILabel::create({w / 2, 32, w / 2 - 15, 18});
    for (const auto& label : {hLabel, lowLabel}) {
        label->setFont(ThemeFont::SecondaryRegular());
        label->setTextColor(ThemeLabel::colorLite());
        label->setTextAlignment(platform::NSTextAlignment::right);
    }
    for (const auto& label : {priceLabel, rateLabel, hLabel, lowLabel}) view()->addSubview(label);
    aiTab = platform::UIButton::create({15, 58, 110, 40});
    customTab = platform::UIButton::create({130, 58, 130, 40});
    aiTab->setTitle(quantTradeText("quant_ai_strategy"), platform::UIControlStateNormal);
    customTab->setTitle(quantTradeText("quant_custom_strategy"), platform::UIControlStateNormal);
    // The loop index doubles as the tab number that selectTab expects: 0 is the AI tab, and any
    // other value is the custom one.
    for (int i = 0; i < 2; ++i) {
        const auto& tab = i == 0 ? aiTab : customTab;
        tab->setTitleColor(ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        // The theme's accent is too faint for text on the page: the chosen tab is the dark
        // text over the accent's bar.
        tab->setTitleColor(ThemeLabel::colorLite(), platform::UIControlStateSelected);
        tab->titleLabel()->setFont(ThemeFont::HeadRegular());
        tab->addTarget(
            [weak, i](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->selectTab(i);
            },
            platform::UIControlEventTouchUpInside);
        view()->addSubview(tab);
    }
    // The opening state is set by hand and not through selectTab. This selection, the indicator's
    // first frame and the table header set further down must therefore name the same tab.
    aiTab->setSelected(true);
    guideBtn = Keelbase::RepeatButton::create({w - 115, 62, 100, 32});
    guideBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("exchange_notice"), platform::UIControlStateNormal);
    guideBtn->setTitle(quantTradeText("quant_grid_guide"), platform::UIControlStateNormal);
    guideBtn->setTitleColor(ThemeLabel::colorLite(), platform::UIControlStateNormal);
    guideBtn->titleLabel()->setFont(ThemeFont::SecondaryMedium());
    guideBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->guideAlert();
        },
        platform::UIControlEventTouchUpInside);
    view()->addSubview(guideBtn);
    // The tab starts at 15, so the bar starts at 45. selectTab centres the bar and gets the same
    // place: the tab's middle is 15 + 55 = 70, less half the bar's 50 is 45. Changing a tab's
    // width or the bar's means changing both calculations.
    tabIndicator_ = platform::UIView::create({aiTab->frame().origin.x + 30, 96, 50, 3});
    tabIndicator_->setBackgroundColor(ThemeView::highlight());
    view()->addSubview(tabIndicator_);
    tableView = platform::UITableView::create(platform::CGRect{0, 100, w, view()->frame().size.height - 100},
                                              platform::UITableViewStyle::plain);
    tableView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleHeight);
    tableView->setBackgroundColor(ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->registerClass<EXQuantOrderListCell>(EXQuantOrderListCell::kIdentifier);
    tableView->registerClass<EXTradeEmptyCell>(EXTradeEmptyCell::kIdentifier);
    // The hub's page runs under the tab bar: the last row scrolls clear of it.
    auto inset = tableView->contentInset();
    // With a bottom safe area of 34, the inset comes to 49 + 34 + 40 = 123.
    inset.bottom = 49 + EXAppUIDefines::bottomSafeAreaInset() + 40;
    tableView->setContentInset(inset);
    view()->addSubview(tableView);
    // The first pull reloads the list from the start, the second asks for what follows. Both end
    // in vm->onSettled, which settles the pulls from the pager's state.
    Keelbase::attachPagerPulls(
        *tableView,
        [weak] {
            if (auto screen = weak.lock()) screen->requestStrategyList(true);
        },
        [weak] {
            if (auto screen = weak.lock()) screen->requestStrategyList(false);
        });
    aiHeader = EXQuantAIHeaderView::create(w);
    customHeader = EXQuantCustomHeaderView::create(w);
    aiHeader->updateSymbols(entity.coinName, entity.marketName);
    customHeader->updateSymbol(entity.name);
    tableView->setTableHeaderView(aiHeader);
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self()));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self()));
    // Needs both headers, because it attaches handlers to their fields, switches and buttons.
    bindHeaderInputs();
    // Registered here once and not on each appearance, so a log-out also clears the forms while
    // another screen covers this one.
    platform::NotificationCenter::defaultCenter().addObserver<EXQuantTradeVC>(
        self(), AppNotification::logOut,
        [](EXQuantTradeVC& screen, const platform::Notification&) { screen.clearAsset(); });
}

// Login state can change while the screen is covered, so the button titles and the list are
// brought up to date on every appearance. Strategy info and balances are requested in both states,
// but the list timer starts only with a login token.
void EXQuantTradeVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    const bool loggedIn = savedLoginToken().has_value();
    const auto title = quantTradeText(loggedIn ? "quant_start_trade" : "login_action_login");
    aiHeader->confirmButton->setTitle(title, platform::UIControlStateNormal);
    customHeader->confrimBtn->setTitle(title, platform::UIControlStateNormal);
    startOrderListTimer();
    requestAIStrategyInfo();
    requestBalance();
    // Without a token the timer has not started, so no poll would replace rows loaded under an
    // earlier login. Emptying them makes the table fall back to its single empty cell.
    if (!loggedIn) {
        vm->rows.clear();
        tableView->reloadData();
    }
}

void EXQuantTradeVC::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    stopOrderListTimer();
}

void EXQuantTradeVC::appActiveStateChanged(bool willResignActive) {
    // A screen that is not in a window ignores the change. Otherwise a covered screen would
    // restart its list timer when the program becomes active again.
    if (!window()) return;
    // The ticker follows the program into the background and back.
    resignedActive_ = willResignActive;
    // The flag above must be set first: holdTicker reads it and returns an empty subscription
    // while the program is inactive.
    ticker_.renew();
    if (willResignActive) {
        stopOrderListTimer();
        return;
    }
    startOrderListTimer();
}

// Builds the subscription from the current pair, so its result is tied to the entity at the time
// of the call. An empty subscription means that nothing is held.
EXMarketSubscription EXQuantTradeVC::holdTicker() const {
    // Only this screen's record: the hub and other screens keep theirs.
    if (resignedActive_) return {};
    const WSRecordItem record("sub", tickerChannel(), "trade_ticker" + entity.symbol, "", "", "", -1, -1);
    return EXMarketService::shared()->holdRecords({record});
}

// Fills the price area from the last ticker. Without a tick it returns early and leaves the labels
// alone, so a new pair keeps its "--" until its first price arrives.
void EXQuantTradeVC::refreshTickerHeader() {
    if (!ticker.tick) return;
    const auto& tick = *ticker.tick;
    // The price is kept in two forms: close is the raw text, handed to the detail screen, while
    // closePrice is formatted to the pair's precision and used by the form's checks and the base
    // amount request.
    close = tick.close;
    priceLabel->setTextColor(tick.roseTxtColor);
    const int p = entity.priceDecimal();
    lowLabel->setText(quant::formatAmount(tick.low, p));
    hLabel->setText(quant::formatAmount(tick.high, p));
    closePrice = quant::formatAmount(tick.close, p);
    priceLabel->setText(closePrice);
    // The rate is looked up by the market coin, since that is the coin the price is quoted in.
    const auto rate = EXAppMarketManager::shared()->rateInfo(entity.marketName);
    const auto fiat = Keelbase::fiatFigure(tick.close, rate.rate, rate.precision, false, Keelbase::AmountSign::nonNegative);
    // An empty figure leaves the label's present text in place, so no bare "≈" and currency sign
    // is shown.
    if (!fiat.empty()) rateLabel->setText("≈" + rate.sign + fiat);
}

void EXQuantTradeVC::showTicker(EXKlineTictModel model) {
    ticker = std::move(model);
    refreshTickerHeader();
}

// Can be called before the view is loaded. Then only the state changes, and viewDidLoad later
// builds the headers from the new entity. On a loaded view, the forms, labels and balances of the
// old pair are cleared as well, and new data is requested.
void EXQuantTradeVC::switchSymbol(const CoinMapEntity& pair) {
    const bool loaded = isViewLoaded();
    entity = pair;
    close.clear();
    closePrice.clear();
    ticker = EXKlineTictModel{};
    // A base amount worked out for the old pair has no meaning for the new one.
    calBase_.reset();
    if (!loaded) return;
    // Passes true because the balances shown belong to the old pair's coins.
    resetConfigs(true);
    aiHeader->updateSymbols(entity.coinName, entity.marketName);
    customHeader->updateSymbol(entity.name);
    priceLabel->setText("--");
    rateLabel->setText("");
    hLabel->setText("");
    lowLabel->setText("");
    requestAIStrategyInfo();
    requestBalance();
    // Must come after entity is assigned, as holdTicker takes the symbol from it. Renewing earlier
    // would subscribe to the old pair again.
    ticker_.renew();
}

// Switches which config, header and button state are current. Both headers and both configs live
// on, so what was typed under one tab is still there after a visit to the other.
void EXQuantTradeVC::selectTab(int index) {
    strategyType = index == 0 ? EXQuantStrategyType::aiStrategy : EXQuantStrategyType::customStrategy;
    aiTab->setSelected(index == 0);
    customTab->setSelected(index != 0);
    const auto& chosen = index == 0 ? aiTab : customTab;
    // For the custom tab the middle is 130 + 65 = 195, which puts the bar at 170.
    tabIndicator_->setFrame({chosen->frame().midX() - 25, 96, 50, 3});
    // The casts give both branches of the conditional one common type; two different shared_ptr
    // types would not compile here.
    tableView->setTableHeaderView(index == 0 ? std::static_pointer_cast<platform::UIView>(aiHeader)
                                             : std::static_pointer_cast<platform::UIView>(customHeader));
    tableView->reloadData();
}

void EXQuantTradeVC::clearAsset() {
    // The headers are created in viewDidLoad, so before that there is nothing to clear and their
    // pointers must not be used.
    if (!isViewLoaded()) return;
    aiHeader->resetInputs(true);
    customHeader->resetInputs(true);
    aiConfig.clearAIConfig();
    customConfig.clearCustomConfig();
    calBase_.reset();
    // The section header is created on the table's first request for it and may still be null.
    // Setting the plain title drops the count in brackets.
    if (sectionHeaderView) sectionHeaderView->orderLabel->setText(quantTradeText("quant_ordering"));
}

// --- Form and saving ---

void EXQuantTradeVC::bindVm() {
    std::weak_ptr<EXQuantTradeVC> weak = self();
    vm->onSaveChange = [weak] {
        if (auto screen = weak.lock()) screen->updateSaveButtons();
    };
    // One reply feeds both configs, whichever tab is shown. If it changes a field that
    // baseAmountKey reads, a stored base amount no longer matches, and saveStrategy asks for a new
    // one.
    vm->onStrategyInfo = [weak](const EXQuantAIStrategyInfoDataModel& info) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->aiConfig.configWithAI(info);
        screen->customConfig.configWithCustom(info);
        screen->aiHeader->updateStrategyInfo(info);
        screen->customHeader->fee = info.makerFee;
    };
    vm->onBalances = [weak](const std::optional<std::string>& coin, const std::optional<std::string>& market) {
        auto screen = weak.lock();
        if (!screen) return;
        // A missing side keeps its last value. With "1" and "500" stored, a reply holding only the
        // coin balance "2" leaves "2" and "500", and both headers get the full pair.
        if (coin) screen->coinBalance = *coin;
        if (market) screen->marketBalance = *market;
        screen->aiHeader->updateBalances(screen->coinBalance, screen->marketBalance);
        screen->customHeader->updateBalances(screen->coinBalance, screen->marketBalance);
    };
    vm->onRows = [weak] {
        if (auto screen = weak.lock()) screen->tableView->reloadData();
    };
    vm->onSettled = [weak] {
        auto screen = weak.lock();
        // Checks tableView as well as the screen, since the callbacks are bound before the table
        // is created.
        if (screen && screen->tableView) Keelbase::settlePagerPulls(*screen->tableView, screen->vm->pages);
    };
}

void EXQuantTradeVC::requestAIStrategyInfo() {
    vm->requestStrategyInfo();
}

void EXQuantTradeVC::requestBalance(std::function<void(bool)> answered) {
    vm->requestBalance(std::move(answered));
}

void EXQuantTradeVC::bindHeaderInputs() {
    std::weak_ptr<EXQuantTradeVC> weak = self();
    using Field = std::string EXQuantSaveStrategyConfig::*;
    // Ties one input to one config member through a pointer to member, so a single handler serves
    // every field. The tab is fixed at binding time: an edit goes to its own tab's config whatever
    // strategyType says.
    const auto bind = [weak](const std::shared_ptr<EXQuantAmountInputView>& input, EXQuantStrategyType tab,
                             Field field) {
        input->textfieldValueChangeBlock = [weak, tab, field](const std::string& text) {
            auto screen = weak.lock();
            if (!screen) return;
            auto& config = tab == EXQuantStrategyType::aiStrategy ? screen->aiConfig : screen->customConfig;
            // Store the text before calling configChanged, which reads the config to decide on a
            // request and to build its key.
            config.*field = text;
            screen->configChanged(tab);
        };
    };
    using C = EXQuantSaveStrategyConfig;
    const auto ai = EXQuantStrategyType::aiStrategy;
    const auto custom = EXQuantStrategyType::customStrategy;
    bind(aiHeader->quoteAmountInputView, ai, &C::totalQuoteAmount);
    bind(aiHeader->stopLowInputView, ai, &C::stopLowPrice);
    bind(aiHeader->stopHighInputView, ai, &C::stopHighPrice);
    bind(customHeader->quoteAmountInputView, custom, &C::totalQuoteAmount);
    bind(customHeader->stopLowInputView, custom, &C::stopLowPrice);
    bind(customHeader->stopHighInputView, custom, &C::stopHighPrice);
    bind(customHeader->lowPriceInputView, custom, &C::lowestPrice);
    bind(customHeader->highPriceInputView, custom, &C::highestPrice);
    bind(customHeader->gridAmountTextField, custom, &C::gridNumber);
    for (const auto tab : {ai, custom}) {
        const auto& toggle = tab == ai ? aiHeader->useOwnBaseSwitch : customHeader->useOwnBaseSwitch;
        // The switch is stored as the text "1" or "0", the form that configChanged and
        // saveStrategy compare against.
        toggle->onValueChangeCallback = [weak, tab](bool on) {
            auto screen = weak.lock();
            if (!screen) return;
            (tab == EXQuantStrategyType::aiStrategy ? screen->aiConfig : screen->customConfig).useOwnBase =
                on ? "1" : "0";
            screen->configChanged(tab);
        };
    }
    customHeader->gridLineChangeBlock = [weak](const std::string& type) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->customConfig.gridLineType = type;
        screen->configChanged(EXQuantStrategyType::customStrategy);
    };
    // The minimum profit is stored without calling configChanged. It is not part of baseAmountKey,
    // so a new minimum leaves a computed base amount valid.
    bag_.insert(customHeader->minProfitPublish.subscribe([weak](const std::string& minimum) {
        if (auto screen = weak.lock()) screen->customConfig.everyProfitMin = minimum;
    }));
    // The two buttons have different types, and the casts give the list a single element type.
    // Both lead to saveStrategy, which picks the config by the current tab.
    for (const auto& button : {std::static_pointer_cast<platform::UIButton>(aiHeader->confirmButton),
                               std::static_pointer_cast<platform::UIButton>(customHeader->confrimBtn)}) {
        button->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->saveStrategy();
            },
            platform::UIControlEventTouchUpInside);
    }
}

// Runs after every edit of a form. With the own-coin switch on, each edit asks for a new base
// amount at once, and an edit that leaves a required field empty ends in requestBaseAmount's
// refusal, which turns the switch off again. With the switch off, the shown amount is blanked.
void EXQuantTradeVC::configChanged(EXQuantStrategyType tab) {
    // Any change of the form makes the last base amount stale.
    calBase_.reset();
    const auto& config = tab == EXQuantStrategyType::aiStrategy ? aiConfig : customConfig;
    if (config.useOwnBase == "1") {
        requestBaseAmount(tab);
    } else if (tab == EXQuantStrategyType::aiStrategy) {
        aiHeader->updateBaseAmount("");
    } else {
        customHeader->updateBaseAmount("");
    }
}

// Names the inputs a base amount was computed for, so a late reply or a stored amount can be
// matched to the form. The separator keeps neighbouring fields apart: "1" and "23" give "1|23",
// while "12" and "3" give "12|3". A field that starts to affect the amount must be added here. The
// closing price is left out, so a price move alone does not invalidate an amount.
std::string EXQuantTradeVC::baseAmountKey(EXQuantStrategyType tab) const {
    const auto& c = tab == EXQuantStrategyType::aiStrategy ? aiConfig : customConfig;
    return std::to_string(static_cast<int>(tab)) + "|" + entity.name + "|" + c.lowestPrice + "|" + c.highestPrice +
           "|" + c.gridNumber + "|" + c.gridLineType + "|" + c.fee + "|" + c.totalQuoteAmount;
}

// Works on the tab now shown, through currentConfig and strategyType. The config text, the
// switch's two state fields and the shown amount are changed together, so that none of them still
// says the own coins are in use.
void EXQuantTradeVC::resetUseOwnBase() {
    auto& config = currentConfig();
    config.useOwnBase = "0";
    calBase_.reset();
    if (strategyType == EXQuantStrategyType::aiStrategy) {
        aiHeader->useOwnBaseSwitch->setSelected(false);
        aiHeader->useOwnBaseSwitch->isOn = false;
        aiHeader->updateBaseAmount("");
    } else {
        customHeader->useOwnBaseSwitch->setSelected(false);
        customHeader->useOwnBaseSwitch->isOn = false;
        customHeader->updateBaseAmount("");
    }
}

// Asks for the amount of the base coin that the form needs. The guards run in order: login,
// required fields, then the price range, which only the custom tab has. Each refusal also turns
// the switch off, since it cannot stay on without an amount.
void EXQuantTradeVC::requestBaseAmount(EXQuantStrategyType tab) {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        resetUseOwnBase();
        return;
    }
    const auto& config = tab == EXQuantStrategyType::aiStrategy ? aiConfig : customConfig;
    const bool custom = tab == EXQuantStrategyType::customStrategy;
    if (custom ? config.isCustomHasEmpty() : config.isAiHasEmpty()) {
        quantFail(quantTradeText("otc_mustWrite_tex"));
        resetUseOwnBase();
        return;
    }
    if (custom && quant::rangeTooNarrow(config.lowestPrice, config.highestPrice, entity.priceDecimal())) {
        quantFail(quantTradeText("quant_range_error"));
        resetUseOwnBase();
        return;
    }
    std::weak_ptr<EXQuantTradeVC> weak = self();
    // Taken before sending, to be compared with the form's key when the reply comes. If 100 is
    // sent and the field then changes to 1000, the reply for 100 finds a different key and is
    // dropped.
    const auto key = baseAmountKey(tab);
    vm->requestBaseAmount(config, closePrice, [weak, tab, key](const std::string& baseAmount) {
        auto screen = weak.lock();
        // A reply for inputs that have changed since is no base amount of the form.
        if (!screen || screen->baseAmountKey(tab) != key) return;
        // Key and amount are kept as one pair, so saveStrategy can tell whether the amount still
        // fits the form.
        screen->calBase_ = std::make_pair(key, baseAmount);
        if (tab == EXQuantStrategyType::aiStrategy)
            screen->aiHeader->updateBaseAmount(baseAmount);
        else
            screen->customHeader->updateBaseAmount(baseAmount);
    });
}

// Empties both forms and drops the base amount. A change of pair clears the balances too; after a
// save the pair is the same, so the balances stay until the new request answers.
void EXQuantTradeVC::resetConfigs(bool clearBalances) {
    aiConfig.clearAIConfig();
    customConfig.clearCustomConfig();
    resetUseOwnBase();
    aiHeader->resetInputs(clearBalances);
    customHeader->resetInputs(clearBalances);
    if (clearBalances) {
        coinBalance.clear();
        marketBalance.clear();
    }
}

// Checks the form from the cheapest test to the one that may need a request, and stops at the
// first refusal. The order matters: login first, then a save that is still held, then the form,
// and last the base amount.
void EXQuantTradeVC::saveStrategy() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    // Held, the action says so again, or sends again on the person's choice.
    std::weak_ptr<EXQuantTradeVC> again = self();
    if (vm->saveAction()->refuseWhileHeld([again] {
            if (auto screen = again.lock()) screen->saveStrategy();
        }))
        return;
    const bool custom = strategyType == EXQuantStrategyType::customStrategy;
    if (custom && Swap::greaterThan(customConfig.lowestPrice, customConfig.highestPrice)) {
        quantFail(quantTradeText("quant_grid_price_check"));
        return;
    }
    // A copy, because auto drops the reference. The checks and the save below all see the same
    // values.
    const auto config = currentConfig();
    // The checks get everything through this struct and not from the screen. The closing price is
    // the formatted text, which is still empty before the first tick.
    quant::CheckInput input;
    input.tab = strategyType;
    input.closePrice = closePrice;
    input.marketBalance = marketBalance;
    input.coinBalance = coinBalance;
    input.pricePrecision = entity.priceDecimal();
    input.marketName = entity.marketName;
    input.quoteDisplayName = quantTradeCoin(entity.marketName);
    input.baseDisplayName = quantTradeCoin(entity.coinName);
    if (const auto refusal = quant::checkStrategyConfig(config, input)) {
        quantFail(refusal->message, refusal->keepKeyboard);
        return;
    }
    if (config.useOwnBase != "1") {
        // Without own coins the base amount is sent as "0", and calBase_ is not consulted.
        submitStrategy("0", config);
        return;
    }
    // The base amount must be the one computed for this very form.
    if (!calBase_ || calBase_->first != baseAmountKey(strategyType)) {
        quantFail(quantTradeText("otc_mustWrite_tex"));
        // The save does not resume by itself. This request fills calBase_, so that the next tap
        // can find a matching amount.
        requestBaseAmount(strategyType);
        return;
    }
    // The amount is known only now, which is why it is checked apart from the rest of the form.
    if (const auto refusal = quant::checkBaseAmount(calBase_->second, input)) {
        quantFail(refusal->message);
        return;
    }
    submitStrategy(calBase_->second, config);
}

void EXQuantTradeVC::submitStrategy(const std::string& baseAmount, const EXQuantSaveStrategyConfig& c) {
    std::weak_ptr<EXQuantTradeVC> weak = self();
    (void)vm->save(c, baseAmount, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        // The form is emptied first, so the strategy just saved is not left ready to be sent a
        // second time. Balances and list are then reloaded.
        screen->resetConfigs(false);
        Keelbase::KeelbaseAlert::showSuccess(quantTradeText("quant_toast_saveSuccess"));
        screen->requestBalance();
        if (auto header = refresh::header(*screen->tableView)) header->beginRefreshing();
    });
}

void EXQuantTradeVC::updateSaveButtons() {
    // Held by an unknown outcome the buttons still take a tap, to say so.
    const bool free = !vm->saveAction()->sending();
    aiHeader->confirmButton->setEnabled(free);
    customHeader->confrimBtn->setEnabled(free);
}

void EXQuantTradeVC::openStrategyDetail(const std::string& strategyId, const EXQuantStrategyListItem& item) {
    // An empty id opens nothing.
    if (strategyId.empty()) return;
    auto detail = EXQuantDetailContainer::create(strategyId, item);
    // Hands over the raw price as it stands now. It is empty when no tick has arrived for the
    // pair.
    detail->close = close;
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

void EXQuantTradeVC::guideAlert() {
    auto guide = EXQuantGuideAlert::create();
    guide->configure(quantTradeText("quant_grid_guide"));
    Keelbase::KeelbaseAlert::showAlert(guide, 20, false);
}

void EXQuantTradeVC::toHistoryLists() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    auto history = EXQuantHistoryListVC::create();
    history->entity = entity;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

// --- Running list ---

void EXQuantTradeVC::startOrderListTimer() {
    // Without a token, this returns before stopOrderListTimer, so it neither starts nor stops a
    // timer.
    if (!savedLoginToken()) return;
    // Stopping first keeps a single timer running, although both viewWillAppear and a return to
    // the active state come here.
    stopOrderListTimer();
    // Fills the list straight away, ahead of the polling.
    requestStrategyList(true);
    std::weak_ptr<EXQuantTradeVC> weak = self();
    orderListTimer_ = rx::Observable<int>::interval(kListInterval).subscribe([weak](const int&) {
        auto screen = weak.lock();
        // The token is read again on every tick, because a log-out can happen while the timer is
        // running.
        if (screen && savedLoginToken()) screen->requestStrategyList(true);
    });
}

void EXQuantTradeVC::stopOrderListTimer() {
    orderListTimer_.dispose();
}

void EXQuantTradeVC::requestStrategyList(bool fromStart, std::function<void(bool)> answered) {
    vm->requestStrategyList(fromStart, std::move(answered));
}

int EXQuantTradeVC::numberOfRowsInSection(platform::UITableView&, int) {
    // The table has at least one row: with no strategies the count is 1, and cellForRowAtIndexPath
    // fills that row with the empty cell. With three strategies it is 3.
    return std::max(1, static_cast<int>(vm->rows.size()));
}

platform::UITableViewCellPtr EXQuantTradeVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    // A negative row is raised to 0 before the cast, since -1 as size_t would be a huge number. In
    // an empty list, row 0 is already past the end and gets the empty cell.
    const auto row = static_cast<std::size_t>(std::max(0, indexPath.row));
    if (row >= vm->rows.size()) return table.dequeueReusableCell(EXTradeEmptyCell::kIdentifier, indexPath);
    auto cell = std::static_pointer_cast<EXQuantOrderListCell>(
        table.dequeueReusableCell(EXQuantOrderListCell::kIdentifier, indexPath));
    cell->configure(vm->rows[row]);
    std::weak_ptr<EXQuantTradeVC> weak = self();
    // Cells are reused, so both callbacks are set again each time. Otherwise a cell would keep the
    // handlers of the row it showed before.
    cell->closeQuantCallback = [weak](const std::string& id) {
        if (auto screen = weak.lock()) screen->showStopAlert(id);
    };
    // Captures its own copy of the item. A poll may replace vm->rows before the tap, and an index
    // or reference into them could then point at another strategy or at nothing.
    cell->detailQuantCallback = [weak, item = vm->rows[row]](const std::string& id) {
        if (auto screen = weak.lock()) screen->openStrategyDetail(id, item);
    };
    return cell;
}

std::optional<platform::CGFloat> EXQuantTradeVC::heightForRowAtIndexPath(platform::UITableView&,
                                                                         const platform::NSIndexPath&) {
    // Uses the same emptiness test as the row count, so the taller or shorter height goes with the
    // right kind of cell.
    return vm->rows.empty() ? 182 : EXQuantOrderListCell::kHeight;
}

std::shared_ptr<platform::UIView> EXQuantTradeVC::viewForHeaderInSection(platform::UITableView&, int) {
    // Refreshed whenever the table asks for the header, which keeps the count in step with the
    // rows after a reload.
    updateSectionHeader();
    return sectionHeaderView;
}

void EXQuantTradeVC::updateSectionHeader() {
    // Built once and kept, so the handlers below are attached only once. Adding the button's
    // target on every refresh would open the history several times per tap.
    if (!sectionHeaderView) {
        sectionHeaderView =
            EXQuantHeader::create(platform::CGRect{0, 0, platform::UIScreen::mainScreen().bounds().size.width, 46});
        std::weak_ptr<EXQuantTradeVC> weak = self();
        sectionHeaderView->hideOthers->checkCallback = [weak](bool checked) {
            if (auto screen = weak.lock()) screen->hideOthersChanged(checked);
        };
        sectionHeaderView->historyBtn->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->toHistoryLists();
            },
            platform::UIControlEventTouchUpInside);
    }
    const auto title = quantTradeText("quant_ordering");
    // With a token and three rows, the title is followed by "(3)". Without a token, no count is
    // shown.
    sectionHeaderView->orderLabel->setText(savedLoginToken() ? title + "(" + quant::countText(vm->rows.size()) + ")"
                                                             : title);
}

void EXQuantTradeVC::hideOthersChanged(bool hide) {
    // This is the screen's own flag, while the section header's member of the same name is the
    // check box. It is set before the reload is requested.
    hideOthers = hide;
    requestStrategyList(true);
}

void EXQuantTradeVC::showStopAlert(const std::string& strategyId) {
    if (strategyId.empty()) return;
    // Held, the action says so again, or asks to stop again on the person's choice.
    std::weak_ptr<EXQuantTradeVC> again = self();
    if (stopAction()->refuseWhileHeld([again, strategyId] {
            if (auto screen = again.lock()) screen->showStopAlert(strategyId);
        }))
        return;
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(quantTradeText("common_text_tip"), quantTradeText("quant_alert_stopGrid"),
                            quantTradeText("common_text_btnCancel"), quantTradeText("common_text_btnConfirm"));
    std::weak_ptr<EXQuantTradeVC> weak = self();
    // The id is captured by value: the parameter is a reference, and the tap comes after this
    // method has returned.
    alert->alertCallback = [weak, strategyId](int index) {
        auto screen = weak.lock();
        if (screen && index == 0) screen->stopStrategy(strategyId);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Reached through the confirming alert. When vm calls back, the balances and the list are
// reloaded, since a stopped strategy can change both.
void EXQuantTradeVC::stopStrategy(const std::string& strategyId) {
    std::weak_ptr<EXQuantTradeVC> weak = self();
    (void)vm->stop(strategyId, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->requestBalance();
        if (auto header = refresh::header(*screen->tableView)) header->beginRefreshing();
    });
}

}  // namespace Tradehall
