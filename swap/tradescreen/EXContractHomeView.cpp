/*
 * Puts the contract trading page together from parts built on first use, and keeps the page's
 * titles, balances and refresh state in step with the view model. setupView mounts the paging view
 * and its pull header, then reloadPagingLayout ties the title bar to the list container and loads
 * both on a later turn of the main queue. After that, data comes in through the wsEventSubject
 * subscription, which renumbers titles or redraws balances. Height changes come from the page
 * header and end in reloadHeaderWith. Scroll reports only move the view model's isScrolling flag.
 * The view model can be null, so the methods check it before use.
 */
#include "swap/tradescreen/EXContractHomeView.hpp"

#include <cmath>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/net/WebSocket.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

// Given to the title bar as its frame height; heightForPinSectionHeaderInPagingView reads it back
// from that frame, so this is the one place to change it.
constexpr platform::CGFloat kPinnedTitleHeight = 46;

// The order is a contract with the rest of the code: index 0 is positions, 1 current orders and 2
// plan orders, both in updateTitleNumber and in initListAtIndex.
std::vector<std::string> homeListTitles() {
    return {EXLanguageTools::getString("cp_order_text1"), EXLanguageTools::getString("cp_order_text2"),
            EXLanguageTools::getString("cp_order_text3")};
}

}  // namespace

// The accessors and setupView call shared_from_this, which needs an owning shared_ptr, so the view
// must not be put on the stack or used from its own constructor.
std::shared_ptr<EXContractHomeView> EXContractHomeView::create(const std::shared_ptr<EXViewModel>& viewModel) {
    return EXSwapView::create<EXContractHomeView>(viewModel);
}

// The cast leaves viewModel null for a model of another type. newTitles copies titles, which works
// because titles is declared first in the class and so is initialised first. The texts are read
// once here, so a later language change does not reach them.
EXContractHomeView::EXContractHomeView(const std::shared_ptr<EXViewModel>& model)
    : EXSwapView(platform::CGRect{}),
      viewModel(std::dynamic_pointer_cast<EXContractHomeViewModel>(model)),
      titles(homeListTitles()),
      newTitles(titles) {}

EXContractHomeView::~EXContractHomeView() = default;

// The first call builds the view with this object as its delegate, so the delegate methods below
// answer for its header, pinned bar and lists.
const std::shared_ptr<EXPagingView>& EXContractHomeView::pagingView() {
    if (!pagingView_) {
        auto self = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
        pagingView_ = EXPagingView::create(std::static_pointer_cast<segmentedtitle::PagingViewDelegate>(self),
                                           segmentedtitle::ListContainerType::scrollView);
        pagingView_->setBackgroundColor(platform::UIColor::clearColor());
        pagingView_->mainTableView()->setBackgroundColor(platform::UIColor::clearColor());
        // Makes shouldRecognizeSimultaneouslyWith decide which other gestures may run along with
        // the table's own pan.
        pagingView_->mainTableView()->panGestureRecognizer()->delegate =
            std::static_pointer_cast<platform::UIGestureRecognizerDelegate>(self);
    }
    return pagingView_;
}

const std::shared_ptr<EXContractHomeHeaderView>& EXContractHomeView::pagingHeader() {
    if (!pagingHeader_) {
        pagingHeader_ = EXContractHomeHeaderView::create(viewModel);
        // Starts at the height with the K-line folded plus 434, the same number as the header's
        // initial depthPriceViewCurrentH: 16 book rows × 20 + 114. Later heights arrive through
        // headHightChangeBlock.
        pagingHeader_->setFrame({0, 0, EXSCREEN_WIDTH(),
                                 static_cast<platform::CGFloat>(EXContractHomeHeaderView::getHeaderHeight(false) + 434)});
        // This view owns the header, and the header owns the callback; a strong capture would keep
        // both alive for good.
        std::weak_ptr<EXContractHomeView> weak = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
        pagingHeader_->headHightChangeBlock = [weak](int height) {
            if (auto self = weak.lock()) self->reloadHeaderWith(height);
        };
    }
    return pagingHeader_;
}

