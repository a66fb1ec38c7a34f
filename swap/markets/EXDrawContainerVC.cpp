/*
 * Fills the contract drawer with a title, a search field and a tab strip over one list per
 * contract group. configTitles fetches the groups into dataSouce, and buildViews pairs them by
 * index with the strip's names, so the titles must be in place before the views are built. The
 * lists share one vm, and typed search text goes out on its event subject. The starting tab comes
 * from the favourites at the first opening and from the stored index later on.
 */
#include "swap/markets/EXDrawContainerVC.hpp"

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;

EXDrawContainerVC::~EXDrawContainerVC() = default;

platform::CGFloat EXDrawContainerVC::topMargin() {
    // Measured at the first call and then kept for every instance.
    static const platform::CGFloat margin = EX_NAV_STATUS_HEIGHT() + 16;
    return margin;
}

const std::shared_ptr<segmentedtitle::ListContainerView>& EXDrawContainerVC::listContainerView() {
    // Made on first use rather than in a constructor, because shared_from_this needs a shared
    // pointer that already owns this object.
    if (!listContainerView_)
        listContainerView_ = segmentedtitle::ListContainerView::create(
            std::dynamic_pointer_cast<segmentedtitle::ListContainerDataSource>(shared_from_this()));
    return listContainerView_;
}

const std::shared_ptr<platform::UILabel>& EXDrawContainerVC::typeLabel() {
    if (!typeLabel_) {
        typeLabel_ = platform::UILabel::create();
        typeLabel_->setText(EXLanguageTools::getString("cp_overview_text35"));
        typeLabel_->setTextColor(Keelbase::UIColorEx(colorModue).named("text1"));
        typeLabel_->setFont(
            Keelbase::UIFontEx::Harmony(Keelbase::UIFontEx::Family::Harmony::SC, 20, platform::UIFontWeight::medium));
    }
    return typeLabel_;
}

const std::shared_ptr<EXCOSearchBar>& EXDrawContainerVC::searchBar() {
    // The colours are read once, when the bar is made, so colorModue has to be set before the
    // first call.
    if (!searchBar_) {
        const Keelbase::UIColorEx palette(colorModue);
        searchBar_ = EXCOCustomBaseView::create<EXCOSearchBar>(platform::CGRect{});
        searchBar_->setEnableSearch(true);
        searchBar_->setPlaceHoder(EXLanguageTools::getString("assets_action_search"));
        searchBar_->setBackgroundColor(palette.named("fill6"));
        searchBar_->setBgColor(palette.named("fill3"));
        searchBar_->setShowCancelBtn(false);
        searchBar_->textField->setTextColor(palette.named("text1"));
        // The bar belongs to this controller, so a strong pointer in its callback would form a
        // cycle and neither would be freed.
        std::weak_ptr<EXDrawContainerVC> weak = std::static_pointer_cast<EXDrawContainerVC>(shared_from_this());
        searchBar_->textfieldValueChangeBlock = [weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            // What a person types is theirs: only at debug level.
            platform::log(platform::LogLevel::Debug, "contract drawer search = " + text);
            // Set before the event goes out, so subscribers that look at the flag see the new
            // state. Clearing the field also sends an event, with empty text, which ends the
            // search.
            self->isSearching = !text.empty();
            MarketEventType event;
            event.kind = MarketEventType::Kind::searchKey;
            event.text = text;
            self->vm->eventSubject.onNext(event);
        };
    }
    return searchBar_;
}

const std::shared_ptr<platform::UIView>& EXDrawContainerVC::line() {
    if (!line_) {
        line_ = platform::UIView::create();
        line_->setBackgroundColor(Keelbase::UIColorEx(colorModue).named("fill4"));
    }
    return line_;
}

std::vector<std::string> EXDrawContainerVC::configTitles() {
    // Kept as a member because buildViews takes the rows of each tab from the same entries, in the
    // same order as these titles.
    dataSouce = EXSwapDrawerViewData::getSwapDataSoure(true, false);
    std::vector<std::string> titles;
    for (const auto& entry : dataSouce) titles.push_back(entry->name);
    return titles;
}

void EXDrawContainerVC::viewDidLoad() {
    EXCOBaseContainerVc::viewDidLoad();
    vm->subcriber();
    (void)holdWhileShown([model = vm] { return model->holdTickers(); });
    const Keelbase::UIColorEx palette(colorModue);
    auto source = linesegmentedDataSource();
    source->titleSelectedColor = palette.named("text1");
    source->titleNormalColor = palette.named("text2");
    source->titleNormalFont = Keelbase::ThemeFont::BodyRegular();
    source->titleSelectedFont = Keelbase::ThemeFont::BodyRegular();
    setSegmentIndicatorType(EXCOSegmentIndicatorStyle::line);
    buildViews();
    // Has to follow buildViews: selectStart checks the index against vcs, and while that is empty
    // any remembered tab would turn into 0.
    chooseStartTab();
}

