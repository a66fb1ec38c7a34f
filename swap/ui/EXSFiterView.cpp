/*
 * Builds the contract picker sheet, its lists and rows, and a flat filled button. Search text and
 * choices travel as events on the sheet's view model, which the lists share: a searchKey event
 * narrows the lists, and a tapped row sends selectFinsh, on which the sheet clears the marks and
 * dismisses itself. The row items are shared pointers taken from the groups given to create, so a
 * selected flag changed here is visible to other holders of the same objects.
 */
#include "swap/ui/EXSFiterView.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

namespace {

// The unsigned char parameter matters, because std::toupper is undefined for negative values. It
// works byte by byte, so it suits plain ASCII symbols and does not fold multi-byte letters.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The contract's display name until the contract record carries its own:
// the other name when it has one, else the symbol.
std::string displayName(const EXContractsModel& contract) {
    return contract.contractOtherName.empty() ? contract.symbol : contract.contractOtherName;
}

}  // namespace

// --- row ---

EXFilerListCell::EXFilerListCell(UITableViewCellStyle style, const std::string& reuseIdentifier)
    : UITableViewCell(style, reuseIdentifier) {
    titleLabel = UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    Keelbase::extUseAutoLayout(*titleLabel);
    checkImage = UIImageView::create();
    checkImage->setContentMode(UIViewContentMode::scaleAspectFit);
    checkImage->setImage(svg_themeImageNamed("public_icon_check_mark"));
    checkImage->setHidden(true);
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// The parts are placed once the cell is shared and in a table.
void EXFilerListCell::didMoveToSuperview() {
    UITableViewCell::didMoveToSuperview();
    build();
}

void EXFilerListCell::build() {
    // Moving to a superview can happen more than once in a cell's life; without this guard the
    // subviews and constraints would be added again.
    if (built_) return;
    built_ = true;
    contentView()->setBackgroundColor(Keelbase::ThemeView::alertBg());
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(checkImage);
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(checkImage, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(15);
    });
}

// Runs again whenever a cell is reused, so title and check mark are both overwritten, with an
// empty title when the item has no contract. The mark is read from the item at this moment; a
// later change of selected needs a table reload to show.
void EXFilerListCell::setItem(std::shared_ptr<EXSwapItemModel> item) {
    if (!item) return;
    item_ = std::move(item);
    const auto contract = item_->ex_contractInfo();
    titleLabel->setText(contract ? displayName(*contract) : std::string());
    checkImage->setHidden(!item_->selected);
}

// --- one group's list ---

void EXFilerListView::setSubView() {
    marketListTable = UITableView::create();
    marketListTable->rowHeight = 40;
    marketListTable->showsVerticalScrollIndicator = false;
    marketListTable->separatorStyle = UITableViewCellSeparatorStyle::none;
    marketListTable->registerClass<EXFilerListCell>(cellId);
    marketListTable->setBackgroundColor(Keelbase::ThemeView::alertBg());
    // Needs a shared_ptr owner, so this work belongs here and not in a constructor.
    auto self = std::static_pointer_cast<EXFilerListView>(shared_from_this());
    marketListTable->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    marketListTable->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    addSubview(marketListTable);
    constraints::makeConstraints(marketListTable, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void EXFilerListView::updateData(const std::string& key) {
    if (key.empty()) {
        rowDatas = orinDatas;
    } else {
        const std::string wanted = upper(key);
        rowDatas.clear();
        // Filters from orinDatas, not from the rows now shown, so shortening the key brings rows
        // back. For example, "btc" becomes "BTC" and matches a symbol "BTCUSD", wherever in the
        // symbol it stands.
        for (const auto& item : orinDatas)
            if (upper(item->symbol).find(wanted) != std::string::npos) rowDatas.push_back(item);
    }
    marketListTable->reloadData();
}

int EXFilerListView::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(rowDatas.size());
}

UITableViewCellPtr EXFilerListView::cellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) {
    // The cast holds because setSubView registered EXFilerListCell under this cellId.
    auto cell = std::static_pointer_cast<EXFilerListCell>(table.dequeueReusableCell(cellId, indexPath));
    cell->setItem(rowDatas.at(static_cast<std::size_t>(indexPath.row)));
    return cell;
}