// Starts with the plain captions; reloadPagingLayout and updateTitleNumber later replace them with
// newTitles, which may carry counts.
const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXContractHomeView::dataSource() {
    if (!dataSource_) {
        dataSource_ = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
        dataSource_->titles = titles;
        dataSource_->titleNormalColor = Keelbase::UIColorEx().named("bText2");
        dataSource_->titleSelectedColor = Keelbase::ThemeLabel::colorLite();
        dataSource_->titleNormalFont = Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::bold);
        dataSource_->titleSelectedFont = Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::bold);
        dataSource_->isItemSpacingAverageEnabled = false;
        dataSource_->itemSpacing = 10;
        dataSource_->itemWidthIncrement = 10;
    }
    return dataSource_;
}

// The data source is attached while the bar is built, but the list container and the delegate are
// added only in reloadPagingLayout.
const std::shared_ptr<EXContractNewSectionHeaderView>& EXContractHomeView::secionHeader() {
    if (!secionHeader_) {
        secionHeader_ = EXContractNewSectionHeaderView::create({0, 0, EXSCREEN_WIDTH(), kPinnedTitleHeight});
        secionHeader_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
        secionHeader_->segmentedView()->setDataSource(dataSource());
    }
    return secionHeader_;
}

// `kind` is the integer value of an EXSwapTransactionPriceType, not the index of a page; the two
// must not be mixed up.
std::shared_ptr<EXContactHomeOrderListView> EXContractHomeView::makeList(int kind) {
    auto list = EXContactHomeOrderListView::create(viewModel);
    list->transactionPriceType = static_cast<EXSwapTransactionPriceType>(kind);
    return list;
}

const std::shared_ptr<EXContactHomeOrderListView>& EXContractHomeView::posionList() {
    if (!posionList_) {
        posionList_ = makeList(static_cast<int>(EXSwapTransactionPriceType::position));
        std::weak_ptr<EXContractHomeView> weak = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
        // A position closed from this list reloads the user's settings without callbacks, then
        // redraws the balances at once from what the view model holds at that moment. The
        // closePositionSuccess event leads to the same redraw.
        posionList_->closePositionSuccess = [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->viewModel) self->viewModel->updateUserConfig(nullptr, nullptr, true);
            self->updateAsset();
        };
    }
    return posionList_;
}

const std::shared_ptr<EXContactHomeOrderListView>& EXContractHomeView::currentEntrustList() {
    if (!currentEntrustList_) currentEntrustList_ = makeList(static_cast<int>(EXSwapTransactionPriceType::limit));
    return currentEntrustList_;
}

const std::shared_ptr<EXContactHomeOrderListView>& EXContractHomeView::planEntrustList() {
    if (!planEntrustList_) planEntrustList_ = makeList(static_cast<int>(EXSwapTransactionPriceType::plan));
    return planEntrustList_;
}

void EXContractHomeView::setupView() {
    auto self = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
    // The paging view has to be in the hierarchy before its edges can be tied to this view.
    addSubview(pagingView());
    constraints::of(pagingView()).makeConstraints(
        [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
    std::weak_ptr<EXContractHomeView> weak = self;
    // The header is kept in refreshHeader_ so that endRefresh can stop it; the weak capture avoids
    // a cycle through that member.
    refreshHeader_ = refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto view = weak.lock()) view->pullToRefresh();
    });
    refresh::setHeader(*pagingView()->mainTableView(), refreshHeader_);
    reloadPagingLayout();
}

