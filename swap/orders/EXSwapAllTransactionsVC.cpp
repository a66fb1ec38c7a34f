/*
 * Builds and drives a three-tab order screen, keeping the state in the view model and only drawing
 * it here. Taps, filter choices and pull gestures go down into the model; the answers come back
 * through the callbacks set in bindModel, tagged with the tab they belong to. One integer ties it
 * together: the same tab index picks the segment title, the entry in listViews and the model's
 * pager. Views are made on first use by their getters. In viewDidLoad the lists must exist before
 * the layout, and the callbacks before the model is opened, since opening can answer at once.
 */
#include "swap/orders/EXSwapAllTransactionsVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXDrawViewModel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/orders/EXSwapDetailTransactionVC.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSFiterView.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

constexpr double kAllOrdersAlertOffset = 20;

// Gives the filter bar's three buttons one look. The title stays unset here: setCategoryBtnTitle
// writes it later and relayouBtns then makes the button take it up.
std::shared_ptr<EXSDirectionButton> categoryButton() {
    auto button = EXSDirectionButton::create();
    button->setAlighment(EXSHorizontalMargin::marginCenter);
    button->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    button->titleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    return button;
}

// Maps a side to the key of its title, for both the button and the sheet. The "all" case breaks
// out to the last return, so a value outside the enum also gets the "all" title instead of running
// off the end.
const char* sideTitleKey(EXSPositionType side) {
    switch (side) {
        case EXSPositionType::openMore:
            return "cp_order_text6";
        case EXSPositionType::openEmpty:
            return "cp_order_text15";
        case EXSPositionType::all:
            break;
    }
    return "cp_order_text98";
}

// The order is the order of rows in the side sheet: allBtnClick builds the titles from this array
// and turns the chosen row back into a side with it, so row 1 is openMore in both directions.
constexpr std::array<EXSPositionType, 3> kSides{EXSPositionType::all, EXSPositionType::openMore,
                                                EXSPositionType::openEmpty};

}  // namespace

// --- filter bar ---

void EXSCategaryView::setSubView() {
    // Horizontal stack, so a button that is hidden gives up its place and the ones after it move
    // left. The profit tab relies on this when it hides the middle button.
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::horizontal);
    container->setDistribution(platform::UIStackViewDistribution::fill);
    container->setAlignment(platform::UIStackViewAlignment::fill);
    container->setSpacing(10);
    coinBtn = categoryButton();
    entrustmentBtn = categoryButton();
    allBtn = categoryButton();
    container->addArrangedSubview(coinBtn);
    container->addArrangedSubview(entrustmentBtn);
    container->addArrangedSubview(allBtn);
    addSubview(container);
    // Needs the bar to be owned by a shared_ptr already, so this setup can't run from a
    // constructor.
    auto self = shared_from_this();
    of(container).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(9);
        make.top().bottom().equalTo(self);
        // An upper bound, not an equality: the stack stays as wide as its buttons and sits at the
        // left, while long titles still can't push it past the bar's right edge.
        make.right().lessThanOrEqualTo(self);
    });
    relayouBtns();
}

// Passes each label's present text back through the button's own text() call. Setting the label
// alone, as setCategoryBtnTitle does, skips the button's measuring, so this has to follow any
// change of title. The background is set again in the same pass.
void EXSCategaryView::relayouBtns() {
    for (const auto& button : {coinBtn, entrustmentBtn, allBtn}) {
        // The centred button measures its title itself.
        button->text(button->titleLabel->text());
        button->container->setBackgroundColor(Keelbase::ThemeView::card1());
    }
}

// --- screen ---

