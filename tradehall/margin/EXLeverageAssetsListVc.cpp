#include "tradehall/margin/EXLeverageAssetsListVc.hpp"

#include <algorithm>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"
#include "tradehall/margin/EXLeverageJournalVc.hpp"
#include "tradehall/margin/EXLeverageTransferRecordVc.hpp"

namespace Tradehall {

namespace {

// The page's tool bar, left to right.
std::vector<EXAssetToolBarItem> marginToolBarItems() {
    return {EXAssetToolBarItem::make(EXAssetToolBarAction::borrow, "leverage_borrow", "assets_borrow"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::transfer, "assets_action_transfer", "assets_transfer"),
            EXAssetToolBarItem::make(EXAssetToolBarAction::journalAccount, "assets_action_journalaccount",
                                     "assets_capitalflow")};
}

}  // namespace

namespace {

constexpr const char* kLeverMasked = "*****";
std::string lowerAssetText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::shared_ptr<platform::UILabel> assetLabel(const platform::UIColorPtr& colour, const platform::UIFontPtr& font,
                                              platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setTextColor(colour);
    label->setFont(font);
    label->setTextAlignment(alignment);
    return label;
}

std::string leverEight(const std::string& amount) {
    return formatCoinAmount("", true, true, 0, false, amount, Keelbase::AmountSign::nonNegative);
}

}  // namespace

// Row.

void EXLeverageAssetListCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    using A = platform::NSTextAlignment;
    const auto small = platform::UIFont::systemFontOfSize(12);
    const auto medium = platform::UIFont::systemFontOfSize(14);
    const auto amount = Keelbase::themeHNMediumFont(14);
    topTitleLab = assetLabel(Keelbase::UIColorEx().named("main4"),
                             platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::bold), A::left);
    symbolLab = assetLabel(Keelbase::ThemeLabel::colorDark(), small, A::left);
    symbolLab->setText(Keelbase::localized("common_text_coinsymbol"));
    availableLab = assetLabel(Keelbase::ThemeLabel::colorDark(), small, A::left);
    availableLab->setText(Keelbase::localized("assets_text_available"));
    borrowLab = assetLabel(Keelbase::ThemeLabel::colorDark(), small, A::right);
    borrowLab->setText(Keelbase::localized("leverage_have_borrowed"));
    topSymbolLab = assetLabel(Keelbase::ThemeLabel::colorMedium(), medium, A::left);
    bottomSymbolLab = assetLabel(Keelbase::ThemeLabel::colorMedium(), medium, A::left);
    convertLab = assetLabel(Keelbase::ThemeLabel::colorMedium(), medium, A::left);
    topAvailableLab = assetLabel(Keelbase::ThemeLabel::colorLite(), amount, A::left);
    bottomAvaiableLab = assetLabel(Keelbase::ThemeLabel::colorLite(), amount, A::left);
    topBorrowLab = assetLabel(Keelbase::ThemeLabel::colorLite(), amount, A::right);
    bottomBorrowLab = assetLabel(Keelbase::ThemeLabel::colorLite(), amount, A::right);
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             topTitleLab, symbolLab, availableLab, borrowLab, topSymbolLab, topAvailableLab, topBorrowLab,
             bottomSymbolLab, bottomAvaiableLab, bottomBorrowLab, convertLab, line})
        contentView()->addSubview(part);
}

void EXLeverageAssetListCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = bounds().size.width;
    const double col = (w - 30) / 3;
    topTitleLab->setFrame({15, 14, w - 30, 22});
    symbolLab->setFrame({15, 44, col, 16});
    availableLab->setFrame({15 + col, 44, col, 16});
    borrowLab->setFrame({15 + 2 * col, 44, col, 16});
    topSymbolLab->setFrame({15, 66, col, 20});
    topAvailableLab->setFrame({15 + col, 66, col, 20});
    topBorrowLab->setFrame({15 + 2 * col, 66, col, 20});
    bottomSymbolLab->setFrame({15, 92, col, 20});
    bottomAvaiableLab->setFrame({15 + col, 92, col, 20});
    bottomBorrowLab->setFrame({15 + 2 * col, 92, col, 20});
    convertLab->setFrame({15, 120, w - 30, 20});
    line->setFrame({15, bounds().size.height - 0.5, w - 30, 0.5});
}