void EXContractHomeView::reloadPagingLayout() {
    const auto& bar = secionHeader()->segmentedView();
    // The bar and the pages share one list container, and both are set to index 0 below, so the
    // highlighted title and the visible list start out equal.
    bar->setListContainer(pagingView()->listContainerView());
    bar->defaultSelectedIndex = 0;
    pagingView()->listContainerView()->setDefaultSelectedIndex(0);
    bar->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(
        std::static_pointer_cast<EXContractHomeView>(shared_from_this()));
    dataSource()->titles = newTitles;
    std::weak_ptr<EXContractHomeView> weak = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
    // Runs after the current call has returned, so setupView is finished before anything is
    // reloaded. The view may be gone by then, hence the weak pointer.
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->secionHeader()->segmentedView()->reloadData();
        // Passing the header's own height changes no size; it installs the header if the table
        // does not have it yet, and otherwise returns early.
        self->reloadHeaderWith(self->pagingHeader()->frame().height());
        self->pagingView()->reloadData();
    });
}

// Skips the work only when this header is already installed and the height is exactly equal. An
// installed header 600 high asked for 600 is left alone, while one not yet installed goes on even
// at the same height.
void EXContractHomeView::reloadHeaderWith(platform::CGFloat height) {
    const auto& header = pagingHeader();
    const auto frame = header->frame();
    const auto& table = pagingView()->mainTableView();
    // Installing the header again lays its whole tree out anew: only a new height needs it.
    if (table->tableHeaderView() == header && frame.height() == height) return;
    // The frame is set before the header is handed over, so the table receives it at its new
    // height.
    header->setFrame({frame.minX(), frame.minY(), frame.width(), height});
    table->setTableHeaderView(header);
}

// The subscription goes into disposeBag_ and ends with this view. Without a view model nothing is
// subscribed, and the titles keep their plain captions.
void EXContractHomeView::bindViewModel() {
    if (!viewModel) return;
    std::weak_ptr<EXContractHomeView> weak = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXContractEvent& event) {
            auto self = weak.lock();
            if (!self) return;
            using Kind = EXContractEvent::Kind;
            switch (event.kind) {
                case Kind::positionData:
                    self->updateTitleNumber(0);
                    // Stays true until the next logSuccess event clears it, so it tells whether
                    // positions have arrived since that login.
                    self->refreshedAsset = true;
                    break;
                case Kind::currentEntrustmentData:
                    self->updateTitleNumber(1);
                    break;
                case Kind::planEntrustmentData:
                    self->updateTitleNumber(2);
                    break;
                case Kind::logSuccess:
                    self->refreshedAsset = false;
                    break;
                case Kind::closePositionSuccess:
                    self->updateAsset();
                    break;
                default:
                    break;
            }
        })
        .disposed(disposeBag_);
}

// Builds the title from the untouched caption in `titles`, not from newTitles, so counts never
// pile up. Logged in with three positions, the caption gets " (3)", with none " (0)"; logged out,
// it stays bare. An index outside the three lists is ignored.
void EXContractHomeView::updateTitleNumber(int index) {
    if (index < 0 || index >= static_cast<int>(titles.size())) return;
    std::size_t count = 0;
    if (viewModel) {
        count = index == 0   ? viewModel->positionDatas.size()
                : index == 1 ? viewModel->currentEntrustmentData.size()
                             : viewModel->planEntrustmentData.size();
    }
    std::string title = titles[static_cast<std::size_t>(index)];
    if (EXSwapPlatformSDK::shared().isLoggedIn()) title += " (" + std::to_string(count) + ")";
    // The same count again leaves the bar as it is.
    if (newTitles[static_cast<std::size_t>(index)] == title && dataSource()->titles == newTitles) return;
    newTitles[static_cast<std::size_t>(index)] = title;
    dataSource()->titles = newTitles;
    // The items only: the lists keep their pages.
    const auto& bar = secionHeader()->segmentedView();
    // The data source has just taken the whole of newTitles, so all its items are reloaded and not
    // only the one at `index`.
    for (int i = 0; i < static_cast<int>(newTitles.size()); ++i) bar->reloadItem(i);
    bar->setNeedsLayout();
}

