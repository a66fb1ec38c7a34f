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
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXDrawViewModel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXContractRequestRecords.hpp"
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
using OrderKind = EXSwapMarketOrderType::Kind;

constexpr int kCurrentTab = 0;
constexpr int kHistoryTab = 1;
constexpr int kProfitTab = 2;
constexpr double kAllOrdersAlertOffset = 20;

std::shared_ptr<EXSDirectionButton> categoryButton() {
    auto button = EXSDirectionButton::create();
    button->setAlighment(EXSHorizontalMargin::marginCenter);
    button->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    button->titleLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    return button;
}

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

std::string sideParam(EXSPositionType side) {
    if (side == EXSPositionType::openMore) return "BUY";
    if (side == EXSPositionType::openEmpty) return "SELL";
    return "";
}

constexpr std::array<EXSPositionType, 3> kSides{EXSPositionType::all, EXSPositionType::openMore,
                                                EXSPositionType::openEmpty};

}  // namespace

// --- filter bar ---

void EXSCategaryView::setSubView() {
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
    auto self = shared_from_this();
    of(container).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(9);
        make.top().bottom().equalTo(self);
        make.right().lessThanOrEqualTo(self);
    });
    relayouBtns();
}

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
        cateGoryView_ = EXCOCustomBaseView::create<EXSCategaryView>();
        cateGoryView_->setBackgroundColor(Keelbase::ThemeView::card1());
        std::weak_ptr<EXSwapAllTransactionsVC> weak =
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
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

const std::shared_ptr<segmentedtitle::ListContainerView>& EXSwapAllTransactionsVC::listContainerView() {
    if (!listContainerView_)
        listContainerView_ = segmentedtitle::ListContainerView::create(
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this()));
    return listContainerView_;
}

const std::shared_ptr<EXSTransactionListView>& EXSwapAllTransactionsVC::currentTransactionView() {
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
        profitRecordView_->transactionPriceType = EXSwapTransactionPriceType::position;
    }
    return profitRecordView_;
}

std::shared_ptr<segmentedtitle::ListContainerList> EXSwapAllTransactionsVC::initListAt(
    segmentedtitle::ListContainerView&, int index) {
    return listViews.at(static_cast<std::size_t>(index));
}

std::vector<EXSwapMarketOrderType> EXSwapAllTransactionsVC::orderTypeOptions() const {
    std::vector<OrderKind> kinds;
    if (transactionPriceType == EXSwapTransactionPriceType::plan)
        kinds = {OrderKind::allTypes, OrderKind::limited, OrderKind::market};
    else if (segmentViewSelectedIndex == kHistoryTab)
        kinds = {OrderKind::allTypes, OrderKind::limited,          OrderKind::market,
                 OrderKind::postOnly, OrderKind::immediateOrCance, OrderKind::fillOrKill};
    else
        kinds = {OrderKind::allTypes, OrderKind::limited, OrderKind::postOnly};
    std::vector<EXSwapMarketOrderType> options;
    for (const auto kind : kinds) options.push_back(EXSwapMarketOrderType{kind});
    return options;
}

void EXSwapAllTransactionsVC::setNavCustomV() {
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText("");
    const auto& bar = navCustomView();
    bar->addSubview(cancelAllButton());
    of(cancelAllButton()).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(bar).offset(-15);
        make.centerY().height().equalTo(bar->popBtn());
    });
}

void EXSwapAllTransactionsVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    // The contract's orders: opened while a cancel of them has an unknown outcome, held and said so.
    cancelAction().setConcern(Keelbase::MoneyConcern::of("contract-orders", std::to_string(contractId())));
    navCustomView()->middleTitle()->setText(ex_localized("cp_assets_text3"));
    view()->setBackgroundColor(Keelbase::ThemeView::card1());
    contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::card1());
    lastItemModel = itemModel;
    listViews = {currentTransactionView(), historyTransactionView(), profitRecordView()};
    initLayout();
    updateWithSegmentId(segmentViewSelectedIndex, true);
    for (int tab = 0; tab < 3; ++tab) attachRefresh(tab);
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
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