void EXLeverageAssetListCell::configure(const EXLeverageCoinMapItem& item) {
    currentModel = item;
    const bool hidden = XUserDefault::isAssetsHidden();
    const auto shown = [hidden](const std::string& amount) {
        return hidden ? std::string(kLeverMasked) : leverEight(amount);
    };
    topTitleLab->setText(leverPairName(item.name()));
    topSymbolLab->setText(leverCoinName(item.baseCoin()));
    bottomSymbolLab->setText(leverCoinName(item.quoteCoin()));
    topAvailableLab->setText(shown(item.baseNormalBalance()));
    topBorrowLab->setText(shown(item.baseBorrowBalance()));
    bottomAvaiableLab->setText(shown(item.quoteNormalBalance()));
    bottomBorrowLab->setText(shown(item.quoteBorrowBalance()));
    convertLab->setText(hidden ? std::string(kLeverMasked) : convertText());
}

std::string EXLeverageAssetListCell::convertText() const {
    auto market = EXAppMarketManager::shared();
    const auto info = market->rateInfo(totalBalanceSymbol);
    const std::string balance = currentModel.symbolBalance();
    const std::string value = balance.empty() ? std::string(Keelbase::kNoAmount)
                                              : Keelbase::fiatFigure(balance, info.rate, info.precision, true,
                                                                     Keelbase::AmountSign::nonNegative);
    const auto* fiat = market->marketVm->currentRateMap.find("lang_coin");
    const std::string unit = fiat && fiat->string() ? *fiat->string() : std::string();
    return Keelbase::joinedText({Keelbase::localized("assets_text_equivalence"), value, unit});
}

// Page.

EXLeverageAssetsListVc::EXLeverageAssetsListVc()
    : tableView(platform::UITableView::create()),
      toolbarHeader(EXAccountTableHeader::create()),
      searchHeader(EXAssetSearchHeader::create()) {
    accountModel.assetType = EXAccountType::leverage;
}

std::vector<EXLeverageCoinMapItem> EXLeverageAssetsListVc::filterRows(const EXLeverageCoinMapList& origin,
                                                                      const std::string& key, bool hideSmall) {
    std::vector<EXLeverageCoinMapItem> rows;
    const std::string wanted = lowerAssetText(key);
    for (auto item : origin) {
        if (!wanted.empty() && lowerAssetText(leverPairName(item.name())).find(wanted) == std::string::npos) continue;
        if (hideSmall && !Keelbase::isBig(item.symbolBalance(), "0.0001")) continue;
        rows.push_back(std::move(item));
    }
    return rows;
}

void EXLeverageAssetsListVc::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto self = std::static_pointer_cast<EXLeverageAssetsListVc>(shared_from_this());
    std::weak_ptr<EXLeverageAssetsListVc> weak = self;

    toolbarHeader->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 163});
    toolbarHeader->toolBar->setItems(marginToolBarItems());
    toolbarHeader->toolBar->onToolBarSelected = [weak](EXAssetToolBarAction action) {
        if (auto page = weak.lock()) page->handleToolBarAction(action);
    };
    tableView->setTableHeaderView(toolbarHeader);

    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
    rx::ui::text(searchHeader->searchBar)
        .distinctUntilChanged()
        .subscribe([weak](const std::string& text) {
            if (auto page = weak.lock()) page->searchPairs(text);
        })
        .disposed(bag_);
    rx::ui::detail::controlValues<bool, EXCheckBox>(
        searchHeader->checkBox, platform::UIControlEventValueChanged, [](EXCheckBox& box) { return box.isChecked; },
        true)
        .distinctUntilChanged()
        .subscribe([weak](bool on) {
            if (auto page = weak.lock()) page->hideZeroBalances(on);
        })
        .disposed(bag_);

    EXBaseCell::registerIn<EXLeverageAssetListCell>(*tableView);
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    loadAccountList();
    tableView->reloadData();
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto page = weak.lock()) page->loadAccountList();
    }));
    reloadAssets();
}