const std::shared_ptr<platform::UIButton>& EXSwapAllTransactionsVC::cancelAllButton() {
    if (!cancelAllButton_) {
        cancelAllButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        cancelAllButton_->setTitle(ex_localized("cp_order_text52"), platform::UIControlStateNormal);
        cancelAllButton_->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        // A link in the brand's text shade: the brand colour itself reads at 1.7:1 on the light bar.
        cancelAllButton_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        // The screen owns the button and the button owns its handler, so a strong pointer in the
        // handler would close a cycle and neither would be freed. The cast is there because
        // shared_from_this comes from a base class; it also means the screen must already be held
        // by a shared_ptr.
        std::weak_ptr<EXSwapAllTransactionsVC> weak =
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
        cancelAllButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickCancelAllButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelAllButton_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXSwapAllTransactionsVC::topView() {
    if (!topView_) {
        topView_ = segmentedtitle::SegmentedTitleView::create();
        segmentDataSource_ = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
        // A title's position is its tab index: didSelectedItemAt hands it unchanged to the model,
        // and listViews is filled in the same order. Reordering the titles alone would show one
        // tab's name over another tab's rows.
        segmentDataSource_->titles = {ex_localized("cp_order_text2"), ex_localized("cp_order_text72"),
                                      ex_localized("cp_order_text73")};
        topView_->setDataSource(segmentDataSource_);
        topView_->setIndicators({Keelbase::EKIndicatorSegmentIndicator::create()});
        topView_->contentEdgeInsetLeft = 16;
        topView_->setBackgroundColor(Keelbase::ThemeView::card1());
        topView_->delegate = std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    }
    return topView_;
}

const std::shared_ptr<EXSCategaryView>& EXSwapAllTransactionsVC::cateGoryView() {
    if (!cateGoryView_) {
        // The three buttons used below are made in setSubView, so the bar has to be fully set up
        // by the time create returns.
        cateGoryView_ = EXCOCustomBaseView::create<EXSCategaryView>();
        cateGoryView_->setBackgroundColor(Keelbase::ThemeView::card1());
        std::weak_ptr<EXSwapAllTransactionsVC> weak =
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
        // Turns a member function into a tap handler, so that the three buttons share one weak
        // capture and one check that the screen is still there.
        const auto action = [weak](void (EXSwapAllTransactionsVC::*click)()) {
            return [weak, click](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) ((*self).*click)();
            };
        };
        cateGoryView_->coinBtn->addTarget(action(&EXSwapAllTransactionsVC::coinBtnClick),
                                          platform::UIControlEventTouchUpInside);
        cateGoryView_->entrustmentBtn->addTarget(action(&EXSwapAllTransactionsVC::entrustmentBtnClick),
                                                 platform::UIControlEventTouchUpInside);
        cateGoryView_->allBtn->addTarget(action(&EXSwapAllTransactionsVC::allBtnClick),
                                         platform::UIControlEventTouchUpInside);
    }
    return cateGoryView_;
}

// The container gets this screen as its data source and asks it for the number of lists and for
// each list by index, through numberOfLists and initListAt.
const std::shared_ptr<segmentedtitle::ListContainerView>& EXSwapAllTransactionsVC::listContainerView() {
    if (!listContainerView_)
        listContainerView_ = segmentedtitle::ListContainerView::create(
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this()));
    return listContainerView_;
}

const std::shared_ptr<EXSTransactionListView>& EXSwapAllTransactionsVC::currentTransactionView() {
    // No transactionType is set, unlike in the next two getters, so the current tab depends on the
    // list view's own default.
    if (!currentTransactionView_) currentTransactionView_ = EXSTransactionListView::create();
    return currentTransactionView_;
}

const std::shared_ptr<EXSTransactionListView>& EXSwapAllTransactionsVC::historyTransactionView() {
    if (!historyTransactionView_) {
        historyTransactionView_ = EXSTransactionListView::create();
        historyTransactionView_->transactionType = EXSwapTransactionType::history;
    }
    return historyTransactionView_;
}

const std::shared_ptr<EXSTransactionListView>& EXSwapAllTransactionsVC::profitRecordView() {
    if (!profitRecordView_) {
        profitRecordView_ = EXSTransactionListView::create();
        profitRecordView_->transactionType = EXSwapTransactionType::profitRecord;
        // Fixed for the life of the view: showRows returns before it writes a price type for the
        // profit tab, and the price type sheet touches just the other two lists.
        profitRecordView_->transactionPriceType = EXSwapTransactionPriceType::position;
    }
    return profitRecordView_;
}