void EXSwapAllTransactionsVC::initLayout() {
    const auto& content = contentView();
    line_ = platform::UIView::create();
    line_->setBackgroundColor(Keelbase::ThemeView::seperator());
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
        make.bottom().equalTo(content).offset(-(EX_TABBAR_BOTTOM() + 10));
    });
}

void EXSwapAllTransactionsVC::attachRefresh(int tab) {
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    auto& table = *listViews.at(static_cast<std::size_t>(tab))->contentTableView();
    refresh::setHeader(table, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak, tab] {
                           if (auto self = weak.lock()) self->request(tab, true);
                       }));
    refresh::setFooter(table, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak, tab] {
                           if (auto self = weak.lock()) self->request(tab, false);
                       }));
}

void EXSwapAllTransactionsVC::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    if (index == segmentViewSelectedIndex) return;
    segmentViewSelectedIndex = index;
    resetFooter();
    updateWithSegmentId(index, false);
    restartReuqest();
}

void EXSwapAllTransactionsVC::updateWithSegmentId(int index, bool request) {
    transactionWay = EXSwapMarketOrderType{OrderKind::allTypes};
    type = index == kCurrentTab   ? EXSwapTransactionType::current
           : index == kHistoryTab ? EXSwapTransactionType::history
                                  : EXSwapTransactionType::profitRecord;
    if (type == EXSwapTransactionType::profitRecord) cancelAllButton()->setHidden(true);
    cateGoryView()->entrustmentBtn->setHidden(type == EXSwapTransactionType::profitRecord);
    if (!request && itemModel && itemModel->instrument_id == -1) itemModel = lastItemModel;
    setCategoryBtnTitle();
    if (request) restartReuqest();
}

EXSwapAllTransactionsVC::Query EXSwapAllTransactionsVC::currentQuery() const {
    Query query;
    query.tab = segmentViewSelectedIndex;
    query.contractId = contractId();
    if (segmentViewSelectedIndex == kProfitTab) {
        query.side = currentType;
    } else {
        query.priceType = transactionPriceType;
        query.type = transactionWay.parmDesc();
    }
    return query;
}

bool EXSwapAllTransactionsVC::isCurrent(int tab, const Query& query, const Keelbase::Pager::Ticket& ticket) {
    auto& pager = pagers_.at(static_cast<std::size_t>(tab));
    if (query == currentQuery()) return pager.current(ticket);
    pager.lose(ticket);
    return false;
}

void EXSwapAllTransactionsVC::restartReuqest() {
    request(segmentViewSelectedIndex, true);
}

void EXSwapAllTransactionsVC::loadMore() {
    request(segmentViewSelectedIndex, false);
}

void EXSwapAllTransactionsVC::request(int tab, bool fresh) {
    auto& pager = pagers_.at(static_cast<std::size_t>(tab));
    const auto ticket = fresh ? std::optional<Keelbase::Pager::Ticket>(pager.refresh()) : pager.more();
    if (!ticket) {
        Keelbase::settlePagerPulls(*listViews.at(static_cast<std::size_t>(tab))->contentTableView(), pager);
        return;
    }
    if (tab == kProfitTab)
        requestPositionHistory(*ticket);
    else
        requestTransactionData(tab, *ticket);
}

