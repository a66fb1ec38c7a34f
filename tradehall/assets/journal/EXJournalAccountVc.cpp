/*
 * Lists the journal of one account type: coin, OTC or fiat (b2c). Loading builds the table, then
 * the bar, then subscribes to the list that matches the account and starts fetching; lists
 * arriving from journalVm replace rows_ and reload the table. Coin asks for its scenes first and
 * starts from the first of them. Filtering, pulling to refresh and loading more share the search
 * model kept in journalVm, plus sceneKey and symbol for fiat, so that state must be set before a
 * request is made.
 */
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/assets/journal/EXJournalViews.hpp"
#include "tradehall/base/core/services/EXFiatScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Works byte by byte. The unsigned char parameter matters because std::tolower is undefined for
// most negative values, which a plain char can hold for non-ASCII text.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string param(const FilterParams& params, const char* key) {
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

// The spot journal's coin filter: a pair typed by its display name without
// the slash, in lower case, stands for its symbol; any other text as typed.
std::string spotCoinFilter(const std::string& typed) {
    // A pair shown as "BTC/USDT" becomes "btcusdt", matches that typed text and gives the pair's
    // symbol. The first match in list order wins, and a matched pair without a name gives back the
    // typed text.
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        if (!pair) continue;
        std::string shown = pair->showName.empty() ? pair->name : pair->showName;
        std::erase(shown, '/');
        if (lowered(shown) != typed) continue;
        return pair->name.empty() ? typed : pair->symbol;
    }
    return typed;
}

// The OTC journal's coin filter: a coin typed by its display name, any case.
std::string otcCoinFilter(const std::string& typed) {
    const auto vm = EXAppMarketManager::shared()->marketVm;
    // coinList is searched before followCoinList, so a name found in both resolves to the coinList
    // entry. Typing "usdt" or "USDT" finds a coin shown as "USDT" and returns its name, which can
    // differ from the shown one.
    for (const auto* list : {&vm->coinList, &vm->followCoinList}) {
        for (const auto& coin : *list) {
            if (!coin || lowered(coin->showName) != lowered(typed)) continue;
            return coin->name.empty() ? typed : coin->name;
        }
    }
    return typed;
}

// The text is what the filter shows; the value is the scene key that filterConfirmWithParams later
// reads under transactionScene.
EXFilterItemPtr choice(const std::string& text, const std::string& value) {
    auto item = EXFilterItem::create();
    item->text = text;
    item->valueKey = value;
    return item;
}

}  // namespace

// The bar is given the table once, when it is first created, so buildTable must run before the
// first call.
std::shared_ptr<EXNavigation> EXJournalAccountVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, journalTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXJournalAccountVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXJournalAccountVc::buildTable() {
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    journalTable = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    journalTable->setBackgroundColor(Keelbase::ThemeView::bg());
    journalTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view()->addSubview(journalTable);
    constraints::makeConstraints(journalTable,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    topConstraint_ = constraints::makeConstraints(journalTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 96);
                     }).front();
    // Both kinds are registered because cellForRowAtIndexPath picks one by account type, and a
    // cell can be dequeued only under a registered identifier.
    EXBaseCell::registerIn<EXJournalAccountListCell>(*journalTable);
    EXBaseCell::registerIn<EXAssetsHistoryCell>(*journalTable);
    // Coin rows size themselves from their content, with 106 as the estimate. Other types get a
    // fixed 106 from heightForRowAtIndexPath. An unset assetType compares unequal to coin.
    if (assetType == EXAccountType::coin) {
        journalTable->estimatedRowHeight = 106;
        journalTable->rowHeight = platform::UITableViewAutomaticDimension;
    }
    std::weak_ptr<EXJournalAccountVc> weak = std::static_pointer_cast<EXJournalAccountVc>(shared_from_this());
    // The controller keeps the table and the table keeps these blocks, so they hold the controller
    // weakly to avoid a cycle.
    refresh::setHeader(*journalTable,
                       refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                           if (auto self = weak.lock()) self->refresh();
                       }));
    refresh::setFooter(*journalTable,
                       refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           if (auto self = weak.lock()) self->loadMore();
                       }));
    journalVm->bindTable = journalTable;
    auto self = weak.lock();
    journalTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    journalTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
}

void EXJournalAccountVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The order matters: navigation() hands the table to the bar, and bindAccount starts requests
    // whose results reload it.
    buildTable();
    auto bar = navigation();
    bar->setNavtype(NavType::listtitle);
    bar->middleTitle()->setText(Keelbase::localized("assets_action_journalaccount"));
    bar->setRightItems({"screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    if (!bar->rightItems().empty()) Keelbase::setEnlargeEdgeWithTop(*bar->rightItems().back(), 10, 60, 10, 20);
    std::weak_ptr<EXJournalAccountVc> weak = std::static_pointer_cast<EXJournalAccountVc>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->toggleFilter();
    };
    view()->addSubview(bar);
    // The bar sizes itself by its kind as the list scrolls.
    bar->setNavtype(NavType::listtitle);
    bindAccount();
    bar->filter = filter;
    exEmptyDataSet(*journalTable);
}

