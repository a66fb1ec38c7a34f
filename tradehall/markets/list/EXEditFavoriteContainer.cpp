/*
 * Drives the favourites editor: a container with a title bar and one or two pages, each a table of
 * favourites to tick, pin, drag and delete. Rows flow from the stores through loadData into
 * marketCoins, which the table reads. Ticks go through updateChecked into checkedSymbols and out
 * by symbolBehavior to applySelection, which updates the footer. Pin, drag and delete all end in
 * saveFavorites, which hands the order of marketCoins back to the contract or the spot store.
 * makeList must set contractType before a page's view loads, because loadData chooses its store by
 * it.
 */
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/markets/list/EXEditFavoriteCell.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"

namespace Tradehall {

namespace {

constexpr const char* kEditRowIdentifier = "EXEditFavoriteCell";
constexpr platform::CGFloat kFooterHeight = 46;
constexpr platform::CGFloat kEditorBarHeight = 46;

bool editorContractsOn() {
    // The flag is text: a value other than "1", an empty one included, counts as off.
    return EXAppConfigManager::shared()->cfgModel().contractOpen == "1";
}

std::string lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which
    // bytes outside ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

const std::shared_ptr<platform::UITableView>& EXEditFavoritesVC::marketListTable() {
    // Built on first use. loadData and moveRow test table_ itself instead of calling this, so they
    // can run before the table exists without creating it.
    if (!table_) {
        table_ = platform::UITableView::create();
        table_->rowHeight = 60;
        table_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        table_->setBackgroundColor(Keelbase::ThemeView::bg());
        // Registered under the identifier that cellForRowAtIndexPath dequeues; the two have to
        // stay the same.
        table_->registerCell(kEditRowIdentifier, [](const std::string& identifier) -> platform::UITableViewCellPtr {
            return std::make_shared<EXEditFavoriteCell>(identifier);
        });
    }
    return table_;
}

const std::shared_ptr<EXEditFavoritesFooter>& EXEditFavoritesVC::editFooter() {
    if (!footer_) footer_ = EXEditFavoritesFooter::create();
    return footer_;
}

const std::shared_ptr<EXFavoritesEmptyView>& EXEditFavoritesVC::emptyView() {
    if (!emptyView_) {
        emptyView_ = EXFavoritesEmptyView::create();
        emptyView_->iconImgView()->setImage(svgIconImage("public_nocontentyet", true));
        const auto& button = emptyView_->actionBtn();
        button->setTitle(Keelbase::localized("common_tip_nodata"), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        button->setTitleColor(Keelbase::ThemeLabel::colorDark(), platform::UIControlStateNormal);
    }
    return emptyView_;
}

void EXEditFavoritesVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // Runs before the table and footer exist, so here it just fills marketCoins; the table finds
    // the rows ready once it gets its data source below.
    loadData();
    const auto bounds = view()->bounds();
    const platform::CGFloat footerHeight = EXAppUIDefines::bottomSafeAreaInset() + kFooterHeight;
    const auto& table = marketListTable();
    // The footer takes 46 points plus the bottom inset, and the table gets the rest. With a height
    // of 800 and an inset of 34 the footer is 80 high at y 720 and the table is 720 high. The max
    // keeps the table's height from going negative in a view shorter than the footer.
    table->setFrame({0, 0, bounds.size.width, std::max<platform::CGFloat>(0, bounds.size.height - footerHeight)});
    table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(table);
    editFooter()->setFrame({0, bounds.size.height - footerHeight, bounds.size.width, footerHeight});
    editFooter()->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                      platform::UIViewAutoresizingFlexibleTopMargin);
    view()->addSubview(editFooter());

    auto self = std::static_pointer_cast<EXEditFavoritesVC>(shared_from_this());
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(self));