void EXSwapAllTransactionsVC::requestTransactionData(int tab, const Keelbase::Pager::Ticket& ticket,
                                                     std::function<void(bool)> answered) {
    const std::int64_t id = contractId();
    if (!EXSwapPlatformSDK::shared().activeAccount || id == 0 || id == -1) {
        if (answered) answered(true);
        pagers_.at(static_cast<std::size_t>(tab)).drop();
        currentTransactionModelArray.clear();
        historyTransactionModelArray.clear();
        for (const auto& list : {currentTransactionView(), historyTransactionView()}) {
            list->tableViewRowDatas.clear();
            list->contentTableView()->reloadData();
        }
        endRefresh(tab);
        return;
    }
    EXContractQueryCurrentOrderList model;
    model.contractId = id;
    model.type = transactionWay.parmDesc();
    model.page = ticket.page;
    model.limit = kPageSize;
    model.needTrigger = transactionPriceType == EXSwapTransactionPriceType::plan;
    model.isHistory = tab == kHistoryTab;
    const Query sent = currentQuery();
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    bag_.insert(EXContractNetwork::queryCurrentOrderList(
        model,
        [weak, sent, ticket, answered](const std::vector<EXContractOrderModel>& orders,
                                       const EXContractQueryCurrentOrderList&) {
            if (answered) answered(true);
            auto self = weak.lock();
            if (!self) return;
            self->endRefresh(sent.tab);
            if (!self->isCurrent(sent.tab, sent, ticket)) return;
            self->applyOrders(sent.tab, ticket, orders);
            self->updateCancelAllButton();
        },
        [weak, tab, ticket, answered](const std::optional<EXSError>&) {
            if (answered) answered(false);
            auto self = weak.lock();
            if (!self) return;
            self->pagers_.at(static_cast<std::size_t>(tab)).lose(ticket);
            self->endRefresh(tab);
        }));
}

void EXSwapAllTransactionsVC::applyOrders(int tab, const Keelbase::Pager::Ticket& ticket,
                                          std::vector<EXContractOrderModel> orders) {
    const auto index = static_cast<std::size_t>(tab);
    auto& pager = pagers_.at(index);
    if (!pager.current(ticket)) return;
    const std::int64_t id = contractId();
    for (auto& order : orders) order.instrument_id = id;
    auto& rows = tab == kCurrentTab ? currentTransactionModelArray : historyTransactionModelArray;
    const auto& list = listViews.at(index);
    auto& table = *list->contentTableView();
    const auto count = orders.size();
    pager.place(rows, ticket, std::move(orders));
    pager.take(ticket, count);
    list->transactionPriceType = transactionPriceType;
    list->tableViewRowDatas = rows;
    table.reloadData();
    Keelbase::settlePagerPulls(table, pager);
}

void EXSwapAllTransactionsVC::requestPositionHistory(const Keelbase::Pager::Ticket& ticket) {
    if (!itemModel) {
        pagers_.at(kProfitTab).drop();
        endRefresh(kProfitTab);
        return;
    }
    const Query sent = currentQuery();
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    EXContractNetwork::getUserHistoryPosition(
        contractId(), sideParam(currentType), ticket.page, kPageSize,
        [weak, sent, ticket](const std::vector<platform::ValueObject>& reply) {
            auto self = weak.lock();
            if (!self) return;
            self->endRefresh(kProfitTab);
            if (!self->isCurrent(kProfitTab, sent, ticket)) return;
            auto& pager = self->pagers_.at(kProfitTab);
            const auto& list = self->profitRecordView();
            std::vector<EXSwapPositionModel> positions;
            for (const auto& object : reply) positions.push_back(EXSwapPositionModel::fromDictionary(object));
            pager.place(list->positionArr, ticket, std::move(positions));
            pager.take(ticket, reply.size());
            auto& table = *list->contentTableView();
            Keelbase::settlePagerPulls(table, pager);
            table.reloadData();
        },
        [weak, ticket](const std::optional<EXSError>&) {
            auto self = weak.lock();
            if (!self) return;
            self->pagers_.at(kProfitTab).lose(ticket);
            self->endRefresh(kProfitTab);
        });
}

void EXSwapAllTransactionsVC::endRefresh(int tab) {
    auto& table = *listViews.at(static_cast<std::size_t>(tab))->contentTableView();
    if (auto header = refresh::header(table)) header->endRefreshing();
    if (auto footer = refresh::footer(table); footer && footer->isRefreshing()) footer->endRefreshing();
}

void EXSwapAllTransactionsVC::resetFooter() {
    for (const auto& list : listViews)
        if (auto footer = refresh::footer(*list->contentTableView())) footer->resetNoMoreData();
}

