/*
 * Lists coins to choose from and passes the chosen one on. viewDidLoad derives the unsearched list
 * from source, so the caller must fill source before the view loads. Typed text reaches filter,
 * which refills the search result and reloads the table; the table callbacks read through
 * shownCoins, which picks one of the two lists by whether searchKey is empty. A tapped row is
 * looked up again by name in the shared account model before it goes to the handler or to the
 * withdrawal screen.
 */
#include "tradehall/assets/EXAssetsPickerVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/EXAssetRowFilter.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXPickerSearchBar.hpp"

namespace Tradehall {

EXAssetsPickerCell::EXAssetsPickerCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto left = platform::UILabel::create();
    auto top = platform::UILabel::create();
    auto bottom = platform::UILabel::create();
    left->setTextColor(Keelbase::ThemeLabel::colorLite());
    top->setTextColor(Keelbase::ThemeLabel::colorLite());
    bottom->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bottom->setFont(platform::UIFont::systemFontOfSize(12));
    top->setTextAlignment(platform::NSTextAlignment::right);
    bottom->setTextAlignment(platform::NSTextAlignment::right);
    // The labels need their superview before the constraints below can refer to it. It also keeps
    // them alive, since the cell's own members are weak pointers.
    for (const auto& label : {left, top, bottom}) contentView()->addSubview(label);
    constraints::makeConstraints(left, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(top, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(9);
    });
    constraints::makeConstraints(bottom, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-9);
    });
    // Weak members avoid a second owner beside contentView, which is why users of the cell lock
    // each label before setting it.
    leftLabel = left;
    rightTopLabel = top;
    rightBottomLabel = bottom;
}

EXAssetsPickerVc::EXAssetsPickerVc()
    : tableView(platform::UITableView::create()), searchbar(EXNaviSearchBar::create()) {
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

// Built on first use because shared_from_this cannot work in the constructor. The bar is then
// kept, so viewDidLoad and bindSearch lay out and fill the same object.
std::shared_ptr<EXNavigation> EXAssetsPickerVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
    }
    return navigation_;
}

// Keeps the order of the input. Both conditions must hold: a balance of "0.5" with withdrawOpen
// "1" stays, while "0" with "1" or "0.5" with "0" is dropped. withdrawOpen is compared as text, so
// an empty value counts as closed.
std::vector<EXAccountCoinMapItem> EXAssetsPickerVc::withdrawableCoins(const std::vector<EXAccountCoinMapItem>& coins) {
    std::vector<EXAccountCoinMapItem> out;
    for (const auto& coin : coins) {
        if (Keelbase::isBig(coin.normal_balance, "0") && coin.withdrawOpen == "1") out.push_back(coin);
    }
    return out;
}

void EXAssetsPickerVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // Computed once here. A later change to source would show up in searches but not in the list
    // without search text.
    hasAssetsSource = withdrawableCoins(source);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    bindSearch();
    tableView->registerCell(EXAssetsPickerCell::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXAssetsPickerCell>(id);
    });
    auto self = std::static_pointer_cast<EXAssetsPickerVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto nav = navigation();
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(nav).bottom());
        make.left().right().bottom().equalToSuperview();
    });
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(-110)}};
    });
}

void EXAssetsPickerVc::bindSearch() {
    // The callbacks hold the controller weakly, because it owns the search bar and the dispose
    // bag; a strong capture could keep it alive through its own members.
    std::weak_ptr<EXAssetsPickerVc> weak = std::static_pointer_cast<EXAssetsPickerVc>(shared_from_this());
    embedPickerSearchBar(
        *view(), navigation(), searchbar,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        },
        [weak](const std::string& text) {
            if (auto self = weak.lock()) self->filter(text);
        },
        disposeBag_);
}

