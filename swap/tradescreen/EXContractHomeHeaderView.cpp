#include "swap/tradescreen/EXContractHomeHeaderView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

namespace homeheader {

using constraints::ConstraintMaker;
using constraints::of;

constexpr int kHdrKlineOpen = 205;
constexpr int kHdrKlineFolded = 40;
constexpr int kHdrBarHeight = 46;
constexpr int kHdrBookGap = 9;
// The account figures refresh this long after a placed order, once the
// server has booked it.
constexpr double kHdrAssetFollowDelay = 0.5;

std::string hdrText(const char* key) {
    return EXLanguageTools::getString(key);
}

std::shared_ptr<SLSwapVerDetailView> hdrFigureView(const char* captionKey, platform::NSTextAlignment alignment) {
    auto view = SLSwapVerDetailView::create();
    view->setContentAlignment(alignment);
    view->topLabel()->setText("--");
    view->topLabel()->setTextColor(Keelbase::UIColorEx().named("bText1"));
    view->topLabel()->setFont(Keelbase::ThemeFont::Semibold());
    view->bottomLabel()->setText(hdrText(captionKey));
    view->bottomLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    view->bottomLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    return view;
}

}  // namespace homeheader

using namespace homeheader;
using constraints::ConstraintMaker;
using constraints::of;

std::shared_ptr<EXContractHomeHeaderView> EXContractHomeHeaderView::create(
    std::shared_ptr<EXContractHomeViewModel> viewModel) {
    auto view = EXSwapView::create<EXContractHomeHeaderView>(std::move(viewModel));
    view->setFrame({0, 0, Keelbase::Device_W(), static_cast<platform::CGFloat>(getHeaderHeight(false) + 434)});
    return view;
}

EXContractHomeHeaderView::EXContractHomeHeaderView(std::shared_ptr<EXContractHomeViewModel> model)
    : EXSwapView(platform::CGRect{}), viewModel(std::move(model)) {}

EXContractHomeHeaderView::~EXContractHomeHeaderView() = default;

std::shared_ptr<EXContractHomeHeaderView> EXContractHomeHeaderView::self() {
    return std::static_pointer_cast<EXContractHomeHeaderView>(shared_from_this());
}

// --- sub-views ---

const std::shared_ptr<EXKlineFolderView>& EXContractHomeHeaderView::smallklineView() {
    if (!smallklineView_) {
        smallklineView_ = EXKlineFolderView::create(viewModel);
        smallklineView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
        smallklineView_->rightArrow->setImage(svg_themeImageNamed("public_icon_arrow_superior"),
                                              platform::UIControlStateNormal);
        smallklineView_->setHidden(true);
        std::weak_ptr<EXContractHomeHeaderView> weak = self();
        smallklineView_->heightChangeBlock = [weak](bool open) {
            if (auto header = weak.lock()) header->smallKlineFolded(open);
        };
    }
    return smallklineView_;
}

const std::shared_ptr<SLSwapVerDetailView>& EXContractHomeHeaderView::totalAssetView() {
    if (!totalAssetView_) totalAssetView_ = hdrFigureView("cp_calculator_text45", platform::NSTextAlignment::left);
    return totalAssetView_;
}

const std::shared_ptr<SLSwapVerDetailView>& EXContractHomeHeaderView::availableAssetView() {
    if (!availableAssetView_)
        availableAssetView_ = hdrFigureView("cp_calculator_text43", platform::NSTextAlignment::center);
    return availableAssetView_;
}

const std::shared_ptr<SLSwapVerDetailView>& EXContractHomeHeaderView::unrealisedView() {
    if (!unrealisedView_) unrealisedView_ = hdrFigureView("cl_roi_6", platform::NSTextAlignment::right);
    return unrealisedView_;
}

const std::shared_ptr<platform::UIView>& EXContractHomeHeaderView::assetView() {
    if (!assetView_) {
        assetView_ = platform::UIView::create();
        assetView_->setBackgroundColor(Keelbase::UIColorEx().named("bCard"));
        assetView_->layer()->setCornerRadius(8);
        assetView_->setHidden(true);
    }
    return assetView_;
}

