/*
 * Keeps the advert list in step with the chosen side, the switch and the page number. A change to
 * either filter sets page back to 1 and calls loadAdverts, which passes the filters to the list
 * view model. A reply comes back through onPage into handleAdverts, a lost one through onLost, and
 * both end in finishLoading. Tapping a row pushes the advert form, whose report returns through
 * advertChanged and can drop a row without a new request.
 */
#include "tradehall/otc/EXOTCManagerView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCManagerTC.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"

namespace Tradehall {

namespace {
// Height of the strip above the table; layoutSubviews uses it for both controls and for the
// table's top edge, so they move together.
constexpr double kManagerHeaderHeight = 44;
}  // namespace

// setup calls shared_from_this, which works only once a shared_ptr owns the view, so the wiring
// cannot move into the constructor.
std::shared_ptr<EXOTCManagerView> EXOTCManagerView::create() {
    auto view = std::make_shared<EXOTCManagerView>();
    view->setup();
    return view;
}

void EXOTCManagerView::setup() {
    // The order is a rule: selectSide maps index 0 to "buy" and any other valid index to "sell".
    statusArr = {LanguageTools::getString("otc_text_adBuy"), LanguageTools::getString("otc_text_adSell")};
    auto weak = std::weak_ptr<EXOTCManagerView>(std::static_pointer_cast<EXOTCManagerView>(shared_from_this()));
    tableView = plainListTable();
    auto self = std::static_pointer_cast<EXOTCManagerView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->registerCell(EXOTCManagerTC::kReuseIdentifier, [](const std::string& identifier) {
        return platform::UITableViewCellPtr(
            EXBaseCell::create<EXOTCManagerTC>(platform::UITableViewCellStyle::defaultStyle, identifier));
    });
    statusBtn = EXDirectionButton::create();
    statusBtn->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    statusBtn->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // The first title matches the initial type, "buy", so the button and the first request agree.
    statusBtn->titleLabel->setText(statusArr[0]);
    statusBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickStatusBtn();
        },
        platform::UIControlEventTouchUpInside);
    hiddenBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The button starts unselected while closeHide starts at "1", so the unselected state carries
    // the confirm image.
    hiddenBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("agreement_confirm"), platform::UIControlStateNormal);
    hiddenBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("agreement_noconfirm"),
                        platform::UIControlStateSelected);
    hiddenBtn->setTitle(" " + LanguageTools::getString("otc_text_adHidden"), platform::UIControlStateNormal);
    hiddenBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    hiddenBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    hiddenBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickHiddenBtn();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(tableView);
    addSubview(statusBtn);
    addSubview(hiddenBtn);
    // page must be 1 before the load, because loadAdverts tells a first page from a later one by
    // that number alone.
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto view = weak.lock()) {
            view->page = 1;
            view->loadAdverts();
        }
    }));
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        auto view = weak.lock();
        if (!view) return;
        // A next page waits for a first page that is still coming.
        if (view->vm_->loading()) {
            // No request starts on this path, so the footer is stopped here by hand.
            if (auto footer = refresh::footer(*view->tableView)) footer->endRefreshing();
            return;
        }
        view->loadAdverts();
    }));
    // The view owns the view model, so these callbacks hold the view weakly; a strong capture
    // would keep both alive for good.
    vm_->onPage = [weak](const std::vector<EXOTCManagerAdListEntity>& adverts, bool first) {
        if (auto view = weak.lock()) view->handleAdverts(adverts, first);
    };
    vm_->onLost = [weak] {
        // The page stays: the next pull asks for the same one.
        if (auto view = weak.lock()) view->finishLoading();
    };
    // The first request goes out last, once the handlers for its reply are in place.
    page = 1;
    loadAdverts();
}

void EXOTCManagerView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // A title measured 40 wide gives a button 60 wide, starting 15 from the left.
    const double statusWidth = statusBtn->titleLabel->sizeThatFits(size).width + 8 + 8 + 4;
    statusBtn->setFrame({15, 0, statusWidth, kManagerHeaderHeight});
    // The switch is as wide as its title plus its image and margins.
    const double hiddenWidth = contentFitWidth(*hiddenBtn, 20 + 4);
    // The right margin is 15 as well: in a view 375 wide, a switch 100 wide starts at 260.
    hiddenBtn->setFrame({size.width - 15 - hiddenWidth, 0, hiddenWidth, kManagerHeaderHeight});
    // Before the view has a height, 0 - 44 would be negative, so the table's height stops at 0.
    tableView->setFrame({0, kManagerHeaderHeight, size.width, std::max(0.0, size.height - kManagerHeaderHeight)});
}

void EXOTCManagerView::loadAdverts() {
    if (vm_->load(page == 1, type, closeHide)) return;
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
}