    // The page owns the recogniser, the footer and the subject whose handlers are set below. A
    // strong pointer in those handlers would form a cycle and keep the page alive, so they lock a
    // weak one and do nothing once the page is gone.
    std::weak_ptr<EXEditFavoritesVC> weak = self;
    dragger_ = std::make_shared<platform::UILongPressGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
        if (auto page = weak.lock()) page->dragged(static_cast<platform::UILongPressGestureRecognizer&>(g));
    });
    dragger_->minimumPressDuration = kDragPressDuration;
    table->addGestureRecognizer(dragger_);

    editFooter()->deleteBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto page = weak.lock()) page->deleteFavorites();
        },
        platform::UIControlEventTouchUpInside);
    editFooter()->selectedAllBtn()->addTarget(
        [weak](platform::UIControl& control, const platform::UIEvent*) {
            auto page = weak.lock();
            if (!page) return;
            const bool value = static_cast<EXCheckBox&>(control).isChecked;
            // Repeats of the same value are not news.
            if (page->lastSelectAll_ == value) return;
            // Stored before the call, because selectAllChanged leads through symbolBehavior to
            // applySelection, which sets the box again; an event repeating this value then stops
            // at the test above. The optional starts empty, so the first event passes whatever its
            // value.
            page->lastSelectAll_ = value;
            page->selectAllChanged(value);
        },
        platform::UIControlEventValueChanged);
    // A behaviour subject gives a new subscriber its current value, so applySelection runs at once
    // with the empty selection and the delete button starts disabled. The footer must exist by
    // now, or that first call would do nothing.
    symbolBehavior
        .subscribe([weak](const std::vector<std::string>&) {
            if (auto page = weak.lock()) page->applySelection();
        })
        .disposed(disposeBag_);
}

void EXEditFavoritesVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Reads the stores again, so favourites changed while the page was off screen show up.
    // checkedSymbols is left as it is.
    loadData();
}

void EXEditFavoritesVC::loadData() {
    std::vector<CoinMapEntity> rows;
    if (contractType) {
        // A contract row carries its id as the symbol and its shown name.
        for (const auto& item : contractStore_->getLocalFavoriteList().value_or(std::vector<Swap::EXSwapItemModel>{})) {
            CoinMapEntity row;
            row.symbol = std::to_string(item.instrument_id);
            const auto contract = item.ex_contractInfo();
            // Without contract information the id doubles as the name: id 12 is shown as "12".
            row.name = contract ? contract->showName() : row.symbol;
            rows.push_back(std::move(row));
        }
    } else {
        // Rows follow the order of the saved favourites, not that of the catalogue, since that
        // order is what the user edits here.
        const auto& listed = EXAppMarketManager::shared()->marketVm->marketList;
        for (const auto& favourite : XUserDefault::getCollectionCoinMap()) {
            const auto wanted = lowered(favourite);
            for (const auto& pair : listed) {
                // Symbols match without regard to case, so a saved "BTCUSDT" finds a listed
                // "btcusdt". An entry with an empty name is passed over and the search goes on; a
                // favourite with no usable entry gets no row.
                if (!pair || pair->name.empty() || lowered(pair->symbol) != wanted) continue;
                rows.push_back(*pair);
                break;
            }
        }
    }
    marketCoins = std::move(rows);
    if (table_) table_->reloadData();
    // With no rows left, a ticked select-all box would claim a selection that cannot exist. The
    // footer_ test covers the first load, which comes before the footer is built.
    if (marketCoins.empty() && footer_ && footer_->selectedAllBtn()->isChecked) {
        footer_->selectedAllBtn()->setChecked(false);
    }
}

// Single point through which ticks change while the user selects. With all set, symbol is ignored
// and the selection becomes every row or none; otherwise one symbol is added or removed. Either
// way subscribers hear of the result.
void EXEditFavoritesVC::updateChecked(const std::string& symbol, bool checked, bool all) {
    if (all) {
        checkedSymbols.clear();
        if (checked) {
            for (const auto& row : marketCoins) checkedSymbols.push_back(row.symbol);
        }
        editFooter()->selectedAllBtn()->checkLabel->setTextColor(checked ? editFooter()->selectedAllBtn()->checkColor
                                                                         : Keelbase::ThemeLabel::colorMedium());
        // Visible cells keep the tick they were configured with, so a change to all rows needs a
        // reload for them to read checkedSymbols again.
        if (table_) table_->reloadData();
    } else if (checked) {
        // Checking the same row twice must not add it twice: the delete title shows the size of
        // this list, and "all selected" is decided by comparing sizes.
        if (std::find(checkedSymbols.begin(), checkedSymbols.end(), symbol) == checkedSymbols.end()) {
            checkedSymbols.push_back(symbol);
        }
    } else {
        const auto found = std::find(checkedSymbols.begin(), checkedSymbols.end(), symbol);
        if (found != checkedSymbols.end()) checkedSymbols.erase(found);
    }
    symbolBehavior.onNext(checkedSymbols);
}