void EXLeverageAssetsListVc::viewWillAppear(bool animated) {
    EXAssetBaseVc::viewWillAppear(animated);
    loadAccountList();
    searchHeader->checkBox->setChecked(XUserDefault::isHideZeroAssets());
}

void EXLeverageAssetsListVc::viewDidAppear(bool animated) {
    EXAssetBaseVc::viewDidAppear(animated);
    // Once more a moment later, on the main queue like every other load.
    std::weak_ptr<EXLeverageAssetsListVc> weak = std::static_pointer_cast<EXLeverageAssetsListVc>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.5, [weak] {
        if (auto page = weak.lock()) page->loadAccountList();
    });
}

void EXLeverageAssetsListVc::loadAccountList() {
    if (!savedLoginToken()) {
        // Nothing to ask for: a pull ends at once.
        endRefresh();
        return;
    }
    const int generation = ++generation_;
    std::weak_ptr<EXLeverageAssetsListVc> weak = std::static_pointer_cast<EXLeverageAssetsListVc>(shared_from_this());
    accounts_->fetch([weak, generation](const EXLeverageAccountListModel* model) {
        auto page = weak.lock();
        if (!page) return;
        if (model && generation == page->generation_) page->applyAccountList(*model);
        page->endRefresh();
    });
}

void EXLeverageAssetsListVc::endRefresh() {
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

void EXLeverageAssetsListVc::applyAccountList(const EXLeverageAccountListModel& model) {
    EXCommonAssetModel card;
    card.totalBalance =
        Keelbase::formatAmountUseDecimal(model.netAssetBalance, "8", true, Keelbase::AmountSign::nonNegative);
    card.totalBalanceSymbol = model.totalBalanceSymbol;
    card.assetType = EXAccountType::leverage;
    accountModel = card;
    originDataArr = model.leverCoinMapListArr;
    EXLeverageAccountListModel::shareInstance().memoryLeverCoinMapListArr = model.leverCoinMapListArr;
    const bool hide = XUserDefault::isHideZeroAssets();
    searchHeader->checkBox->setChecked(hide);
    hideZeroBalances(hide);
    std::weak_ptr<EXLeverageAssetsListVc> weak = std::static_pointer_cast<EXLeverageAssetsListVc>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        auto page = weak.lock();
        if (!page) return;
        page->tableView->reloadData();
        if (page->onAssetupdate) page->onAssetupdate(page->accountModel);
        page->accountModel.title = Keelbase::localized("assets_margin_account_value");
        page->toolbarHeader->assetsInfoView->configure(page->accountModel);
    });
}

void EXLeverageAssetsListVc::runFilter() {
    searchotcRstModels =
        searchkey.empty() ? std::vector<EXLeverageCoinMapItem>{} : filterRows(originDataArr, searchkey, false);
    resultArr = filterRows(originDataArr, searchkey, hideZeroBalance);
    hideotcRstModels = hideZeroBalance ? resultArr : std::vector<EXLeverageCoinMapItem>{};
    tableView->reloadData();
}

void EXLeverageAssetsListVc::searchPairs(const std::string& key) {
    searchkey = key;
    runFilter();
}

void EXLeverageAssetsListVc::hideZeroBalances(bool on) {
    hideZeroBalance = on;
    setHideZeroAssets(on);
    runFilter();
}