// Searches source rather than hasAssetsSource, so a search also finds coins with no balance or
// with withdrawals closed. Name and text are folded by the same function, and the match may start
// anywhere in the name.
void EXAssetsPickerVc::filter(const std::string& text) {
    searchRstCoins.clear();
    // Keeps the raw text, since shownCoins tests it for emptiness. With empty text the loop below
    // matches every coin, but that result is not shown. Text that is not empty but folds to
    // nothing lists the whole of source.
    searchKey = text;
    const std::string key = assetSearchFolded(text);
    const auto& catalogue = *EXAppMarketManager::shared()->marketVm;
    for (const auto& coin : source) {
        if (assetSearchFolded(catalogue.coinDisplayName(coin.coinName)).find(key) != std::string::npos)
            searchRstCoins.push_back(coin);
    }
    // Comes last, because the table asks for its row count and cells from searchKey and
    // searchRstCoins, which must already agree.
    tableView->reloadData();
}

platform::UITableViewCellPtr EXAssetsPickerVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAssetsPickerCell>(
        table.dequeueReusableCell(EXAssetsPickerCell::kIdentifier, indexPath));
    const auto& coins = shownCoins();
    // The sign is tested before the cast, as a negative row would turn into a huge unsigned index.
    // A row outside the list gets the cell without new text.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= coins.size()) return cell;
    const auto& coin = coins[static_cast<std::size_t>(indexPath.row)];
    if (auto label = cell->leftLabel.lock())
        label->setText(EXAppMarketManager::shared()->marketVm->coinDisplayName(coin.coinName));
    if (auto label = cell->rightTopLabel.lock())
        label->setText(formatCoinAmount(coin.coinName, true, false, 0, false, coin.normal_balance,
                                        Keelbase::AmountSign::nonNegative));
    // Set to an empty text when there is no symbol, so a reused cell does not keep the fiat value
    // of an earlier coin.
    if (auto label = cell->rightBottomLabel.lock())
        label->setText(totalBalanceSymbol ? fiatValueText(*totalBalanceSymbol, true, coin.allBtcValuatin,
                                                          Keelbase::AmountSign::nonNegative)
                                          : "");
    return cell;
}

std::shared_ptr<platform::UIView> EXAssetsPickerVc::viewForHeaderInSection(platform::UITableView& table, int) {
    auto header = platform::UIView::create(platform::CGRect{0, 0, table.frame().size.width, 35});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    header->setClipsToBounds(true);
    auto label = platform::UILabel::create();
    label->setFont(platform::UIFont::systemFontOfSize(14));
    label->setText(Keelbase::localized("assets_digital_assets"));
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    header->addSubview(label);
    constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview().offset(15);
    });
    return header;
}

// Uses the row only to get a coin name, then takes the record from the account model, so the
// receiver gets the balance held there and not the copy in source. A coin that the model does not
// hold makes the tap do nothing.
void EXAssetsPickerVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto& coins = shownCoins();
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= coins.size()) return;
    const std::string name = coins[static_cast<std::size_t>(indexPath.row)].coinName;
    const auto& held = EXAccountBalanceManager::shared()->accountModel->allCoinMapList;
    const auto found =
        std::find_if(held.begin(), held.end(), [&](const EXAccountCoinMapItem& c) { return c.coinName == name; });
    if (found == held.end()) return;
    // A copy, so the handler may cause the account list to be refilled without leaving a dangling
    // reference.
    const EXAccountCoinMapItem chosen = *found;
    // Fetched before the handler runs, so the pop below uses the controller that held the picker
    // at the time of the tap.
    auto nav = navigationController();
    if (didSelectedCoin) {
        didSelectedCoin(chosen);
        if (nav) nav->popViewControllerAnimated(true);
        return;
    }
    auto withdraw = EXCoinWithdrawVc::create();
    // The fields are filled before the push so that they are in place when the pushed screen loads
    // its view. It receives the full source, not the filtered list.
    withdraw->coinModel = chosen;
    withdraw->allCoins = source;
    withdraw->totalBalanceSymbol = totalBalanceSymbol;
    if (nav) nav->pushViewController(withdraw, true);
}

}  // namespace Tradehall