// Replaces the rows rather than adding to them, so after loading more the list passed in has to
// hold the earlier pages as well.
void EXJournalAccountVc::showRows(const std::vector<FinanceItem>& rows) {
    rows_ = rows;
    journalTable->reloadData();
}

// Subscribes before starting a request so that the first result is not missed. Without an account
// type nothing is bound and no request goes out.
void EXJournalAccountVc::bindAccount() {
    if (!assetType) return;
    std::weak_ptr<EXJournalAccountVc> weak = std::static_pointer_cast<EXJournalAccountVc>(shared_from_this());
    auto show = [weak](const std::vector<FinanceItem>& rows) {
        if (auto self = weak.lock()) self->showRows(rows);
    };
    switch (*assetType) {
        case EXAccountType::coin:
            journalVm->accountType = EXAccountType::coin;
            disposeBag_.insert(journalVm->exjournalList.subscribe(show));
            journalVm->onSceneCallback = [weak](const EXJournalSceneModel& model) {
                auto self = weak.lock();
                if (!self) return;
                self->sceneModel = model;
                // The scene is chosen before the model is passed on, since the rows that follow
                // are labelled with selectScene's text. An empty scene list leaves the previous
                // choice in place.
                if (!model.sceneList.empty()) {
                    self->selectScene = model.sceneList.front();
                    self->sceneKey = self->selectScene.key;
                }
                self->journalVm->applyFirstScene(model);
            };
            journalVm->fetchScenes();
            return;
        case EXAccountType::otc: {
            sceneKey = "otc_transfer";
            journalVm->accountType = EXAccountType::otc;
            JournalCommonSearchModel search;
            search.scene = "otc_transfer";
            // Set before the request; refresh and loadMore also take a missing search model to
            // mean there is nothing to ask yet.
            journalVm->commonSearchModel = search;
            disposeBag_.insert(journalVm->otcjournalList.subscribe(show));
            journalVm->requestAccountJournal(EXAccountType::otc, true);
            return;
        }
        case EXAccountType::b2c:
            journalVm->accountType = EXAccountType::b2c;
            sceneKey = "deposit";
            disposeBag_.insert(journalVm->b2cjournalList.subscribe(show));
            // No search model is set for fiat here, so until a filter is confirmed fetchFiat has
            // no dates to send.
            journalVm->requestFiatJournal(EXJournalListSceneKey::deposit, "", true, std::nullopt, std::nullopt);
            return;
        default:
            return;
    }
}

// Gathers the fiat search from three places: the scene from sceneKey, the coin from symbol and the
// dates from the last confirmed filter. A scene other than "withdraw" is asked for as a deposit.
// Pulling to refresh passes true for restart, loading more passes false.
void EXJournalAccountVc::fetchFiat(bool restart) {
    std::optional<std::string> start;
    std::optional<std::string> end;
    if (journalVm->commonSearchModel) {
        start = journalVm->commonSearchModel->startTime;
        end = journalVm->commonSearchModel->endTime;
    }
    journalVm->requestFiatJournal(
        sceneKey == "withdraw" ? EXJournalListSceneKey::withdraw : EXJournalListSceneKey::deposit, symbol, restart,
        start, end);
}

void EXJournalAccountVc::refresh() {
    if (!assetType) return;
    if (*assetType == EXAccountType::b2c) {
        fetchFiat(true);
    } else if (*assetType == EXAccountType::coin || *assetType == EXAccountType::otc) {
        if (!journalVm->commonSearchModel) {
            // Nothing to ask before the scenes have come.
            if (auto header = refresh::header(*journalTable)) header->endRefreshing();
            return;
        }
        journalVm->requestAccountJournal(journalVm->accountType, true);
    }
}

void EXJournalAccountVc::loadMore() {
    if (!assetType) return;
    if (*assetType == EXAccountType::b2c) {
        fetchFiat(false);
    } else if (*assetType == EXAccountType::coin || *assetType == EXAccountType::otc) {
        if (!journalVm->commonSearchModel) {
            // The footer is ended by hand, since no request goes out that could end it.
            if (auto footer = refresh::footer(*journalTable)) footer->endRefreshing();
            return;
        }
        journalVm->requestAccountJournal(journalVm->accountType, false);
    }
}

// One button both opens and closes the filter. The coin filter cannot open before the scenes have
// come, because its type choices are built from them.
void EXJournalAccountVc::toggleFilter() {
    if (filter->isShow) {
        filter->dismiss();
        return;
    }
    if (!assetType || (*assetType == EXAccountType::coin && !sceneModel)) return;
    filter->delegate = std::static_pointer_cast<EXJournalAccountVc>(shared_from_this());
    filter->filterParams = filterParam;
    filter->show(0, Keelbase::getStatusHeight2() + 44);
}