// The sheet closes itself on the choice; asking the presenter a second time
// would close whatever alert the caller opened meanwhile.
void EXFilerListView::didSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row);
    // A negative row turns into a huge index in the cast above, so this check rejects it as well.
    if (index >= rowDatas.size()) return;
    // Marks exactly one of the rows shown. The table reloads before the event goes out, because
    // the sheet's handler clears the marks again.
    for (std::size_t i = 0; i < rowDatas.size(); ++i) rowDatas[i]->selected = i == index;
    table.reloadData();
    MarketEventType event;
    event.kind = MarketEventType::Kind::selectFinsh;
    // Dereferencing puts the item itself into the event, with selected still true, rather than a
    // pointer to the shared row.
    event.item = *rowDatas[index];
    vm->eventSubject.onNext(event);
}

// --- sheet ---

std::shared_ptr<EXSFiterView> EXSFiterView::create(std::vector<EXSFiterGroup> groups) {
    return EXCOCustomBaseView::create<EXSFiterView>(CGRect{0, 0, Keelbase::Device_W(), Keelbase::Device_H() / 2},
                                                    std::move(groups));
}

EXSFiterView::EXSFiterView(const CGRect& frame, std::vector<EXSFiterGroup> groups)
    : EXBaseContainView(frame), groups_(std::move(groups)) {}

// Titles and dataSouce are filtered by the same test, so index i means the same group in both.
// With three groups whose second has an empty originData, both end up with two entries, the third
// group at index 1. Clearing dataSouce first lets this run again without duplicates.
std::vector<std::string> EXSFiterView::configTitles() {
    std::vector<std::string> titles;
    for (const auto& group : groups_)
        if (!group.originData.empty()) titles.push_back(group.name);
    dataSouce.clear();
    for (const auto& group : groups_)
        if (!group.originData.empty()) dataSouce.push_back(group);
    return titles;
}

void EXSFiterView::setSubView() {
    // Has to come before configSubView, which makes a page for each index that names and dataSouce
    // both have.
    EXBaseContainView::configContents();
    configSubView();
    auto frame = this->frame();
    // Fixes the height at half the screen, whatever frame the constructor was given.
    frame.size.height = Keelbase::Device_H() / 2;
    setFrame(frame);
    std::weak_ptr<EXSFiterView> weak = std::static_pointer_cast<EXSFiterView>(shared_from_this());
    vm->eventSubject
        .subscribe([weak](const MarketEventType& event) {
            auto self = weak.lock();
            if (!self || event.kind != MarketEventType::Kind::selectFinsh) return;
            // The items outlive the sheet in their other holders, so the mark is taken off here;
            // otherwise the choice would still be ticked wherever the same objects are listed
            // next.
            for (const auto& group : self->dataSouce)
                for (const auto& item : group.originData) item->selected = false;
            EXAlert::dismiss();
        })
        .disposed(bag_);
}