void EXSwapAllTransactionsVC::updateCancelAllButton() {
    cancelAllButton()->setHidden(
        !(segmentViewSelectedIndex == kCurrentTab && !currentTransactionView()->tableViewRowDatas.empty()));
}

void EXSwapAllTransactionsVC::setCategoryBtnTitle() {
    const auto contract = itemModel ? itemModel->ex_contractInfo() : std::nullopt;
    auto& bar = *cateGoryView();
    bar.coinBtn->titleLabel->setText(contract ? contract->showName() : std::string());
    bar.entrustmentBtn->titleLabel->setText(
        ex_localized(transactionPriceType == EXSwapTransactionPriceType::limit ? "cp_extra_text20" : "cp_order_text3"));
    bar.allBtn->titleLabel->setText(segmentViewSelectedIndex == kProfitTab ? ex_localized(sideTitleKey(currentType))
                                                                           : transactionWay.display());
    bar.relayouBtns();
}

void EXSwapAllTransactionsVC::showActionSheet(const std::vector<std::string>& titles, int selected,
                                              std::function<void(int)> chosen) {
    auto sheet = EXSActionSheetView::create();
    sheet->actionIdxCallback = std::move(chosen);
    sheet->configButtonTitles(std::nullopt, titles, selected);
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapAllTransactionsVC::entrustmentBtnClick() {
    const std::array<EXSwapTransactionPriceType, 2> kinds{EXSwapTransactionPriceType::limit,
                                                          EXSwapTransactionPriceType::plan};
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    showActionSheet({ex_localized("cp_extra_text20"), ex_localized("cp_order_text3")},
                    transactionPriceType == EXSwapTransactionPriceType::plan ? 1 : 0, [weak, kinds](int index) {
                        auto self = weak.lock();
                        if (!self || index < 0 || index > 1) return;
                        self->transactionPriceType = kinds[static_cast<std::size_t>(index)];
                        self->currentTransactionView()->transactionPriceType = self->transactionPriceType;
                        self->historyTransactionView()->transactionPriceType = self->transactionPriceType;
                        self->transactionWay = EXSwapMarketOrderType{OrderKind::allTypes};
                        self->setCategoryBtnTitle();
                        self->restartReuqest();
                    });
}

void EXSwapAllTransactionsVC::allBtnClick() {
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    if (segmentViewSelectedIndex == kProfitTab) {
        std::vector<std::string> titles;
        int selected = 0;
        for (std::size_t k = 0; k < kSides.size(); ++k) {
            titles.push_back(ex_localized(sideTitleKey(kSides[k])));
            if (kSides[k] == currentType) selected = static_cast<int>(k);
        }
        showActionSheet(titles, selected, [weak](int index) {
            auto self = weak.lock();
            if (!self || index < 0 || index >= static_cast<int>(kSides.size())) return;
            self->currentType = kSides[static_cast<std::size_t>(index)];
            self->setCategoryBtnTitle();
            self->restartReuqest();
        });
        return;
    }
    const auto options = orderTypeOptions();
    std::vector<std::string> titles;
    int selected = 0;
    for (std::size_t k = 0; k < options.size(); ++k) {
        titles.push_back(options[k].display());
        if (options[k].display() == transactionWay.display() && selected == 0) selected = static_cast<int>(k);
    }
    showActionSheet(titles, selected, [weak, options](int index) {
        auto self = weak.lock();
        if (!self || index < 0 || index >= static_cast<int>(options.size())) return;
        self->transactionWay = options[static_cast<std::size_t>(index)];
        self->setCategoryBtnTitle();
        self->restartReuqest();
    });
}

void EXSwapAllTransactionsVC::coinBtnClick() {
    std::vector<EXSFiterGroup> groups;
    std::size_t selectedGroup = 0;
    auto& info = EXSwapPublicInfo::shared();
    for (const auto area : EXSwapPublicInfo::getSortAreaArray()) {
        EXSFiterGroup group;
        group.name = introduce(area);
        for (auto item : info.getSortTickers(area).value_or(std::vector<EXSwapItemModel>{})) {
            item.selected = itemModel && item.instrument_id == itemModel->instrument_id;
            if (item.selected && selectedGroup == 0) selectedGroup = groups.size();
            group.originData.push_back(std::make_shared<EXSwapItemModel>(item));
        }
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
            if (!self || event.kind != MarketEventType::Kind::selectFinsh || !event.item) return;
            self->itemModel = event.item;
            if (event.item->instrument_id > 0) self->lastItemModel = event.item;
            self->setCategoryBtnTitle();
            self->restartReuqest();
        })
        .disposed(bag_);
    EXAlert::showSheet(sheet, true, true, false);
}