void EXLeverageAssetsListVc::openPairSearch(EXLeverageCoinSearchType type) {
    auto nav = navigationController();
    if (!nav) return;
    auto search = EXLeverageCoinSearchVc::create();
    search->type = type;
    search->isfromAsset = true;
    nav->pushViewController(search, true);
}

void EXLeverageAssetsListVc::handleToolBarAction(EXAssetToolBarAction action) {
    if (action == EXAssetToolBarAction::transfer || action == EXAssetToolBarAction::borrow) {
        const auto type = action == EXAssetToolBarAction::transfer ? EXLeverageCoinSearchType::transfer
                                                                   : EXLeverageCoinSearchType::borrow;
        std::weak_ptr<EXLeverageAssetsListVc> weak =
            std::static_pointer_cast<EXLeverageAssetsListVc>(shared_from_this());
        if (EXLeverageAlertView::shouldAsk()) {
            // Asked first; a notice already up keeps the question to itself.
            if (auto notice = EXLeverageAlertView::showIfNeeded()) {
                notice->confirmBlock = [weak, type] {
                    if (auto page = weak.lock()) page->openPairSearch(type);
                };
            }
            return;
        }
        openPairSearch(type);
        return;
    }
    if (action == EXAssetToolBarAction::journalAccount) {
        if (auto nav = navigationController()) nav->pushViewController(EXLeverageJournalVc::create(), true);
    }
}

void EXLeverageAssetsListVc::reloadAssets() {
    toolbarHeader->assetsInfoView->configure(accountModel);
    tableView->reloadData();
}

void EXLeverageAssetsListVc::forgetUser() {
    ++generation_;
    originDataArr.clear();
    resultArr.clear();
    searchotcRstModels.clear();
    hideotcRstModels.clear();
    accountModel.totalBalance.clear();
    accountModel.totalBalanceSymbol.clear();
    reloadAssets();
}

platform::UITableViewCellPtr EXLeverageAssetsListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageAssetListCell>(
        table.dequeueReusableCell(EXLeverageAssetListCell::kIdentifier, indexPath));
    cell->totalBalanceSymbol = accountModel.totalBalanceSymbol;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < resultArr.size()) cell->configure(resultArr[row]);
    return cell;
}

void EXLeverageAssetsListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto nav = navigationController();
    if (row >= resultArr.size() || !nav) return;
    auto records = EXCoinBorrowRecordVc::create();
    records->model = resultArr[row];
    records->totalBalanceSymbol = accountModel.totalBalanceSymbol;
    nav->pushViewController(records, true);
}

void EXLeverageAssetsListVc::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
}

// Screens for the asset screens.

std::shared_ptr<EXAssetBaseVc> EXLeverScreens::makeAssetsPage(const EXCommonAssetModel& model) {
    auto page = EXLeverageAssetsListVc::create();
    page->accountModel = model;
    return page;
}

std::shared_ptr<platform::UIViewController> EXLeverScreens::makeTransferRecords(const std::string& symbol,
                                                                                const std::string& coinName) {
    auto records = EXLeverageTransferRecordVc::create();
    records->symbol = symbol;
    records->coinName = coinName;
    return records;
}

std::shared_ptr<platform::UIViewController> EXLeverScreens::makeTransferPairSearch() {
    auto search = EXLeverageCoinSearchVc::create();
    search->type = EXLeverageCoinSearchType::transfer;
    return search;
}

bool EXLeverScreens::marginAgreementDue() {
    return EXLeverageAlertView::shouldAsk();
}

void EXLeverScreens::askMarginAgreement(std::function<void()> accepted, std::function<void()> declined) {
    if (!EXLeverageAlertView::shouldAsk()) return;
    auto notice = EXLeverageAlertView::showIfNeeded();
    if (!notice) return;
    notice->confirmBlock = std::move(accepted);
    notice->cancleBlock = std::move(declined);
}

}  // namespace Tradehall