void EXSFiterView::configSubView() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    listContainerView = UIScrollView::create();
    listContainerView->setPagingEnabled(true);
    listContainerView->showsHorizontalScrollIndicator = false;
    for (std::size_t i = 0; i < names.size() && i < dataSouce.size(); ++i) {
        auto list = EXCOCustomBaseView::create<EXFilerListView>(CGRect{});
        // The list's table already exists when create returns, but it was set up with no rows,
        // hence the reload after both arrays are filled.
        list->orinDatas = dataSouce[i].searData;
        list->rowDatas = dataSouce[i].searData;
        list->marketListTable->reloadData();
        // Replaces the view model the list made for itself. Without this, a choice in the list
        // would go to a subject the sheet does not listen to.
        list->vm = vm;
        std::weak_ptr<EXFilerListView> weakList = list;
        // The subscription lives in the list's own dispose bag and holds the list weakly, so it
        // ends with the list and does not keep it alive.
        vm->eventSubject
            .subscribe([weakList](const MarketEventType& event) {
                auto l = weakList.lock();
                if (l && event.kind == MarketEventType::Kind::searchKey) l->updateData(event.text);
            })
            .disposed(Keelbase::disposeBag(*list));
        vcs.push_back(list);
        listContainerView->addSubview(list);
    }

    searchBar = EXCOCustomBaseView::create<EXCOSearchBar>(CGRect{});
    searchBar->setEnableSearch(true);
    searchBar->setBgColor(Keelbase::ThemeView::card2());
    searchBar->setBackgroundColor(Keelbase::ThemeView::alertBg());
    searchBar->setShowCancelBtn(true);
    // Cancelling dismisses without publishing an event, so subscribers see no choice.
    searchBar->canbtnBlock = [] { EXAlert::dismiss(); };
    std::weak_ptr<EXSFiterView> weak = std::static_pointer_cast<EXSFiterView>(shared_from_this());
    // The sheet owns the search bar and the bar owns this closure, so a strong reference back
    // would keep the sheet alive. An emptied field also sends its event, and that restores the
    // full lists.
    searchBar->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->isSearching = !text.empty();
        MarketEventType event;
        event.kind = MarketEventType::Kind::searchKey;
        event.text = text;
        self->vm->eventSubject.onNext(event);
    };
    addSubview(searchBar);
    addSubview(listContainerView);
    segmentedView->setContentScrollView(listContainerView);
}

void EXSFiterView::layoutSubviews() {
    EXBaseContainView::layoutSubviews();
    const CGFloat w = bounds().size.width;
    const CGFloat h = bounds().size.height;
    searchBar->setFrame({0, 14, w, 40});
    searchBar->setNeedsLayout();
    segmentedView->setFrame({0, 14 + 40 + 12, std::max<CGFloat>(0, w - 16), 30});
    // The bar ends at 54 and the segments run from 66 to 96, so the pages start at 101. In a sheet
    // 400 high with a bottom inset of 34, they end at 346 and are 245 high; a sheet too short for
    // them gets height zero.
    const CGFloat top = segmentedView->frame().origin.y + 30 + 5;
    const CGFloat bottom = h - (EX_TABBAR_BOTTOM() + 20);
    listContainerView->setFrame({0, top, w, std::max<CGFloat>(0, bottom - top)});
    const CGFloat pageH = listContainerView->frame().size.height;
    for (std::size_t i = 0; i < vcs.size(); ++i) {
        // Page i starts at i times the width, which matches the paging step of the scroll view. At
        // width 390 the second page starts at 390 and two pages make a content width of 780.
        vcs[i]->setFrame({w * static_cast<CGFloat>(i), 0, w, pageH});
        vcs[i]->setNeedsLayout();
    }
    listContainerView->setContentSize({w * static_cast<CGFloat>(vcs.size()), pageH});
    Keelbase::roundCorners(*this, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
}

// --- flat button ---

std::shared_ptr<EXSFlatBtn> EXSFlatBtn::create(const CGRect& frame) {
    return std::make_shared<EXSFlatBtn>(frame);
}

EXSFlatBtn::EXSFlatBtn(const CGRect& frame) : EXSButton(frame) {
    setBgColor(Keelbase::ThemeView::highlight());
    setCornerRadius(0);
    setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    setAdjustsImageWhenHighlighted(false);
}

// The colour must not be null, as it is dereferenced to work out the pressed fill. Later lines use
// bgColor_ because the argument has been moved from.
void EXSFlatBtn::setBgColor(std::shared_ptr<UIColor> color) {
    bgColor_ = std::move(color);
    setColor(bgColor_);
    setHighlightedColor(Keelbase::add(*bgColor_, *UIColor::whiteColor()->colorWithAlphaComponent(0.15)));
}

}  // namespace Swap