std::shared_ptr<segmentedtitle::ListContainerList> EXSwapAllTransactionsVC::initListAt(
    segmentedtitle::ListContainerView&, int index) {
    // Bounds-checked, so a request before viewDidLoad has filled listViews throws instead of
    // handing out a bad pointer.
    return listViews.at(static_cast<std::size_t>(index));
}

void EXSwapAllTransactionsVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText("");
    const auto& bar = navCustomView();
    bar->addSubview(cancelAllButton());
    // Lined up with the back button, taking its height and centre, so the two ends of the bar
    // match whatever height that button has. The button must be in the bar before it can be
    // constrained to it.
    of(cancelAllButton()).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(bar).offset(-15);
        make.centerY().height().equalTo(bar->popBtn());
    });
}

void EXSwapAllTransactionsVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    navCustomView()->middleTitle()->setText(ex_localized("cp_assets_text3"));
    view()->setBackgroundColor(Keelbase::ThemeView::card1());
    contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::card1());
    // Must come before initLayout, whose reload can make the container ask for its lists, and
    // before the model is opened, whose callbacks index into this vector.
    listViews = {currentTransactionView(), historyTransactionView(), profitRecordView()};
    initLayout();
    // Has to precede open: without an active account or a usable contract the model clears and
    // settles inside the call itself, and callbacks set later would miss that.
    bindModel();
    vm->open(itemModel);
    // After open, because the titles are read from the model's contract and order type, and open
    // is what sets both.
    showTabChrome();
    // The first request is already out by now. If it settled at once there was no header or footer
    // yet, which is why endRefresh tests for both.
    for (int tab = 0; tab < 3; ++tab) attachRefresh(tab);
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    // The price type handed over by the list is ignored; the model's cancel uses its own priceType
    // to tell the two kinds of order apart.
    const auto cancel = [weak](const EXContractOrderModel& order, EXSwapTransactionPriceType) {
        if (auto self = weak.lock()) self->cancelTransaction(order);
    };
    currentTransactionView()->cancelTransactionCallback = cancel;
    historyTransactionView()->cancelTransactionCallback = cancel;
    historyTransactionView()->selectHistoryTransactionCallback = [weak](const EXContractOrderModel& order) {
        if (auto self = weak.lock()) self->openDetail(order);
    };
    // Over the bar's own title area, which is made later.
    navCustomView()->bringSubviewToFront(cancelAllButton());
}

// The model belongs to the screen and keeps these callbacks, so those that need the screen hold it
// weakly. The last three capture nothing, which lets the model copy the cancel messages into a
// network reply and show them after the screen has gone.
void EXSwapAllTransactionsVC::bindModel() {
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    vm->onRows = [weak](int tab) {
        if (auto self = weak.lock()) self->showRows(tab);
    };
    vm->onCleared = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The lists hold their own copies of the rows, so emptying the model's vectors would leave
        // the old orders on show. Profit records are left alone, since the order request that
        // clears doesn't touch them.
        for (const auto& list : {self->currentTransactionView(), self->historyTransactionView()}) {
            list->tableViewRowDatas.clear();
            list->contentTableView()->reloadData();
        }
    };
    vm->onSettled = [weak](int tab) {
        if (auto self = weak.lock()) self->endRefresh(tab);
    };
    // A pull for which no request goes out gets no reply either, so nothing else would end its
    // spinner. The pager's state decides how the pulls are left.
    vm->onNothingToAsk = [weak](int tab) {
        auto self = weak.lock();
        if (self)
            Keelbase::settlePagerPulls(*self->listViews.at(static_cast<std::size_t>(tab))->contentTableView(),
                                       self->vm->pager(tab));
    };
    vm->onCancelled = [] { EXAlert::showSuccess(ex_localized("cp_content_text3")); };
    vm->onCancelRefused = [] { EXAlert::showFail(ex_localized("cp_content_text4")); };
    vm->onSay = [](const std::string& text) { EXAlert::showFail(text); };
}

