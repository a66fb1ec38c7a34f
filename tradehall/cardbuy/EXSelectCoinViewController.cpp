/*
 * Shows a searchable list and hands the picked entry to whoever opened the screen. Entries arrive
 * through offer(), which passes them to the list view and marks the load as answered or failed.
 * Search text goes to filter(), which switches the table between the full list and the matches;
 * row count, cells and taps all follow that switch. A tap runs from the table to the list's
 * callback, then to the screen's callback, and ends with the pop. Views are built on first use, so
 * offer() can come before the screen has loaded.
 */
#include "tradehall/cardbuy/EXSelectCoinViewController.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/assetpage/EXPickerSearchBar.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Works byte by byte on its own copy: "usdt" gives "USDT". The unsigned char parameter matters,
// because passing toupper a negative char is undefined.
std::string selectUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// --- Row ---

const std::shared_ptr<EXQuickCoinView>& RADovuVelectCell::iconView() {
    if (!iconView_) iconView_ = EXView::create<EXQuickCoinView>();
    return iconView_;
}

const std::shared_ptr<platform::UIView>& RADovuVelectCell::line() {
    if (!line_) {
        line_ = platform::UIView::create();
        line_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return line_;
}

void RADovuVelectCell::onCreate() {
    contentView()->addSubview(iconView());
    contentView()->addSubview(line());
    constraints::makeConstraints(iconView(), [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        // Negative because it moves the right edge inwards; +15 would push it past the cell's
        // side.
        make.right().equalToSuperview().offset(-15);
        make.top().bottom().equalToSuperview();
    });
    constraints::makeConstraints(line(), [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-3);
        make.height().equalTo(1);
        make.bottom().equalToSuperview();
    });
}

// --- List ---

const std::shared_ptr<platform::UITableView>& EXSelectCoinView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        tableView_->setBackgroundColor(Keelbase::ThemeView::bg());
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->rowHeight = 50;
        tableView_->showsVerticalScrollIndicator = false;
        // Must run before the first dequeue, and `cellid` must not change afterwards, since
        // cellForRowAtIndexPath asks for cells by the same string.
        tableView_->registerCell(cellid, [](const std::string& identifier) {
            return platform::UITableViewCellPtr(
                EXBaseCell::create<RADovuVelectCell>(platform::UITableViewCellStyle::defaultStyle, identifier));
        });
        // shared_from_this() needs a shared_ptr that already owns this view, so tableView() must
        // not be reached from a constructor.
        auto self = std::static_pointer_cast<EXSelectCoinView>(shared_from_this());
        tableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
        tableView_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    }
    return tableView_;
}