void EXEditFavoritesVC::selectAllChanged(bool value) {
    // An untick clears the rows only if all of them are still selected. Take 5 rows, all ticked:
    // unticking one leaves 4, applySelection turns the box off, and a false event from that finds
    // 4 against 5 and is ignored, so the other 4 ticks survive. When the user unticks the box
    // itself, 5 equals 5 and everything is cleared.
    if (value || checkedSymbols.size() == marketCoins.size()) updateChecked("", value, true);
}

void EXEditFavoritesVC::applySelection() {
    if (!footer_) return;
    const bool any = !checkedSymbols.empty();
    footer_->deleteBtn()->setEnabled(any);
    // Needs any as well: on an empty page 0 equals 0, which would otherwise show the box as
    // selected.
    const bool all = any && checkedSymbols.size() == marketCoins.size();
    auto& box = *footer_->selectedAllBtn();
    box.setSelected(all);
    // The brand's text shade: its face colour reads at under 2:1 as text on the bar.
    box.checkLabel->setTextColor(all ? Keelbase::ThemeLabel::colorHighlight() : Keelbase::ThemeLabel::colorMedium());
    updateDeleteTitle();
}

void EXEditFavoritesVC::updateDeleteTitle() {
    const auto& button = editFooter()->deleteBtn();
    const auto n = checkedSymbols.size();
    const auto text = Keelbase::localized("address_action_delete");
    // Three ticked rows give the delete text followed by "(3)"; with none the plain text stays.
    button->setTitle(n > 0 ? text + "(" + std::to_string(n) + ")" : text, platform::UIControlStateNormal);
    if (n == 0) button->setEnabled(false);
    // The button is as wide as its title: a count makes it wider.
    editFooter()->setNeedsLayout();
}