// Copies the model's rows for one tab into its list and redraws. After a good reply the model
// calls onSettled first, so endRefresh has already stopped the spinners and settlePagerPulls has
// the last word on the footer.
void EXSwapAllTransactionsVC::showRows(int tab) {
    const auto& list = listViews.at(static_cast<std::size_t>(tab));
    auto& table = *list->contentTableView();
    if (tab == EXSwapAllTransactionsVm::kProfitTab) {
        list->positionArr = vm->positions;
        Keelbase::settlePagerPulls(table, vm->pager(tab));
        table.reloadData();
        return;
    }
    // Set together with the rows and before the reload, so that the cells are drawn for the kind
    // of order they hold.
    list->transactionPriceType = vm->priceType;
    list->tableViewRowDatas = tab == EXSwapAllTransactionsVm::kCurrentTab ? vm->currentOrders : vm->historyOrders;
    table.reloadData();
    Keelbase::settlePagerPulls(table, vm->pager(tab));
    // Not reached for profit records, so a late reply for that tab can't bring the button back.
    updateCancelAllButton();
}

// Stacks the parts from the top down, each tied to the one above. In points from the top of the
// content: tabs 0 to 44, line to 44.5, filter bar from 56.5 to 72.5, lists from 77.5. Changing one
// height moves everything below it.
void EXSwapAllTransactionsVC::initLayout() {
    const auto& content = contentView();
    line_ = platform::UIView::create();
    line_->setBackgroundColor(Keelbase::ThemeView::seperator());
    // All four go into the same parent first, because constraints between views need a common
    // ancestor.
    content->addSubview(topView());
    content->addSubview(line_);
    content->addSubview(cateGoryView());
    content->addSubview(listContainerView());
    topView()->setListContainer(listContainerView());
    topView()->reloadData();
    of(topView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalTo(content);
        make.right().equalTo(content).offset(-10);
        make.height().equalTo(44);
    });
    of(line_).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(topView()).bottom());
        make.left().right().equalTo(content);
        make.height().equalTo(0.5);
    });
    of(cateGoryView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(line_).bottom()).offset(12);
        make.left().right().equalTo(content);
        make.height().equalTo(16);
    });
    of(listContainerView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(cateGoryView()).bottom()).offset(5);
        make.left().right().equalTo(content);
        // Negative because the offset runs downwards: the lists end 10 points above the bottom
        // bar's inset.
        make.bottom().equalTo(content).offset(-(EX_TABBAR_BOTTOM() + 10));
    });
}

// Gives one table its two pulls: the header asks for the first page again, the footer for the next
// one. The blocks hold the model weakly and remember the tab they were made for, so a pull acts on
// its own list whichever tab the model has selected.
void EXSwapAllTransactionsVC::attachRefresh(int tab) {
    std::weak_ptr<EXSwapAllTransactionsVm> model = vm;
    auto& table = *listViews.at(static_cast<std::size_t>(tab))->contentTableView();
    refresh::setHeader(table, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([model, tab] {
                           if (auto vm = model.lock()) vm->request(tab, true);
                       }));
    refresh::setFooter(table, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([model, tab] {
                           if (auto vm = model.lock()) vm->request(tab, false);
                       }));
}

// The order matters. The model's tab changes first, because showTabChrome reads it and the request
// takes a snapshot of the filters that includes it. Tapping the tab already shown returns early
// and doesn't reload.
void EXSwapAllTransactionsVC::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    if (index == vm->tab) return;
    // A list that had run out of pages starts over at its first page, so its footer must be able
    // to ask for more again.
    resetFooter();
    vm->selectTab(index);
    showTabChrome();
    vm->request(index, true);
}

void EXSwapAllTransactionsVC::showTabChrome() {
    const bool profit = vm->transactionType() == EXSwapTransactionType::profitRecord;
    // Hides but never shows. On the other two tabs the button waits for updateCancelAllButton,
    // which runs once rows have arrived and the model can tell whether there is something to
    // cancel.
    if (profit) cancelAllButton()->setHidden(true);
    cateGoryView()->entrustmentBtn->setHidden(profit);
    setCategoryBtnTitle();
}