void EXSelectCoinView::setSubViews() {
    addSubview(tableView());
    constraints::makeConstraints(tableView(), [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void EXSelectCoinView::filter(const std::string& text) {
    // This flag selects the list that the table reads. Empty text turns it off, which brings the
    // full list back without touching `fiterData`.
    isSearch = !text.empty();
    if (!text.empty() && coinList) {
        // Matches are appended below, so those of the previous text have to go first.
        fiterData.clear();
        const auto key = selectUpper(text);
        // A match may sit anywhere in the name: "tc" becomes "TC" and finds "BTC". Null entries
        // are skipped here, though the full list still counts them as rows.
        for (const auto& entry : *coinList)
            if (entry && selectUpper(entry->name).find(key) != std::string::npos) fiterData.push_back(entry);
    }
    tableView()->reloadData();
}

// Must choose its list the same way as numberOfRowsInSection, or a tap would yield a different
// entry from the one shown.
EXCreditCoinRef EXSelectCoinView::entryAt(int row) const {
    // A negative row turns into a huge unsigned value (-1 becomes the largest size_t), so the
    // single upper-bound test below rejects it too.
    const auto index = static_cast<std::size_t>(row);
    if (isSearch) return index < fiterData.size() ? fiterData[index] : nullptr;
    return coinList && index < coinList->size() ? (*coinList)[index] : nullptr;
}

int EXSelectCoinView::numberOfRowsInSection(platform::UITableView&, int) {
    if (isSearch) return static_cast<int>(fiterData.size());
    return coinList ? static_cast<int>(coinList->size()) : 0;
}

platform::UITableViewCellPtr EXSelectCoinView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<RADovuVelectCell>(table.dequeueReusableCell(cellid, indexPath));
    const auto entry = entryAt(indexPath.row);
    cell->iconView()->arrowImg->setHidden(true);
    // A reused cell still holds the coin of an earlier row, so both copies are replaced before
    // applyCoin() runs. A null entry leaves this optional engaged but holding null, so test the
    // pointer as well as has_value().
    cell->coin = entry;
    cell->iconView()->coin = entry;
    cell->iconView()->applyCoin();
    return cell;
}

void EXSelectCoinView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto entry = entryAt(indexPath.row);
    if (entry && selectCoinBlock) selectCoinBlock(entry);
}

// --- Screen ---

EXSelectCoinViewController::EXSelectCoinViewController() : searchbar(EXNaviSearchBar::create()) {}

std::shared_ptr<EXNavigation> EXSelectCoinViewController::navigation() {
    if (!navigation_)
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
    return navigation_;
}

const std::shared_ptr<EXSelectCoinView>& EXSelectCoinViewController::mainview() {
    if (!mainview_) {
        mainview_ = EXView::create<EXSelectCoinView>();
        // The screen owns the list view, which owns this callback; a strong pointer here would
        // close a cycle and keep both alive.
        std::weak_ptr<EXSelectCoinViewController> weak =
            std::static_pointer_cast<EXSelectCoinViewController>(shared_from_this());
        mainview_->selectCoinBlock = [weak](const EXCreditCoinRef& entry) {
            auto self = weak.lock();
            if (!self) return;
            // The pick is reported before the pop. The locked `self` keeps the screen alive until
            // the callback ends, even if the pop releases its last other owner.
            if (self->selectCoinBlock) self->selectCoinBlock(entry);
            if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        };
    }
    return mainview_;
}

void EXSelectCoinViewController::offer(std::optional<std::vector<EXCreditCoinRef>> entries,
                                       std::function<void()> retry) {
    // Copied before the next line moves `entries` away, which is also why the branch below tests
    // `coinList`. An empty vector counts as answered; only a missing one counts as failed, and
    // only then is `retry` used.
    coinList = entries;
    mainview()->coinList = std::move(entries);
    auto& table = *mainview()->tableView();
    if (coinList) {
        Keelbase::setListLoad(table, Keelbase::EXListLoad::answered);
    } else {
        Keelbase::setListLoad(table, Keelbase::EXListLoad::failed, std::move(retry));
    }
    table.reloadData();
}

void EXSelectCoinViewController::customBack() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void EXSelectCoinViewController::viewDidLoad() {
    BaseVC::viewDidLoad();
    Keelbase::setPlaceHolderAtt(*searchbar->searchField, LanguageTools::getString("creditCard_text11"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    std::weak_ptr<EXSelectCoinViewController> weak =
        std::static_pointer_cast<EXSelectCoinViewController>(shared_from_this());
    embedPickerSearchBar(
        *view(), navigation(), searchbar,
        [weak] {
            if (auto self = weak.lock()) self->customBack();
        },
        [weak](const std::string& text) {
            if (auto self = weak.lock()) self->mainview()->filter(text);
        },
        disposeBag_);
    view()->addSubview(mainview());
    constraints::makeConstraints(mainview(), [&](ConstraintMaker& make) {
        // The list hangs from the bottom of the navigation, so this comes after
        // embedPickerSearchBar has been given the screen's view and the navigation.
        make.top().equalTo(constraints::of(navigation()).bottom());
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-Keelbase::EXSafeAreaBottom());
    });
}

}  // namespace Tradehall