void EXEditFavoritesVC::deleteFavorites() {
    auto alert = Keelbase::EXBaseView::create<Keelbase::EXCommonAlert>();
    // The alert may still be open when the page is gone, so its handler holds the page weakly.
    std::weak_ptr<EXEditFavoritesVC> weak = std::static_pointer_cast<EXEditFavoritesVC>(shared_from_this());
    alert->configAlert(nullptr, Keelbase::localized("market_tip_confirmDeleteCollection"), std::nullopt, std::nullopt,
                       Keelbase::localized("common_text_btnCancel"), Keelbase::localized("common_text_btnConfirm"),
                       Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, [weak](Keelbase::BottomBtnType type) {
                           if (type != Keelbase::BottomBtnType::sure) return;
                           if (auto page = weak.lock()) page->saveFavorites(true);
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Stores marketCoins in its present order, less the ticked rows when deleting. With deleting false
// the ticks don't matter: a pin or drag while rows are ticked keeps them all.
void EXEditFavoritesVC::saveFavorites(bool deleting) {
    std::vector<CoinMapEntity> list;
    for (const auto& row : marketCoins) {
        const bool checked =
            std::find(checkedSymbols.begin(), checkedSymbols.end(), row.symbol) != checkedSymbols.end();
        if (deleting && checked) continue;
        list.push_back(row);
    }
    std::weak_ptr<EXEditFavoritesVC> weak = std::static_pointer_cast<EXEditFavoritesVC>(shared_from_this());
    if (contractType) {
        std::vector<std::string> ids;
        for (const auto& row : list) ids.push_back(row.symbol);
        // Sends the full list of remaining ids in shown order. After a pin or drag the reply
        // changes nothing on the page, which already shows the new order.
        contractStore_->handleCoFavorite(Swap::EXContractFavoritesActionType::other, ids, [weak, deleting](bool) {
            auto page = weak.lock();
            if (!page || !deleting) return;
            // Clear, reload, then notify: applySelection compares the selection with marketCoins,
            // so both have to be up to date before it runs.
            page->checkedSymbols.clear();
            page->loadData();
            page->symbolBehavior.onNext(page->checkedSymbols);
            page->updateDeleteTitle();
        });
        return;
    }
    userSymbol->updateFavorites(UserSymbolsAction::replace, list, [weak, deleting](bool) {
        if (!deleting) return;
        auto page = weak.lock();
        if (!page) return;
        // Refused or not, the device list no longer holds the deleted pairs:
        // show what it holds, so a later pin or drag cannot bring them back.
        page->checkedSymbols.clear();
        page->loadData();
        page->symbolBehavior.onNext(page->checkedSymbols);
        page->updateDeleteTitle();
    });
}

void EXEditFavoritesVC::pinToTop(const CoinMapEntity& entity) {
    // Looks the row up by symbol, because the entity was captured when its cell was configured and
    // the row may have moved since. A row that has gone is ignored.
    const auto found = std::find_if(marketCoins.begin(), marketCoins.end(),
                                    [&entity](const CoinMapEntity& row) { return row.symbol == entity.symbol; });
    if (found == marketCoins.end()) return;
    moveRow(static_cast<int>(found - marketCoins.begin()), 0);
    saveFavorites(false);
}

// Moves one row in marketCoins and in the table, without saving. An index out of range or a move
// onto itself does nothing.
void EXEditFavoritesVC::moveRow(int from, int to) {
    const int count = static_cast<int>(marketCoins.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
    auto entity = marketCoins[static_cast<std::size_t>(from)];
    marketCoins.erase(marketCoins.begin() + from);
    // The target index refers to the list after the removal. Moving 0 to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D, so the row ends at index 2, as in the table's own move.
    marketCoins.insert(marketCoins.begin() + to, std::move(entity));
    if (table_) {
        table_->moveRowAtIndexPath(platform::NSIndexPath::indexPathForRow(from, 0),
                                   platform::NSIndexPath::indexPathForRow(to, 0));
    }
}

bool EXEditFavoritesVC::moveDragging(int from, int to) {
    moveRow(from, to);
    return true;
}

void EXEditFavoritesVC::didEndDragging() {
    // Saves once for the whole drag rather than at each row it passes.
    saveFavorites(false);
}

void EXEditFavoritesVC::dragged(platform::UILongPressGestureRecognizer& press) {
    using State = platform::UIGestureRecognizer::State;
    // The point is taken in the table's own coordinates, which indexPathForRowAtPoint expects, so
    // the right row is found when the table is scrolled.
    const auto point = press.locationInView(marketListTable().get());
    const auto path = marketListTable()->indexPathForRowAtPoint(point);
    switch (press.state()) {
        case State::began:
            // A press that begins off the rows leaves dragRow_ empty, and the later states then do
            // nothing.
            dragRow_.reset();
            if (path) dragRow_ = path->row;
            break;
        case State::changed:
            if (dragRow_ && path && path->row != *dragRow_) {
                moveDragging(*dragRow_, path->row);
                // The dragged row now sits here, so the next step starts from this index. Dragging
                // from row 1 over 2 to 3 makes the moves 1 to 2 and 2 to 3.
                dragRow_ = path->row;
            }
            break;
        case State::ended:
        case State::cancelled:
            // A cancelled press is saved too, because the rows have already moved on screen.
            if (dragRow_) didEndDragging();
            dragRow_.reset();
            break;
        default:
            break;
    }
}

int EXEditFavoritesVC::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(marketCoins.size());
}

platform::UITableViewCellPtr EXEditFavoritesVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kEditRowIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<EXEditFavoriteCell>(cell);
    // An index outside marketCoins returns the cell without configuring it, instead of reading
    // past the end.
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= marketCoins.size()) return cell;
    const auto entity = marketCoins[static_cast<std::size_t>(indexPath.row)];
    const bool checked = std::find(checkedSymbols.begin(), checkedSymbols.end(), entity.symbol) != checkedSymbols.end();
    row->configure(entity.name, checked);
    std::weak_ptr<EXEditFavoritesVC> weak = std::static_pointer_cast<EXEditFavoritesVC>(shared_from_this());
    // Cells are reused, so both callbacks are replaced on each configuration. They capture the
    // symbol or the entity and not the index, which goes stale when moveRow shifts rows without a
    // reload.
    row->editCheckBox()->checkCallback = [weak, symbol = entity.symbol](bool on) {
        if (auto page = weak.lock()) page->updateChecked(symbol, on, false);
    };
    row->onTopActionCallback = [weak, entity] {
        if (auto page = weak.lock()) page->pinToTop(entity);
    };
    return cell;
}

std::shared_ptr<platform::UIView> EXEditFavoritesVC::viewForHeaderInSection(platform::UITableView&, int) {
    if (marketCoins.empty()) return platform::UIView::create();
    return EXEditFavoriteSectionHeader::create(platform::CGRect{0, 0, EXAppUIDefines::screenWidth(), editBarHeight});
}

std::optional<platform::CGFloat> EXEditFavoritesVC::heightForHeaderInSection(platform::UITableView&, int) {
    // With the default editBarHeight of 14 the header is 28 high; an empty page shrinks it to
    // almost nothing.
    return marketCoins.empty() ? platform::CGFloat{0.01} : editBarHeight + 14;
}

std::shared_ptr<platform::UIView> EXEditFavoritesVC::customViewForEmptyDataSet(platform::UIScrollView&) {
    return emptyView();
}

std::shared_ptr<EXEditFavoritesVC> EXEditFavoriteContainer::spotPage() const {
    // The first page is the spot one because makeList treats index 0 so. Null before the pages
    // exist.
    return lists_.empty() ? nullptr : std::dynamic_pointer_cast<EXEditFavoritesVC>(lists_[0]);
}

std::vector<std::string> EXEditFavoriteContainer::configTitles() {
    // The order must agree with makeList: spot first, contracts second. The favourites screen in
    // EXFavoritesContainerVC has them the other way round.
    if (editorContractsOn()) {
        return {Keelbase::localized("mainTab_text_transaction"), Keelbase::localized("mainTab_text_contract")};
    }
    return {Keelbase::localized("mainTab_text_transaction")};
}

std::shared_ptr<platform::UIViewController> EXEditFavoriteContainer::makeList(int index) {
    auto page = EXEditFavoritesVC::create();
    page->contractType = index != 0 && editorContractsOn();
    return page;
}

void EXEditFavoriteContainer::viewDidLoad() {
    // Set before the base class runs, so that its setup finds the titles if it reads them.
    names = configTitles();
    EXBaseContainerVc::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    const auto width = view()->bounds().size.width;
    const auto top = platform::UIScreen::mainScreen().safeAreaInsets().top;
    navigation_ = platform::UIView::create();
    navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    navigation_->setFrame({0, top, width, 44});
    titleLabel_ = platform::UILabel::create();
    titleLabel_->setText(Keelbase::localized("market_title_edit_like"));
    titleLabel_->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel_->setFrame({16, 0, width - 120, 44});
    finishBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    finishBtn_->setTitle(Keelbase::localized("market_text_custom_finish"), platform::UIControlStateNormal);
    finishBtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    // Ends 16 points from the right edge. At a width of 390 the title spans 16 to 286 and the
    // button 294 to 374, so they do not overlap.
    finishBtn_->setFrame({width - 16 - 80, 0, 80, 44});
    finishBtn_->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    std::weak_ptr<EXEditFavoriteContainer> weak = std::static_pointer_cast<EXEditFavoriteContainer>(shared_from_this());
    finishBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (!self) return;
            if (auto navigation = self->navigationController()) navigation->popViewControllerAnimated(true);
        },
        platform::UIControlEventTouchUpInside);
    navigation_->addSubview(titleLabel_);
    navigation_->addSubview(finishBtn_);
    view()->addSubview(navigation_);
    // With a single title there is nothing to switch between, so the bar collapses to zero height.
    segmentedView()->setFrame({0, top + 44, width, names.size() > 1 ? kEditorBarHeight : 0});
    segmentedView()->reloadData();
    showList(currentIdx);
}

}  // namespace Tradehall