namespace {

// Without a model or a contract on show the text is empty. With a contract but no account entry,
// it is kNoValue when the account could not be read and "0" otherwise, so a failed read does not
// pass for an empty balance. The coin is not added here.
std::string homeAssetText(const EXContractHomeViewModel* model, bool total) {
    if (!model) return {};
    const auto& item = model->currentItemModel();
    if (!item) return {};
    const auto entry = model->asset();
    if (!entry) return SLUserConfig::accountUnreadable() ? std::string(kNoValue) : std::string("0");
    const std::string& raw = total ? entry->totalAmount : entry->canUseAmount;
    // The precision is worked out from the raw amount and the contract's id, so the same balance
    // can show different decimals on another contract.
    return Keelbase::amountOrNoValue(raw, Keelbase::AmountSign::nonNegative,
                                     toValuePrecision(raw, item->instrument_id, true));
}

}  // namespace

std::string EXContractHomeView::availableAssetText() const {
    return homeAssetText(viewModel.get(), false);
}

std::string EXContractHomeView::totalAssetText() const {
    return homeAssetText(viewModel.get(), true);
}

// Writes the balances in two places: the order form's line gets the available amount joined with
// the margin coin, the header's card gets the bare figures.
void EXContractHomeView::updateAsset() {
    const auto& header = pagingHeader();
    const std::string available = availableAssetText();
    // Stays empty when there is no contract on show or its public record is not found.
    std::string coin;
    if (viewModel && viewModel->currentItemModel()) {
        if (const auto* contract = EXSwapPublicInfo::shared().contract(viewModel->currentItemModel()->instrument_id))
            coin = contract->margin_coin;
    }
    const auto& form = header->makeOrderView();
    // Both the view and its label are optional here; if either is missing, the card below is still
    // updated.
    if (form->avilabelView && form->avilabelView->availableAssetLabel)
        form->avilabelView->availableAssetLabel->setText(viewModel ? Keelbase::joinedText(available, coin)
                                                                   : std::string());
    // The figures go over their captions, which stay.
    header->availableAssetView()->setTopText(available);
    header->totalAssetView()->setTopText(totalAssetText());
    // Comes last, after the new balances have been put on show.
    form->reloadMakeOrderData();
}

void EXContractHomeView::endRefresh() {
    if (refreshHeader_) refreshHeader_->endRefreshing();
}

// Does two things side by side: renews the contract data by one of two paths, and reloads the
// user's settings in both cases. One pull can therefore reach endRefresh and resetData more than
// once, first through `finished` and again through `stop`.
void EXContractHomeView::pullToRefresh() {
    if (!viewModel) return;
    std::weak_ptr<EXContractHomeView> weak = std::static_pointer_cast<EXContractHomeView>(shared_from_this());
    auto finished = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->endRefresh();
        if (self->viewModel) {
            self->viewModel->resetData();
            self->viewModel->getFirstItemModel();
        }
    };
    // With a contract already on show, the market socket is reconnected only if it is missing or
    // down, and `finished` runs straight away without waiting for the connection.
    if (viewModel->currentItemModel()) {
        auto socket = EXSwapSocketManager::shared();
        if (!socket->webSocket() || !socket->webSocket()->isConnected()) {
            socket->connectToMarketHost();
            viewModel->reStartWs();
        }
        finished();
    } else {
        // Without a contract, the public info is asked for first. `finished` then also picks the
        // first contract, while the other callback only stops the spinner and resets the data.
        viewModel->queryPubinfo(true, finished, [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->endRefresh();
            if (self->viewModel) self->viewModel->resetData();
        });
    }
    auto stop = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->endRefresh();
        if (self->viewModel) self->viewModel->resetData();
    };
    // The same closure serves both callbacks, so the spinner stops whichever way the settings
    // request ends.
    viewModel->updateUserConfig(stop, stop, true);
}

std::shared_ptr<platform::UIView> EXContractHomeView::tableHeaderViewInPagingView(segmentedtitle::PagingView&) {
    return pagingHeader();
}