const std::shared_ptr<EXContractMakeOrderView>& EXContractHomeHeaderView::makeOrderView() {
    if (makeOrderView_) return makeOrderView_;
    makeOrderView_ = EXContractMakeOrderView::create();
    makeOrderView_->contractVm = viewModel ? viewModel : EXContractHomeViewModel::create();
    std::weak_ptr<EXContractHomeHeaderView> weak = self();
    makeOrderView_->clickTradeBlock = [weak](const EXContractOrderModel& order) {
        if (auto header = weak.lock()) header->submitOrder(order, std::nullopt, 1);
    };
    makeOrderView_->updateTransactionShowTypeBlock = [weak](EXSwapTransationViewShowType side) {
        auto header = weak.lock();
        if (!header) return;
        header->transactionShowType = side;
        header->updatePriceViewDataCount();
        const auto& form = header->makeOrderView();
        form->_transactionShowType = side;
        form->reloadTransationTypeView();
        form->reloadMakeOrderData();
    };
    makeOrderView_->updateDepthMaxCountBlock = [weak] {
        auto header = weak.lock();
        if (!header) return;
        header->updatePriceViewDataCount();
        const auto& middle = header->marketPriceView()->middleCell;
        std::string last = middle && middle->priceLabel ? middle->priceLabel->text() : std::string();
        // Before the first ticker the label shows its no-value mark, which is no price.
        if (last == kNoValue) last.clear();
        header->makeOrderView()->updateLastPrice(last);
    };
    return makeOrderView_;
}

const std::shared_ptr<EXSwapMarketPriceView>& EXContractHomeHeaderView::marketPriceView() {
    if (marketPriceView_) return marketPriceView_;
    marketPriceView_ = EXSwapMarketPriceView::create();
    marketPriceView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    std::weak_ptr<EXContractHomeHeaderView> weak = self();
    marketPriceView_->clickRightBlock = [weak](const EXOrderBookModel& row) {
        auto header = weak.lock();
        if (header && header->clickTakeOrderBlock) header->clickTakeOrderBlock(row);
    };
    marketPriceView_->clickDepthBtnBlock = [weak](int step) {
        auto header = weak.lock();
        if (header && header->clickDepthBtnBlock) header->clickDepthBtnBlock(step);
    };
    return marketPriceView_;
}

const std::shared_ptr<platform::UIView>& EXContractHomeHeaderView::bottomView() {
    if (!bottomView_) {
        bottomView_ = platform::UIView::create();
        bottomView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    }
    return bottomView_;
}

const std::shared_ptr<EXSwapHeaderView>& EXContractHomeHeaderView::headerView() {
    if (!headerView_) {
        headerView_ = EXSwapHeaderView::create();
        headerView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    }
    return headerView_;
}

// --- layout ---

void EXContractHomeHeaderView::setupView() {
    const auto bg = Keelbase::UIColorEx().named("bBg1");
    setBackgroundColor(bg);
    container->setBackgroundColor(bg);
    auto me = self();
    addSubview(smallklineView());
    addSubview(assetView());
    addSubview(container);
    assetView()->addSubview(totalAssetView());
    assetView()->addSubview(availableAssetView());
    assetView()->addSubview(unrealisedView());
    container->addSubview(headerView());
    container->addSubview(makeOrderView());
    container->addSubview(marketPriceView());
    container->addSubview(bottomView());

    of(smallklineView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalTo(me);
        klineHeight_ = make.height().equalTo(0).constraint();
    });
    of(totalAssetView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(assetView()).offset(12);
        make.centerY().equalTo(assetView());
        make.height().equalTo(40);
    });
    of(availableAssetView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(totalAssetView()).right());
        make.centerY().equalTo(assetView());
        make.height().equalTo(40);
        make.width().equalTo(totalAssetView());
    });
    of(unrealisedView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(availableAssetView()).right());
        make.right().equalTo(assetView()).offset(-12);
        make.centerY().equalTo(assetView());
        make.height().equalTo(40);
        make.width().equalTo(totalAssetView());
    });
    layoutTradingArea();
    of(headerView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalTo(container);
        make.height().equalTo(kHdrBarHeight);
    });
    of(makeOrderView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(container);
        make.top().equalTo(of(headerView()).bottom());
        make.bottom().equalTo(of(marketPriceView()).bottom());
        make.width().equalTo(exs_proportion_width());
    });
    of(marketPriceView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(headerView()).bottom());
        make.right().equalTo(container).offset(-kHdrBookGap);
        make.width().equalTo(Keelbase::Device_W() - exs_proportion_width() - kHdrBookGap);
    });
    of(bottomView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(marketPriceView()).bottom());
        make.left().right().bottom().equalTo(container);
        make.height().equalTo(20);
    });
    upateSmallKline();
}