void EXDrawContainerVC::buildViews() {
    const Keelbase::UIColorEx palette(colorModue);
    view()->setBackgroundColor(palette.named("fill6"));
    // The bound is the shorter of the two, so a title without data, or data without a title, gets
    // no list.
    for (std::size_t i = 0; i < names.size() && i < dataSouce.size(); ++i) {
        auto list = EXDrawLsitVC::create();
        // Tab 0 is the favourites list; chooseStartTab and indexDidChanged rely on that position
        // as well.
        list->isUserLike = i == 0;
        list->colorModle = colorModue;
        list->setOrinDatas(dataSouce[i]->searData);
        list->setRowDatas(dataSouce[i]->searData);
        list->vm = vm;
        list->eventSub();
        vcs.push_back(std::move(list));
    }
    view()->addSubview(typeLabel());
    view()->addSubview(searchBar());
    segmentedView->addSubview(line());
    segmentedView->setBackgroundColor(palette.named("fill6"));
    if (separator) separator->setHidden(true);
    view()->addSubview(listContainerView());
    segmentedView->setListContainer(listContainerView());
    constraints::makeConstraints(typeLabel(), [&](ConstraintMaker& make) {
        make.left().equalTo(view()).offset(16);
        make.top().equalTo(view()).offset(topMargin());
        make.height().equalTo(23);
    });
    constraints::makeConstraints(searchBar(), [&](ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.height().equalTo(32);
        make.top().equalTo(constraints::of(typeLabel()).bottom()).offset(16);
    });
    const platform::CGFloat width = std::floor(exs_dr_Width());
    // The strip is framed by hand under constrained views, so its top repeats their sizes: 23 for
    // the title, 16 between, 32 for the search bar and 4 more, 75 below topMargin(). Change one of
    // those and this sum must follow.
    segmentedView->setFrame({0, topMargin() + 23 + 16 + 32 + 4, width - 16, segmentHeight});
    line()->setFrame({0, segmentHeight - 0.5, width - 16, 0.5});
    // Pinned, not framed: the panel sizes the view only once it holds it.
    constraints::makeConstraints(listContainerView(), [&](ConstraintMaker& make) {
        // 131 is 56 points below the strip's top, so this offset also moves with the sum above.
        make.top().equalTo(view()).offset(topMargin() + 131);
        make.left().bottom().equalTo(view());
        make.width().equalTo(width);
    });
}

void EXDrawContainerVC::selectStart(int index) {
    // A remembered tab that no longer exists falls back to the first.
    if (index < 0 || static_cast<std::size_t>(index) >= vcs.size()) index = 0;
    // The strip and the container get the same index before either reloads, so both come up on the
    // same tab. With three lists, a remembered 5 has become 0 by now.
    currentIdx = index;
    segmentedView->defaultSelectedIndex = index;
    listContainerView()->setDefaultSelectedIndex(index);
    segmentedView->reloadData();
    listContainerView()->reloadData();
}

// The first opening shows the favourites if there are some, else tab 1; a failed fetch brings no
// rows and so also leads to tab 1. Later openings return to the stored tab.
void EXDrawContainerVC::chooseStartTab() {
    if (!EXStoreData::storeBool(kOpenedKey)) {
        std::weak_ptr<EXDrawContainerVC> weak = std::static_pointer_cast<EXDrawContainerVC>(shared_from_this());
        // The answer may come at once or only after a server reply; until it does, selectStart has
        // not run.
        useLike_->getFavoriteList([weak](const std::optional<std::vector<EXSwapItemModel>>& rows, bool) {
            if (auto self = weak.lock()) self->selectStart(rows && !rows->empty() ? 0 : 1);
        });
        // Set without waiting for the answer, so a failed fetch still uses up the first opening.
        EXStoreData::setStoreObjectAndKey(platform::Value(true), kOpenedKey);
        return;
    }
    const auto remembered = EXStoreData::storeInt(kSelectKey);
    platform::log(platform::LogLevel::Debug, "userSelectTab = " + std::to_string(remembered));
    selectStart(static_cast<int>(remembered));
}

void EXDrawContainerVC::indexDidChanged() {
    // The favourites can change on other screens, so they are loaded again whenever this runs with
    // tab 0 current.
    if (currentIdx == 0 && !vcs.empty()) vcs.front()->loadFavorites();
    EXStoreData::setStoreObjectAndKey(platform::Value(static_cast<std::int64_t>(currentIdx)), kSelectKey);
}

std::shared_ptr<segmentedtitle::ListContainerList> EXDrawContainerVC::initListAt(segmentedtitle::ListContainerView&,
                                                                                 int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vcs.size()) return nullptr;
    const auto& list = vcs[static_cast<std::size_t>(index)];
    // The container may ask for the same list more than once; the parent check keeps it from being
    // added as a child twice.
    if (!list->parentViewController()) {
        addChildViewController(list);
        list->didMoveToParentViewController(this);
    }
    return list;
}

std::shared_ptr<EXDrawLsitVC> EXDrawContainerVC::shownList() const {
    // Reads the field, not the getter, so that asking for the shown list does not create the
    // container. Before it exists there is no shown list.
    if (!listContainerView_) return nullptr;
    const int index = listContainerView_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= vcs.size()) return nullptr;
    return vcs[static_cast<std::size_t>(index)];
}

// Passes the drawer's state to the page's holds; viewDidLoad hands holdWhileShown the vm's
// holdTickers() as what to hold while the page is shown.
void EXDrawContainerVC::showInDrawer(bool shown) {
    if (shown) {
        shownHolds().show();
    } else {
        shownHolds().hide();
    }
}

}  // namespace Swap