// Old rows stay on screen until a first page arrives, so a lost refresh leaves them in place.
// Later pages are appended: 20 rows plus a reply of 5 make 25. The next page number is taken from
// the view model, not counted here.
void EXOTCManagerView::handleAdverts(const std::vector<EXOTCManagerAdListEntity>& adverts, bool first) {
    if (first) tableViewRowDatas.clear();
    tableViewRowDatas.insert(tableViewRowDatas.end(), adverts.begin(), adverts.end());
    tableView->reloadData();
    page = vm_->nextPage();
    finishLoading();
}

// Runs after a reply and after a loss alike. Without it on the lost path, the switch that
// clickHiddenBtn locked would stay locked. Either spinner may have been running, so both are
// ended.
void EXOTCManagerView::finishLoading() {
    hiddenBtn->setUserInteractionEnabled(true);
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

void EXOTCManagerView::clickStatusBtn() {
    auto sheet = EXActionSheetView::create();
    auto weak = std::weak_ptr<EXOTCManagerView>(std::static_pointer_cast<EXOTCManagerView>(shared_from_this()));
    sheet->actionIdxCallback = [weak](int index) {
        if (auto view = weak.lock()) view->selectSide(index);
    };
    sheet->actionCancelCallback = [weak] {
        if (auto view = weak.lock()) view->cancelSideSheet();
    };
    // The current side is found by comparing titles, so the button's text must be one of
    // statusArr; with no match the sheet marks index 0.
    int selected = 0;
    for (std::size_t i = 0; i < statusArr.size(); ++i)
        if (statusArr[i] == statusBtn->titleLabel->text()) {
            selected = static_cast<int>(i);
            break;
        }
    sheet->showOptions(std::nullopt, statusArr, selected);
    EXAlert::showSheet(sheet, true, true, false);
}

void EXOTCManagerView::selectSide(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= statusArr.size()) return;
    statusBtn->titleLabel->setText(statusArr[index]);
    statusBtn->normalStyle();
    statusBtn->isChecked = false;
    // The button's width comes from its title, so a new title needs a new layout pass.
    setNeedsLayout();
    type = index == 0 ? "buy" : "sell";
    page = 1;
    loadAdverts();
}

// Restores the button's look only; the side, page and rows stay as they were.
void EXOTCManagerView::cancelSideSheet() {
    statusBtn->normalStyle();
    statusBtn->isChecked = false;
}

void EXOTCManagerView::clickHiddenBtn() {
    hiddenBtn->setSelected(!hiddenBtn->isSelected());
    // The first tap selects the button and sends "0"; the second clears it and sends "1" again.
    closeHide = hiddenBtn->isSelected() ? "0" : "1";
    // One request per flip: the switch waits for its reply.
    hiddenBtn->setUserInteractionEnabled(false);
    page = 1;
    loadAdverts();
}

void EXOTCManagerView::openAdvert(const EXOTCManagerAdListEntity& entity) {
    auto form = EXPublishAdvertiseMarkVc::create();
    form->advertisID = entity.advertId;
    // The form keeps the list alive while it is open, so a close always lands.
    auto self = std::static_pointer_cast<EXOTCManagerView>(shared_from_this());
    form->block = [self](AdvertiseType kind, const std::string& advertId, bool) { self->advertChanged(kind, advertId); };
    // If the screen is gone or has no navigation controller, nothing is pushed and the form is
    // released on return. The view never stores the form, so the strong capture above forms no
    // cycle through this class.
    auto screen = presenter.lock();
    if (auto nav = screen ? screen->navigationController() : nullptr) nav->pushViewController(form, true);
}

void EXOTCManagerView::advertChanged(AdvertiseType kind, const std::string& advertId) {
    if (kind != AdvertiseType::advertiseClose) return;
    // The row is looked up by id rather than by a saved index, since a refresh while the form was
    // open may have moved or removed it; an id no longer listed changes nothing.
    const auto it = std::find_if(tableViewRowDatas.begin(), tableViewRowDatas.end(),
                                 [&](const EXOTCManagerAdListEntity& row) { return row.advertId == advertId; });
    if (it == tableViewRowDatas.end()) return;
    tableViewRowDatas.erase(it);
    tableView->reloadData();
}

platform::UITableViewCellPtr EXOTCManagerView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXOTCManagerTC>(table.dequeueReusableCell(EXOTCManagerTC::kReuseIdentifier,
                                                                                  indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    auto weak = std::weak_ptr<EXOTCManagerView>(std::static_pointer_cast<EXOTCManagerView>(shared_from_this()));
    // Cells are reused, so the callback is set again each time. It is weak because the view owns
    // the table and, through it, the cells.
    cell->clickCheckBtnBlock = [weak](const EXOTCManagerAdListEntity& entity) {
        if (auto view = weak.lock()) view->openAdvert(entity);
    };
    return cell;
}

std::optional<platform::CGFloat> EXOTCManagerView::heightForRowAtIndexPath(platform::UITableView&,
                                                                         const platform::NSIndexPath&) {
    return EXOTCManagerTC::kHeight;
}

void EXOTCManagerView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // The cast turns a negative row into a huge number, so the one size check below covers both
    // ends.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) openAdvert(tableViewRowDatas[row]);
}

}  // namespace Tradehall