// The keys given here, coinSymbol, transactionScene, startTime and endTime, are the ones
// filterConfirmWithParams reads, so a rename has to be made in both. Without a supported account
// type the list is empty.
std::vector<EXFilterDataModelPtr> EXJournalAccountVc::filterDataSource() {
    if (!assetType) return {};
    auto coin = EXFilterDataModel::inputFilter("coinSymbol", Keelbase::localized("common_text_coinsymbol"),
                                               "market_search_ex", std::nullopt, platform::UIKeyboardType::defaultType);
    auto type = EXFilterDataModel::create();
    type->leftKey = "transactionScene";
    type->title = Keelbase::localized("common_type");
    type->filterType = AppFilterStyle::fold;
    switch (*assetType) {
        case EXAccountType::coin:
            if (sceneModel)
                for (const auto& scene : sceneModel->sceneList)
                    type->items.push_back(choice(scene.key_text, scene.key));
            break;
        case EXAccountType::otc:
            type->items = {choice(Keelbase::localized("transfer_text_otc"), "otc_transfer")};
            break;
        case EXAccountType::b2c:
            type->items = {choice(Keelbase::localized("assets_action_chargeCoin"), "deposit"),
                           choice(Keelbase::localized("assets_action_withdraw"), "withdraw")};
            break;
        default:
            return {};
    }
    return {coin, type, EXFilterDataModel::dateRange("startTime", "endTime", Keelbase::localized("charge_text_date"))};
}

void EXJournalAccountVc::filterConfirmWithParams(const FilterParams& params) {
    // Kept even when the call returns early below, so toggleFilter hands the same choices to the
    // filter next time.
    filterParam = params;
    if (!assetType) return;
    JournalCommonSearchModel search;
    search.startTime = param(params, "startTime");
    search.endTime = param(params, "endTime");
    switch (*assetType) {
        case EXAccountType::coin: {
            // Without a scene in the params the current search and rows stay as they are.
            if (params.empty() || !params.contains("transactionScene")) return;
            sceneKey = param(params, "transactionScene");
            // selectScene gives the coin rows their type text, so it has to follow the new key. A
            // key that is not in the list leaves the old text.
            if (sceneModel) {
                for (const auto& scene : sceneModel->sceneList)
                    if (scene.key == sceneKey) selectScene = scene;
            }
            search.scene = sceneKey;
            search.symbol = spotCoinFilter(param(params, "coinSymbol"));
            journalVm->commonSearchModel = search;
            journalVm->requestAccountJournal(journalVm->accountType, true);
            return;
        }
        case EXAccountType::otc:
            search.scene = "otc_transfer";
            search.symbol = otcCoinFilter(param(params, "coinSymbol"));
            journalVm->commonSearchModel = search;
            journalVm->requestAccountJournal(EXAccountType::otc, true);
            return;
        case EXAccountType::b2c:
            if (params.empty() || !params.contains("transactionScene")) return;
            sceneKey = param(params, "transactionScene");
            search.scene = sceneKey;
            search.symbol = param(params, "coinSymbol");
            // fetchFiat takes the coin from symbol and the dates from the search model, so both
            // are set before it runs.
            symbol = search.symbol;
            journalVm->commonSearchModel = search;
            fetchFiat(true);
            return;
        default:
            return;
    }
}

platform::UITableViewCellPtr EXJournalAccountVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    // A negative row is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    const auto index = static_cast<std::size_t>(std::max(0, indexPath.row));
    // A copy, so changing it below leaves rows_ alone. A row past the end gets an empty item and
    // still yields a configured cell.
    FinanceItem item = index < rows_.size() ? rows_[index] : FinanceItem{};
    if (assetType == EXAccountType::coin) {
        auto cell = std::static_pointer_cast<EXAssetsHistoryCell>(
            table.dequeueReusableCell(EXAssetsHistoryCell::kIdentifier, indexPath));
        item.transactionScene = selectScene.key_text;
        cell->configure(item, EXAccountType::coin, selectScene.key_text);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXJournalAccountListCell>(
        table.dequeueReusableCell(EXJournalAccountListCell::kIdentifier, indexPath));
    if (assetType == EXAccountType::b2c) {
        cell->configure(item, EXAccountType::b2c,
                        Keelbase::localized(sceneKey == "withdraw" ? "b2c_text_withdraw" : "b2c_text_recharge"));
    } else {
        cell->configure(item, EXAccountType::otc, std::nullopt);
    }
    return cell;
}

std::optional<platform::CGFloat> EXJournalAccountVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                             const platform::NSIndexPath&) {
    if (assetType == EXAccountType::coin) return platform::UITableViewAutomaticDimension;
    return 106;
}

void EXJournalAccountVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // Spot and OTC rows open nothing; a fiat row opens its detail.
    if (assetType != EXAccountType::b2c || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rows_.size())
        return;
    std::weak_ptr<EXJournalAccountVc> weak = std::static_pointer_cast<EXJournalAccountVc>(shared_from_this());
    // The detail gets the scene the list is showing now. The callback loads the list from the
    // start again, with whatever filter is set at that time.
    auto detail =
        EXFiatScreens::shared().makeJournalDetail(rows_[static_cast<std::size_t>(indexPath.row)], sceneKey, [weak] {
            if (auto self = weak.lock()) self->fetchFiat(true);
        });
    // Nothing opens when no detail was made or this controller has no navigation controller.
    if (auto nav = navigationController(); nav && detail) nav->pushViewController(detail, true);
}

}  // namespace Tradehall