void EXSwapAllTransactionsVC::endRefresh(int tab) {
    auto& table = *listViews.at(static_cast<std::size_t>(tab))->contentTableView();
    if (auto header = refresh::header(table)) header->endRefreshing();
    // A footer that isn't refreshing is left in whatever state it has; the header is ended without
    // that test.
    if (auto footer = refresh::footer(table); footer && footer->isRefreshing()) footer->endRefreshing();
}

void EXSwapAllTransactionsVC::resetFooter() {
    for (const auto& list : listViews)
        if (auto footer = refresh::footer(*list->contentTableView())) footer->resetNoMoreData();
}

void EXSwapAllTransactionsVC::updateCancelAllButton() {
    cancelAllButton()->setHidden(!vm->canCancelAll());
}

// Rewrites the three titles from the model, so it must be called after a filter or the tab has
// changed. A contract without info gives an empty title. The third button has two meanings: the
// side on the profit tab, the order type elsewhere.
void EXSwapAllTransactionsVC::setCategoryBtnTitle() {
    const auto contract = vm->itemModel ? vm->itemModel->ex_contractInfo() : std::nullopt;
    auto& bar = *cateGoryView();
    bar.coinBtn->titleLabel->setText(contract ? contract->showName() : std::string());
    bar.entrustmentBtn->titleLabel->setText(
        ex_localized(vm->priceType == EXSwapTransactionPriceType::limit ? "cp_extra_text20" : "cp_order_text3"));
    bar.allBtn->titleLabel->setText(vm->tab == EXSwapAllTransactionsVm::kProfitTab ? ex_localized(sideTitleKey(vm->side))
                                                                                   : vm->orderType.display());
    // The texts above went straight to the labels, so the buttons still have the widths of their
    // old titles until this runs.
    bar.relayouBtns();
}

