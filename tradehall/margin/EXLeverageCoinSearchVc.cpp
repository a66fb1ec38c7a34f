/*
 * Shows the margin pairs in a searchable table and sends the tapped one on. The market manager's
 * pairs are copied once into a catalogue, and the table draws from a second, filtered list that
 * each search rebuilds from that catalogue. A tap goes to the opener's callback if one is set;
 * otherwise the search type decides which screen is pushed. The type has to be set before the view
 * loads, because the all-pairs entry is added at that point.
 */
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/assetpage/EXPickerSearchBar.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"

namespace Tradehall {

namespace {

// Folds both the key and the names, so that "Bt" finds "btcusdt". The lambda takes an unsigned
// char because std::tolower is undefined for negative values, which a plain char can hold in
// non-ASCII text.
std::string leverSearchFolded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string searchUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

EXLeverageCoinSearchCell::EXLeverageCoinSearchCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier), coinName(platform::UILabel::create()) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    coinName->setFont(platform::UIFont::systemFontOfSize(14));
    coinName->setTextColor(Keelbase::ThemeLabel::colorLite());
    contentView()->addSubview(coinName);
    constraints::makeConstraints(coinName, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        // An upper bound rather than an equality: a short name keeps its own width, a long one
        // stops 15 points before the edge.
        make.right().lessThanOrEqualTo(contentView()).offset(-15);
        make.centerY().equalToSuperview();
    });
}

EXLeverageCoinSearchVc::EXLeverageCoinSearchVc()
    : tableView(platform::UITableView::create()), searchBar(EXNaviSearchBar::create()) {
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

const std::shared_ptr<platform::UITextField>& EXLeverageCoinSearchVc::searchField() const {
    return searchBar->searchField;
}

// Filled on the first call, skipping null entries, and kept from then on, so later changes in the
// market manager's list don't reach this screen. The reference is to the stored catalogue itself:
// what a caller inserts stays for every later search.
std::vector<CoinMapEntity>& EXLeverageCoinSearchVc::dataArr() {
    if (!dataArr_) {
        dataArr_.emplace();
        for (const auto& pair : EXAppMarketManager::shared()->marketVm->leverMarketList)
            if (pair) dataArr_->push_back(*pair);
    }
    return *dataArr_;
}

// Built on first use rather than in the constructor, since shared_from_this() only works once a
// shared_ptr owns the screen.
std::shared_ptr<EXNavigation> EXLeverageCoinSearchVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
    }
    return navigation_;
}

void EXLeverageCoinSearchVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->registerClass<EXLeverageCoinSearchCell>(EXLeverageCoinSearchCell::kIdentifier);
    auto self = std::static_pointer_cast<EXLeverageCoinSearchVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // The screen owns the search bar, so the callbacks hold it weakly; a strong capture stored
    // there would keep the screen alive through its own member.
    std::weak_ptr<EXLeverageCoinSearchVc> weak = self;
    embedPickerSearchBar(
        *view(), navigation(), searchBar,
        [weak] {
            if (auto screen = weak.lock()) screen->cancleAction();
        },
        [weak](const std::string& key) {
            if (auto screen = weak.lock()) screen->search(key);
        },
        disposeBag_);
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(navigation()).bottom());
        make.left().right().bottom().equalToSuperview();
    });
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(-110)}};
    });
    // The entry goes into the catalogue, not just the visible rows, so search() filters it by its
    // localized title like any pair. It must be inserted before the copy into searchArr below, or
    // the first display would lack it.
    if (type == EXLeverageCoinSearchType::journal) {
        CoinMapEntity all;
        all.name = Keelbase::localized("leverage_all_coinMap");
        dataArr().insert(dataArr().begin(), std::move(all));
    }
    searchArr = dataArr();
    tableView->reloadData();
}

void EXLeverageCoinSearchVc::search(const std::string& key) {
    searchArr.clear();
    const std::string folded = leverSearchFolded(key);
    // Matching is on the stored name, not on the text leverPairName() makes for the row. With the
    // key "USD", "btcusdt" is kept because "usd" is found at position 3; catalogue order is
    // preserved.
    for (const auto& pair : dataArr())
        if (folded.empty() || leverSearchFolded(pair.name).find(folded) != std::string::npos) searchArr.push_back(pair);
    tableView->reloadData();
}

void EXLeverageCoinSearchVc::cancleAction() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

platform::UITableViewCellPtr EXLeverageCoinSearchVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageCoinSearchCell>(
        table.dequeueReusableCell(EXLeverageCoinSearchCell::kIdentifier, indexPath));
    // The cast turns a negative row into a huge index, so the single upper-bound check covers both
    // ends; a row out of range gets an empty label.
    const auto row = static_cast<std::size_t>(indexPath.row);
    cell->coinName->setText(row < searchArr.size() ? leverPairName(searchArr[row].name) : std::string());
    return cell;
}

void EXLeverageCoinSearchVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= searchArr.size()) return;
    // Copied, so the name stays valid even if the callback leads to a new search that rebuilds
    // searchArr.
    const std::string name = searchArr[row].name;
    auto nav = navigationController();
    // The callback wins over the type and gets the name in its stored case, whereas the pushed
    // screens get it in upper case. It runs even without a navigation controller; only the pop
    // needs one.
    if (backCoinNameBlock) {
        backCoinNameBlock(name);
        if (nav) nav->popViewControllerAnimated(true);
        return;
    }
    if (!nav) return;
    switch (type) {
        case EXLeverageCoinSearchType::transfer: {
            EXTransferStart start;
            start.isPopRoot = true;
            start.coinMapName = searchUpper(name);
            start.isfromAsset = isfromAsset;
            start.transferFlow = EXTransferFlow::leverageToExchagne;
            nav->pushViewController(EXAssetScreens::shared().transferScreen(start), true);
            break;
        }
        case EXLeverageCoinSearchType::borrow: {
            // The fields are filled in before the push, so they are already in place when the
            // borrow screen loads its view.
            auto borrow = EXLeverageReturnVc::create();
            borrow->type = EXLeverageType::leverageBorrow;
            borrow->isfromAsset = isfromAsset;
            borrow->currentCoinName = searchUpper(name);
            nav->pushViewController(borrow, true);
            break;
        }
        // These types have no screen of their own to open: without a callback, a tap leaves the
        // search as it is.
        case EXLeverageCoinSearchType::none:
        case EXLeverageCoinSearchType::journal:
            break;
    }
}

}  // namespace Tradehall