void EXContractHomeHeaderView::layoutTradingArea() {
    auto me = self();
    // Until the card shows, the trading area sits right under the K-line.
    constraints::remakeConstraints(container, [&](ConstraintMaker& make) {
        make.top().equalTo(assetPlaced_ ? of(assetView()).bottom() : of(smallklineView()).bottom());
        make.left().right().bottom().equalTo(me);
    });
}

void EXContractHomeHeaderView::updateAssetView() {
    auto me = self();
    assetView()->setHidden(false);
    constraints::remakeConstraints(assetView(), [&](ConstraintMaker& make) {
        make.top().equalTo(of(smallklineView()).bottom()).offset(10);
        make.left().right().equalTo(me).inset(15);
        make.height().equalTo(62);
    });
    assetPlaced_ = true;
    layoutTradingArea();
    setNeedsLayout();
}

void EXContractHomeHeaderView::upateSmallKline() {
    const bool shown = EXStoreData::getSmallKlineShowTop();
    smallklineView()->setHidden(!shown);
    const auto& folder = smallklineView();
    klineHeight_->updateOffset(shown ? (folder->open ? kHdrKlineOpen : kHdrKlineFolded) : 0);
    if (shown && folder->open) folder->dealKline(true);
    // Folded, the row still names the contract on show.
    if (shown && !folder->open) folder->upateEntity();
    setNeedsLayout();
}

void EXContractHomeHeaderView::smallKlineFolded(bool open) {
    smallklineView()->rightArrow->setUserInteractionEnabled(true);
    klineHeight_->updateOffset(open ? kHdrKlineOpen : kHdrKlineFolded);
    setNeedsLayout();
    if (headHightChangeBlock) headHightChangeBlock(getHeaderHeight(open) + depthPriceViewCurrentH);
}

int EXContractHomeHeaderView::getHeaderHeight(bool klineOpen) {
    if (!EXStoreData::getSmallKlineShowTop()) return 128;
    return klineOpen ? 333 : 168;
}

int EXContractHomeHeaderView::bookRowsPerSide() {
    const auto& form = makeOrderView();
    const bool plan = form->isPlanType();
    if (positionType_ == SLPositionMode::both && transactionShowType == EXSwapTransationViewShowType::showClose)
        return plan ? 8 : 7;
    int rows = plan ? 9 : (form->stopPLButton->isSelected() ? 9 : 8);
    if (positionType_ == SLPositionMode::single && form->onlySellBtn->isSelected()) --rows;
    return rows;
}

void EXContractHomeHeaderView::updatePriceViewDataCount() {
    const auto& book = marketPriceView();
    book->maximumDataCount = bookRowsPerSide() * 2;
    depthPriceViewCurrentH = EXSwapMarketPriceView::getViewHeight(book->maximumDataCount);
    reportHeight();
    book->updateMiddleTCRowData();
    book->updateDepthData(_itemModel ? std::optional<std::int64_t>(_itemModel->instrument_id) : std::nullopt);
}

void EXContractHomeHeaderView::reportHeight() {
    if (headHightChangeBlock) headHightChangeBlock(getHeaderHeight(smallklineView()->open) + depthPriceViewCurrentH);
}

// --- what the screen sets ---