// Shows the choices and hands back the row index. The callers check that index against their own
// range before using it, so chosen may be called with a number outside it.
void EXSwapAllTransactionsVC::showActionSheet(const std::vector<std::string>& titles, int selected,
                                              std::function<void(int)> chosen) {
    auto sheet = EXSActionSheetView::create();
    sheet->actionIdxCallback = std::move(chosen);
    sheet->configButtonTitles(std::nullopt, titles, selected);
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapAllTransactionsVC::entrustmentBtnClick() {
    // Must stay in the same order as the two titles below, since the chosen row indexes this
    // array. The sheet outlives this function, so the handler takes a copy.
    const std::array<EXSwapTransactionPriceType, 2> kinds{EXSwapTransactionPriceType::limit,
                                                          EXSwapTransactionPriceType::plan};
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    showActionSheet({ex_localized("cp_extra_text20"), ex_localized("cp_order_text3")},
                    vm->priceType == EXSwapTransactionPriceType::plan ? 1 : 0, [weak, kinds](int index) {
                        auto self = weak.lock();
                        if (!self || index < 0 || index > 1) return;
                        const auto kind = kinds[static_cast<std::size_t>(index)];
                        // Both order lists get the new kind at once, including the one not on
                        // show; showRows writes it again when rows arrive.
                        self->currentTransactionView()->transactionPriceType = kind;
                        self->historyTransactionView()->transactionPriceType = kind;
                        self->vm->choosePriceType(kind);
                        self->setCategoryBtnTitle();
                    });
}

// Opens one of two sheets from the same button: sides on the profit tab, order types on the
// others. The choice made here matches the title that setCategoryBtnTitle gives the button.
void EXSwapAllTransactionsVC::allBtnClick() {
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    if (vm->tab == EXSwapAllTransactionsVm::kProfitTab) {
        std::vector<std::string> titles;
        int selected = 0;
        for (std::size_t k = 0; k < kSides.size(); ++k) {
            titles.push_back(ex_localized(sideTitleKey(kSides[k])));
            if (kSides[k] == vm->side) selected = static_cast<int>(k);
        }
        showActionSheet(titles, selected, [weak](int index) {
            auto self = weak.lock();
            if (!self || index < 0 || index >= static_cast<int>(kSides.size())) return;
            self->vm->chooseSide(kSides[static_cast<std::size_t>(index)]);
            self->setCategoryBtnTitle();
        });
        return;
    }
    const auto options = vm->orderTypeOptions();
    std::vector<std::string> titles;
    int selected = 0;
    for (std::size_t k = 0; k < options.size(); ++k) {
        titles.push_back(options[k].display());
        if (options[k].display() == vm->orderType.display() && selected == 0) selected = static_cast<int>(k);
    }
    // The options are captured by value because the model's list depends on its tab and price
    // type. With the copy, row 2 means the third title the user saw, even if the model has changed
    // since.
    showActionSheet(titles, selected, [weak, options](int index) {
        auto self = weak.lock();
        if (!self || index < 0 || index >= static_cast<int>(options.size())) return;
        self->vm->chooseOrderType(options[static_cast<std::size_t>(index)]);
        self->setCategoryBtnTitle();
    });
}

void EXSwapAllTransactionsVC::coinBtnClick() {
    std::vector<EXSFiterGroup> groups;
    std::size_t selectedGroup = 0;
    auto& info = EXSwapPublicInfo::shared();
    const auto& shown = vm->itemModel;
    for (const auto area : EXSwapPublicInfo::getSortAreaArray()) {
        EXSFiterGroup group;
        group.name = introduce(area);
        // A copy of each ticker, so marking it as selected stays within this sheet. The mark is
        // made by instrument id.
        for (auto item : info.getSortTickers(area).value_or(std::vector<EXSwapItemModel>{})) {
            item.selected = shown && item.instrument_id == shown->instrument_id;
            // The group isn't in the vector yet, so the present size is the index it will get.
            // With two groups kept so far the answer is 2, even if an empty one was skipped
            // between them.
            if (item.selected && selectedGroup == 0) selectedGroup = groups.size();
            group.originData.push_back(std::make_shared<EXSwapItemModel>(item));
        }
        // Both vectors point to the same item objects, so a change to an item shows in either one.
        // Groups without items are dropped on the next line, so the sheet has no blank sections.
        group.searData = group.originData;
        if (!group.originData.empty()) groups.push_back(std::move(group));
    }
    auto sheet = EXSFiterView::create(std::move(groups));
    sheet->selectIndex(static_cast<int>(selectedGroup));
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    sheet->vm->eventSubject
        .subscribe([weak](const MarketEventType& event) {
            auto self = weak.lock();
            // The subject carries other events as well; a choice counts when it is finished and
            // has an item with it.
            if (!self || event.kind != MarketEventType::Kind::selectFinsh || !event.item) return;
            self->vm->chooseContract(*event.item);
            self->setCategoryBtnTitle();
        })
        .disposed(bag_);
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapAllTransactionsVC::cancelTransaction(const EXContractOrderModel& order) {
    vm->cancel(order);
}

// Asks before cancelling. With no current orders loaded it does nothing, not even show the dialog.
void EXSwapAllTransactionsVC::clickCancelAllButton() {
    if (vm->currentOrders.empty()) return;
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    std::weak_ptr<EXSwapAllTransactionsVm> model = vm;
    alert->configAlert(nullptr, ex_localized("cp_overview_text58"), "", false, texts.cancelTitle, texts.confirmTitle,
                       texts.alertOnlyBtnTitle, Keelbase::BtnStyle::cancel, Keelbase::BtnStyle::sure,
                       Keelbase::BottomBtnLayoutStyle::horizontal, false, [model](Keelbase::BottomBtnType button) {
                           // Closes the dialog for either button, before the cancel starts, so a
                           // message shown by the cancel doesn't meet the open dialog. The model
                           // is held weakly: if it has gone by then, confirming does nothing.
                           EXAlert::dismiss();
                           auto vm = model.lock();
                           if (vm && button == Keelbase::BottomBtnType::sure) vm->cancelAll();
                       });
    EXAlert::showAlert(alert, kAllOrdersAlertOffset, false);
}

// Hands the detail screen the contract now chosen along with the order. Outside a navigation
// controller the tap has no effect.
void EXSwapAllTransactionsVC::openDetail(const EXContractOrderModel& order) {
    auto detail = EXSwapDetailTransactionVC::create();
    detail->itemMdoel = vm->itemModel;
    detail->orderModel = order;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

}  // namespace Swap