Keelbase::MoneyAction& EXSwapAllTransactionsVC::cancelAction() {
    if (!cancel_) {
        std::weak_ptr<EXSwapAllTransactionsVC> weak =
            std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
        cancel_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of("contract-order"),
            [weak](Keelbase::MoneyAction::Answered answered) {
                auto self = weak.lock();
                if (!self) return answered(false);
                self->requestTransactionData(kCurrentTab, self->pagers_.at(kCurrentTab).refresh(), std::move(answered));
            },
            [](const std::string& text) { EXAlert::showFail(text); });
    }
    return *cancel_;
}

void EXSwapAllTransactionsVC::cancelTransaction(const EXContractOrderModel& order) {
    // One order is cancelled only by its id.
    if (order.oid == 0) return;
    // Held with any other screen's cancel of the same order.
    cancelAction().setConcern(Keelbase::MoneyConcern::of("contract-order", std::to_string(order.oid)));
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    EXContractNetwork::cancelOrder(
        cancelAction(), order.instrument_id, order.oid, transactionPriceType == EXSwapTransactionPriceType::plan,
        [weak] {
            EXAlert::showSuccess(ex_localized("cp_content_text3"));
            if (auto self = weak.lock()) self->restartReuqest();
        },
        [](const std::optional<EXSError>&) { EXAlert::showFail(ex_localized("cp_content_text4")); });
}

void EXSwapAllTransactionsVC::clickCancelAllButton() {
    if (currentTransactionView()->tableViewRowDatas.empty()) return;
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    std::weak_ptr<EXSwapAllTransactionsVC> weak =
        std::dynamic_pointer_cast<EXSwapAllTransactionsVC>(shared_from_this());
    alert->configAlert(
        nullptr, ex_localized("cp_overview_text58"), "", false, texts.cancelTitle, texts.confirmTitle,
        texts.alertOnlyBtnTitle, Keelbase::BtnStyle::cancel, Keelbase::BtnStyle::sure,
        Keelbase::BottomBtnLayoutStyle::horizontal, false, [weak](Keelbase::BottomBtnType button) {
            EXAlert::dismiss();
            auto self = weak.lock();
            if (!self || button != Keelbase::BottomBtnType::sure) return;
            // Every open order of the contract: held with an order placed on it.
            self->cancelAction().setConcern(
                Keelbase::MoneyConcern::of("contract-orders", std::to_string(self->contractId())));
            EXContractNetwork::cancelAllOrders(
                self->cancelAction(), self->contractId(),
                self->transactionPriceType == EXSwapTransactionPriceType::plan,
                [weak] {
                    EXAlert::showSuccess(ex_localized("cp_content_text3"));
                    if (auto screen = weak.lock()) screen->restartReuqest();
                },
                [](const std::optional<EXSError>&) { EXAlert::showFail(ex_localized("cp_content_text4")); });
        });
    EXAlert::showAlert(alert, kAllOrdersAlertOffset, false);
}

void EXSwapAllTransactionsVC::openDetail(const EXContractOrderModel& order) {
    auto detail = EXSwapDetailTransactionVC::create();
    detail->itemMdoel = itemModel;
    detail->orderModel = order;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

}  // namespace Swap