void EXContractHomeHeaderView::setItemModel(const std::optional<EXSwapItemModel>& item) {
    const auto& form = makeOrderView();
    const bool other = !item || !_itemModel || item->instrument_id != _itemModel->instrument_id;
    if (other) {
        auto calculator = std::make_shared<EXSwapMarkOrderViewModel>();
        calculator->itemModel = item;
        form->setMakeOrderViewModel(std::move(calculator));
    } else if (const auto& calculator = form->makeOrderViewModel()) {
        calculator->itemModel = item;
    }
    _itemModel = item;
    marketPriceView()->setItemModel(item);
    if (other && smallklineView_ && !smallklineView_->isHidden()) smallklineView_->upateEntity();
}

void EXContractHomeHeaderView::setPositionType(SLPositionMode mode) {
    positionType_ = mode;
    const auto& form = makeOrderView();
    form->positionType = mode;
    const bool both = mode == SLPositionMode::both;
    form->onlySellBtn->setHidden(both);
    form->orderBuyBtn->setHidden(!both);
    form->orderSellBtn->setHidden(!both);
    form->reloadLayoutMargin();
    updatePriceViewDataCount();
    form->layoutOrderTypeBtn();
    form->updateOnlySellBtnLayout();
}

// --- orders ---

void EXContractHomeHeaderView::submitOrder(const EXContractOrderModel& order,
                                           const std::optional<std::string>& /*password*/, int isCheckLiq) {
    if (!viewModel) return;
    EXContractOrderModel sent = order;
    sent.isCheckLiq = isCheckLiq;
    std::weak_ptr<EXContractHomeHeaderView> weak = self();
    viewModel->submitOrder(
        EXContractOrderRequests::generateOrderBy(sent),
        [weak] {
            auto header = weak.lock();
            if (!header) return;
            EXAlert::showSuccess(hdrText("cp_extra_text109"));
            header->handleSubmitSuccess();
        },
        [weak, sent] {
            if (auto header = weak.lock()) header->baocangAlert(sent);
        });
}

void EXContractHomeHeaderView::handleSubmitSuccess() {
    makeOrderView()->resetTextField(false);
    if (!viewModel) return;
    viewModel->requestPositionData(true, false);
    const auto id = _itemModel ? std::optional<std::int64_t>(_itemModel->instrument_id) : std::nullopt;
    viewModel->requestCurrentTransactionData(id);
    viewModel->requestPlanTransactionData(id);
    std::weak_ptr<EXContractHomeViewModel> weakModel = viewModel;
    platform::DispatchQueue::main().asyncAfter(kHdrAssetFollowDelay, [weakModel] {
        if (auto model = weakModel.lock()) model->requestPositionData(false, true);
    });
}

std::string EXContractHomeHeaderView::baocangAlertSubject(const EXContractOrderModel& order) {
    const EXContractsModel* contract = EXSwapPublicInfo::shared().contract(order.instrument_id);
    std::string side;
    if (order.side == BTContractOrderWay::buy_OpenLong) side = hdrText("cp_order_text6");
    if (order.side == BTContractOrderWay::sell_OpenShort) side = hdrText("cp_order_text15");
    return " " + (contract ? contract->showName() : std::string()) + " " + side + " ";
}

void EXContractHomeHeaderView::baocangAlert(const EXContractOrderModel& order) {
    // The message may come from a downloaded language pack: it is filled,
    // never used as a format.
    const std::string message = EXLanguageTools::getFilledString("order_placement_text2", {baocangAlertSubject(order)});
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXContractHomeHeaderView> weak = self();
    alert->configAlert(svg_themeImageNamed("public_prompt"), hdrText("order_placement_text1"), message, true,
                       hdrText("order_placement_text5"), hdrText("cp_overview_text56"),
                       Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, Keelbase::BtnStyle::cancel,
                       Keelbase::BtnStyle::sure, Keelbase::BottomBtnLayoutStyle::horizontal, std::nullopt,
                       [weak, order](Keelbase::BottomBtnType tapped) {
                           EXAlert::dismiss();
                           // Only the user's tap places the order without the check.
                           if (tapped != Keelbase::BottomBtnType::cancel) return;
                           if (auto header = weak.lock()) header->submitOrder(order, std::nullopt, 0);
                       });
    EXAlert::showAlert(alert, 20, false);
}

}  // namespace Swap