platform::CGFloat EXContractHomeView::tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) {
    // Rounded down to a whole point: a header 601.5 high counts as 601. The check for the end of
    // scrolling uses this value too, so both agree on where the header ends.
    return std::floor(pagingHeader()->frame().height());
}

std::shared_ptr<platform::UIView> EXContractHomeView::viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return secionHeader();
}

platform::CGFloat EXContractHomeView::heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return secionHeader()->frame().height();
}

int EXContractHomeView::numberOfListsInPagingView(segmentedtitle::PagingView&) {
    // Taken from the title data source, so the number of pages follows the number of titles.
    return dataSource()->numberOfItems();
}

std::shared_ptr<segmentedtitle::ListContainerList> EXContractHomeView::initListAtIndex(segmentedtitle::PagingView&,
                                                                                       int index) {
    switch (index) {
        case 0:
            return posionList();
        case 1:
            return currentEntrustList();
        case 2:
            return planEntrustList();
        default:
            // An index past the three lists gets a fresh list without a view model, so the paging
            // view is never handed null. The three real lists are kept in members and returned
            // again on later calls.
            return EXContactHomeOrderListView::create(nullptr);
    }
}

void EXContractHomeView::mainTableViewWillBeginDragging(segmentedtitle::PagingView&) {
    if (viewModel) viewModel->isScrolling = true;
}

void EXContractHomeView::mainTableViewDidScroll(segmentedtitle::PagingView&) {
    // Set on each scroll report, so the flag also stays on while the table coasts after the finger
    // has lifted.
    if (viewModel) viewModel->isScrolling = true;
}

// Live updates stay paused while the header is scrolled out of sight.
void EXContractHomeView::scrollSettled() {
    if (!viewModel) return;
    // With a header height of 600, resting at offset 600 or more keeps the flag set, and resting
    // at 599 clears it because a strip of the header still shows.
    viewModel->isScrolling =
        pagingView()->mainTableView()->contentOffset().y >= tableHeaderViewHeightInPagingView(*pagingView());
}

// Ignores whether the table will go on coasting: further scroll reports set the flag again, and
// the end of deceleration settles it.
void EXContractHomeView::mainTableViewDidEndDragging(segmentedtitle::PagingView&, bool) {
    scrollSettled();
}

void EXContractHomeView::mainTableViewDidEndDecelerating(segmentedtitle::PagingView&) {
    scrollSettled();
}

void EXContractHomeView::mainTableViewDidEndScrollingAnimation(segmentedtitle::PagingView&) {
    // Cleared without looking at the offset, unlike at the end of a drag or of deceleration.
    if (viewModel) viewModel->isScrolling = false;
}

// Both selection reports of the title bar end here. A logged-in user gets nothing from this
// method.
void EXContractHomeView::titleTapped() {
    if (EXSwapPlatformSDK::shared().isLoggedIn()) return;
    EXSwapPlatformSDK::shared().loginCallBack();
}

void EXContractHomeView::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int) {
    titleTapped();
}

void EXContractHomeView::didClickSelectedItemAt(segmentedtitle::SegmentedTitleView&, int) {
    titleTapped();
}

bool EXContractHomeView::shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer& recognizer,
                                                           platform::UIGestureRecognizer& other) {
    // Reads the member and not the accessor, so a gesture question does not build the title bar.
    // Excluding the bar's collection view keeps a swipe along the titles from moving the main
    // table as well.
    if (secionHeader_ && other.view() == secionHeader_->segmentedView()->collectionView()) return false;
    // Both must be pans: a pan with another pan gives true, a pan with a tap gives false. This
    // lets one drag move the outer table and an inner list together.
    return dynamic_cast<platform::UIPanGestureRecognizer*>(&recognizer) &&
           dynamic_cast<platform::UIPanGestureRecognizer*>(&other);
}

}  // namespace Swap
