/*
 * Runs the contract trading page: it builds the bar, the order form with its book, the small
 * K-line and the rate dialog on first use and fills them from one view model, `vm`. Data arrives
 * as events on the view model's subject, hops to the main queue and is handed by `handleEvent` to
 * the method that writes the views concerned. Taps travel the other way, through the callbacks set
 * in `wirePage`. Appearing resumes or restarts the streams and timers, and disappearing stops
 * them, so those two steps have to stay matched. Views must be added to their parents before their
 * constraints are made.
 */
#include "swap/tradescreen/EXNewContractVc.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/info/EXSwapOpenSwapView.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/tradescreen/EXContractHomeView.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/trading/EXSwapRateAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

namespace {

using ScreenEventKind = EXContractEvent::Kind;

std::shared_ptr<platform::UIButton> screenImageButton(const char* image) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setImage(svg_themeImageNamed(image), platform::UIControlStateNormal);
    return button;
}

}  // namespace

// The screen has to live in a shared pointer: `viewDidLoad` registers its observers through
// `shared_from_this`, which throws for an object that no shared pointer owns.
std::shared_ptr<EXNewContractVc> EXNewContractVc::create() {
    return std::make_shared<EXNewContractVc>();
}

// The height is figured once, here, from the screen less both bars and 74 more points. A screen of
// 800 with a tab bar of 80 and a navigation bar of 90 gives 800 - 80 - 90 - 44 - 30 = 556. A later
// change of the screen's bounds does not reach it.
EXNewContractVc::EXNewContractVc()
    : vm(EXContractHomeViewModel::create()),
      height(platform::UIScreen::mainScreen().bounds().height() - EXTABBAR_HEIGHT() - EX_NAV_SCREEN_HEIGHT() - 44 -
             30) {}

EXNewContractVc::~EXNewContractVc() {
    // The page's stream subscriptions and timers go with the screen.
    if (vm) vm->stopWs();
}

// MARK: views built on first use

const std::shared_ptr<EXKlineFolderView>& EXNewContractVc::smallklineView() {
    // Built on the first call and kept, like the other views of this section. Code that uses the
    // underscored member directly relies on this having been called before.
    if (!smallklineView_) {
        smallklineView_ = EXKlineFolderView::create(vm);
        smallklineView_->rightArrow->setImage(svg_themeImageNamed("public_icon_arrow_superior"),
                                              platform::UIControlStateNormal);
        smallklineView_->isBottom = true;
        std::weak_ptr<EXNewContractVc> weak = weakSelf();
        // The folder is owned by this screen and keeps the callback, so the callback holds the
        // screen weakly. A strong pointer would close a circle and neither would be freed.
        smallklineView_->heightChangeBlock = [weak](bool open) {
            auto self = weak.lock();
            if (!self) return;
            // The arrow takes no taps while the height is being changed, so a second fold can't
            // start in the middle of the first. It is switched on again before the callback
            // returns.
            self->smallklineView_->rightArrow->setUserInteractionEnabled(false);
            self->setKlineHeight(open ? EXKlineFolderView::kOpenHeight : EXKlineFolderView::kFoldedHeight);
            self->smallklineView_->rightArrow->setUserInteractionEnabled(true);
        };
    }
    return smallklineView_;
}

const std::shared_ptr<platform::UIImageView>& EXNewContractVc::chooseBtn() {
    if (!chooseBtn_) {
        chooseBtn_ = platform::UIImageView::create(svg_themeImageNamed("public_icon_switchcurrency"));
        // Drawn at its own size in the middle of its 40-point square.
        chooseBtn_->setContentMode(platform::UIViewContentMode::center);
    }
    return chooseBtn_;
}

const std::shared_ptr<platform::UIButton>& EXNewContractVc::leftContainer() {
    // One button lies behind the icon, the title and the rate, so the three share a single tap
    // action and move together in the bar.
    if (!leftContainer_) {
        leftContainer_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        leftContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
        std::weak_ptr<EXNewContractVc> weak = weakSelf();
        leftContainer_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickChooseBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return leftContainer_;
}

const std::shared_ptr<platform::UILabel>& EXNewContractVc::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setFont(Keelbase::ThemeFont::H3Bold());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        // The dashes stand until `updateItemModel` writes the contract's name.
        titleLabel_->setText("--");
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UILabel>& EXNewContractVc::rateLabel() {
    if (!rateLabel_) {
        rateLabel_ = platform::UILabel::create();
        rateLabel_->setFont(Keelbase::ThemeFont::MinimumRegular());
        rateLabel_->setText("--");
        rateLabel_->setTextColor(Keelbase::ThemekLine::up());
        // `updateRateData` gives this label a tinted background. The clipping below is what cuts
        // that background to the rounded corners.
        rateLabel_->layer()->setCornerRadius(1);
        rateLabel_->setClipsToBounds(true);
        rateLabel_->setTextAlignment(platform::NSTextAlignment::center);
    }
    return rateLabel_;
}

const std::shared_ptr<platform::UIButton>& EXNewContractVc::detailBtn() {
    if (!detailBtn_) {
        detailBtn_ = screenImageButton("public_icon_details");
        std::weak_ptr<EXNewContractVc> weak = weakSelf();
        detailBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickDetailBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return detailBtn_;
}

const std::shared_ptr<platform::UIButton>& EXNewContractVc::chargeBtn() {
    if (!chargeBtn_) {
        chargeBtn_ = screenImageButton("public_icon_more");
        std::weak_ptr<EXNewContractVc> weak = weakSelf();
        chargeBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickMoreBtn(self->chargeBtn_);
            },
            platform::UIControlEventTouchUpInside);
    }
    return chargeBtn_;
}

const std::shared_ptr<platform::UIView>& EXNewContractVc::line() {
    if (!line_) {
        line_ = platform::UIView::create();
        line_->setBackgroundColor(Keelbase::UIColorEx().named("bSeperator"));
    }
    return line_;
}

const std::shared_ptr<platform::UIButton>& EXNewContractVc::rightBottomBtn() {
    if (!rightBottomBtn_) {
        rightBottomBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        rightBottomBtn_->setBackgroundImage(svg_themeImageNamed("contract_tothetop"), platform::UIControlStateNormal);
        std::weak_ptr<EXNewContractVc> weak = weakSelf();
        rightBottomBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                if (!self) return;
                // Scrolling to zero also puts the button away: the offset drops below the header's
                // height and the handler in `subscribeTableContentOffset` hides it.
                if (auto table = self->mainTableView()) table->setContentOffset({0, 0}, true);
            },
            platform::UIControlEventTouchUpInside);
    }
    return rightBottomBtn_;
}

const std::shared_ptr<EXSwapRateAlertView>& EXNewContractVc::rateAlertView() {
    if (!rateAlertView_) {
        rateAlertView_ = EXSwapRateAlertView::create();
        // Rates that came in before the dialog existed are waiting in `fundRates_`. Without this
        // line the dialog would open without them and stay so until the next market data event.
        if (fundRates_) writeFundRates(*rateAlertView_, *fundRates_);
    }
    return rateAlertView_;
}

void EXNewContractVc::writeFundRates(EXSwapRateAlertView& dialog, const FundRates& rates) {
    dialog.secondView->rightLabel()->setText(rates.current);
    dialog.thirdView->rightLabel()->setText(rates.next);
}

const std::shared_ptr<EXContractHomeView>& EXNewContractVc::newView() {
    if (!newView_) {
        // The member must be set before `wirePage` runs. The wiring asks for the header, the form
        // and the bar through accessors that call `newView` again, and with the member still null
        // each of those calls would build another page without end.
        newView_ = EXContractHomeView::create(vm);
        wirePage();
    }
    return newView_;
}

std::shared_ptr<EXContractHomeHeaderView> EXNewContractVc::swapTransactionView() {
    // This accessor and the ones below go through `newView`, so asking for any part of the page
    // builds and wires the whole page if it isn't there yet.
    return newView()->pagingHeader();
}

std::shared_ptr<EXSwapHeaderView> EXNewContractVc::headerView() {
    return swapTransactionView()->headerView();
}

std::shared_ptr<EXContractMakeOrderView> EXNewContractVc::makeOrderView() {
    return swapTransactionView()->makeOrderView();
}

std::shared_ptr<EXSwapMarketPriceView> EXNewContractVc::marketPriceView() {
    return swapTransactionView()->marketPriceView();
}

std::shared_ptr<platform::UIScrollView> EXNewContractVc::mainTableView() {
    return newView()->pagingView()->mainTableView();
}

// MARK: the bar and the content

void EXNewContractVc::setNavCustomV() {
    setNavtype(EXSNavType::nopopback);
    // The accessors are called here to create the views as well as to add them. `setNavUI` reads
    // the members directly and ties the views to one another, so it has to come last, when all of
    // them exist under the same bar.
    leftContainer()->addSubview(chooseBtn());
    leftContainer()->addSubview(titleLabel());
    leftContainer()->addSubview(rateLabel());
    const auto& bar = navCustomView();
    bar->backView()->addSubview(leftContainer());
    bar->backView()->addSubview(chargeBtn());
    bar->backView()->addSubview(detailBtn());
    bar->setBackgroundColor(Keelbase::ThemeView::newbg());
    setNavUI();
}

void EXNewContractVc::setNavUI() {
    const auto& back = navCustomView()->backView();
    constraints::makeConstraints(leftContainer_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(back).offset(5);
        make.centerY().equalTo(back);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(chooseBtn_, [&](constraints::ConstraintMaker& make) {
        make.left().top().equalTo(leftContainer_);
        make.width().height().equalTo(40);
    });
    constraints::makeConstraints(titleLabel_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(chooseBtn_).right());
        make.height().equalTo(25);
        make.centerY().equalTo(chooseBtn_);
    });
    constraints::makeConstraints(rateLabel_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel_).right()).offset(12);
        make.width().equalTo(30);
        make.height().equalTo(20);
        make.centerY().equalTo(titleLabel_);
        // This closes the chain from left to right and so gives the container its width, which is
        // set nowhere else. A title 80 points wide makes 40 + 80 + 12 + 30 = 162 points, and the
        // tap area grows with the contract's name.
        make.right().equalTo(leftContainer_);
    });
    constraints::makeConstraints(chargeBtn_, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(back).offset(-5);
        make.height().equalTo(40);
        make.width().equalTo(34);
        make.centerY().equalTo(leftContainer_);
    });
    constraints::makeConstraints(detailBtn_, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(constraints::of(chargeBtn_).left()).offset(-5);
        make.height().equalTo(40);
        make.width().equalTo(36);
        make.centerY().equalTo(chooseBtn_);
    });
}

void EXNewContractVc::setVcUI() {
    const auto& content = contentView();
    content->addSubview(newView());
    content->addSubview(line());
    content->addSubview(smallklineView());
    // The float starts with an empty rectangle, as its size and place come from the constraints
    // below. The button inside fills it, so showing or hiding the float does the same for the
    // button.
    rightBottomFloat_ = std::make_shared<Keelbase::FloatingOverList>(platform::CGRect{});
    rightBottomFloat_->addSubview(rightBottomBtn());
    content->addSubview(rightBottomFloat_);
    const bool bottom = EXStoreData::getSmallKlineShowBottom();
    smallklineView_->setHidden(!bottom);
    constraints::makeConstraints(line_, [&](constraints::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(newView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(line_).bottom());
        make.left().right().equalTo(content);
    });
    constraints::makeConstraints(smallklineView_, [&](constraints::ConstraintMaker& make) {
        // The page has no bottom constraint of its own. It is held between the line above and this
        // folder below, so it gets whatever height the folder leaves.
        make.top().equalTo(constraints::of(newView_).bottom());
        make.left().right().bottom().equalTo(content);
        // With the chart placed elsewhere the folder stays in the view tree at height 0 and the
        // page reaches the bottom. It isn't removed, so `updateSmallKline` can bring it back by
        // changing this one constraint.
        make.height().equalTo(bottom ? EXKlineFolderView::kFoldedHeight : 0);
    });
    constraints::makeConstraints(rightBottomFloat_, [&](constraints::ConstraintMaker& make) {
        make.width().height().equalTo(25);
        make.right().equalTo(content).offset(-15);
        // Lifted clear of the tab bar: with a tab bar of 80 points the button ends 95 points above
        // the content's bottom edge.
        make.bottom().equalTo(content).offset(-(EXTABBAR_HEIGHT() + 15));
    });
    constraints::makeConstraints(rightBottomBtn_,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(rightBottomFloat_); });
    // Hidden to begin with, since the list starts at its top. The scroll handler shows it later.
    rightBottomFloat_->setShownOverLists(false);
    updateLine();
}

void EXNewContractVc::setLineHeight(platform::CGFloat h) {
    // Before `setVcUI` has placed the line there is no height constraint to update, so an early
    // call does nothing.
    if (!line_ || !line_->superview()) return;
    constraints::updateConstraints(line_, [&](constraints::ConstraintMaker& make) { make.height().equalTo(h); });
}

void EXNewContractVc::setKlineHeight(platform::CGFloat h) {
    // A height asked for before the folder is placed is dropped. Nothing is lost by that, because
    // `updateSmallKline` works the height out again each time the page appears.
    if (!smallklineView_ || !smallklineView_->superview()) return;
    constraints::updateConstraints(smallklineView_,
                                   [&](constraints::ConstraintMaker& make) { make.height().equalTo(h); });
}

void EXNewContractVc::updateLine() {
    // The line is wanted when the small chart is not at the bottom and the stored chart flag is
    // on. In the other cases it is hidden and its height goes to 0, since a hidden view would
    // still take up its half point above the page.
    const bool shown = !EXStoreData::getSmallKlineShowBottom() && EXStoreData::storeBool("contract_chart_open");
    line()->setHidden(!shown);
    setLineHeight(shown ? 0.5 : 0);
}

void EXNewContractVc::updateSmallKline() {
    const bool bottom = EXStoreData::getSmallKlineShowBottom();
    updateLine();
    const auto& folder = smallklineView();
    folder->setHidden(!bottom);
    if (!bottom) {
        setKlineHeight(0);
        return;
    }
    // The height follows the folder's own state, so a chart left open comes back at 205 points and
    // a folded one at 40.
    setKlineHeight(folder->open ? EXKlineFolderView::kOpenHeight : EXKlineFolderView::kFoldedHeight);
    // `viewWillDisappear` stopped the K-line service, so an open chart has to subscribe again. A
    // folded one shows no records and is left alone.
    if (folder->open) folder->upateEntity();
}

void EXNewContractVc::subscribeTableContentOffset() {
    // The header's height as it is when the subscription is made.
    const platform::CGFloat header = swapTransactionView()->frame().height();
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    rx::contentOffset(mainTableView())
        .subscribe([weak, header](const platform::CGPoint& offset) {
            auto self = weak.lock();
            if (!self) return;
            // The float is touched when its state differs from the wanted one, not on every scroll
            // step. With a header of 600, going from 590 to 610 finds it hidden while it should
            // show, and switches it; going on to 620 changes nothing.
            if (self->rightBottomFloat_ && self->rightBottomFloat_->isHidden() != (offset.y < header))
                self->rightBottomFloat_->setShownOverLists(offset.y >= header);
            const auto& bar = self->newView()->secionHeader();
            if (offset.y >= header) {
                // From here on the header has scrolled away and the section bar stands at the top,
                // so it takes the page's background. Below that offset it goes back to the card's
                // colour. An offset equal to the header's height counts as scrolled away.
                bar->setBackgroundColor(Keelbase::ThemeView::newbg());
                if (!self->line()->isHidden()) self->line()->setBackgroundColor(Keelbase::ThemeView::newbg());
            } else {
                if (!self->line()->isHidden()) self->line()->setBackgroundColor(Keelbase::ThemeView::seperator());
                bar->setBackgroundColor(Keelbase::ThemeView::card1());
            }
        })
        .disposed(disposeBag_);
}

// MARK: the life cycle

void EXNewContractVc::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    // The shown contract's ticker and book, held while the page shows; only
    // this page's, another screen's stay.
    vm->followStream(holdWhileShown([this] { return vm->holdTicker(); }),
                     holdWhileShown([this] { return vm->holdDepth(); }));
    // The small chart asks for its records itself as it is shown.
    vm->wsService->followFeed(holdWhileShown([] { return Keelbase::MarketSubscription(); }));
    vm->setupNotes();
    vm->setupWs();
    // The page is built and placed before the subscriptions that follow: the scroll handler
    // measures its header and drives the float made here, and the events write into its views.
    setVcUI();
    subscribeTableContentOffset();
    eventSubscribe();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Returning from the background does not run `viewWillAppear` for a page that was already on
    // show, so its data is renewed from this notification.
    center.addObserver<EXNewContractVc>(
        std::static_pointer_cast<EXNewContractVc>(shared_from_this()),
        platform::kApplicationDidBecomeActiveNotification,
        [](EXNewContractVc& self, const platform::Notification&) { self.vm->resetData(); });
    // No contract to trade while the framework's start finds none: the failed load, never empty labels.
    loadFailed_ = Keelbase::EXLoadFailedView::create([] { EXSwapPlatformSDK::shared().startAgainCallBack(); });
    center.addObserver<EXNewContractVc>(
        std::static_pointer_cast<EXNewContractVc>(shared_from_this()),
        RERorezezuVAZ::kLoadFuturesDataFailedNotification,
        [](EXNewContractVc& self, const platform::Notification&) { self.placeLoadFailure(); });
}

void EXNewContractVc::eventSubscribe() {
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    vm->wsEventSubject
        .subscribe([weak](const EXContractEvent& event) {
            // Handled after the publishing code has returned.
            platform::DispatchQueue::main().async([weak, event] {
                // The screen is looked up when the queued block runs, not when the event is
                // published, so an event still waiting when the screen is freed is dropped. The
                // block carries its own copy of the event, because the publisher's reference may
                // be gone by then.
                if (auto self = weak.lock()) self->handleEvent(event);
            });
        })
        .disposed(disposeBag_);
}

void EXNewContractVc::viewWillAppear(bool animated) {
    EXSNavCustomVC::viewWillAppear(animated);
    // A load may have failed or succeeded while the page was away, so the notice is settled before
    // anything else.
    placeLoadFailure();
    if (vm->isCurrent()) {
        // Back from another tab or screen with nothing changed: what the page
        // shows is current, and the timers fetch again when due.
        vm->resume();
    } else {
        // The full start: fresh data, the streams, both timers and the positions.
        // `viewWillDisappear` stops the timers, so each appearance has to go through this branch
        // or through `resume`.
        vm->reloadData();
        vm->startWs();
        vm->startChangeRateCountdownTimer();
        vm->startQueryPublicMarketInfoTimer();
        vm->requestPositionData(false, true);
    }
    // From here on the steps are shared by both branches. The chart's place is read from the
    // stored settings on each appearance, so a change made on another screen shows even when the
    // contract's data is still current.
    updateSmallKline();
    swapTransactionView()->upateSmallKline();
    marketPriceView()->updateHeadUnit();
    swapTransactionView()->updatePriceViewDataCount();
    applyTransferAvailability();
}

void EXNewContractVc::viewDidAppear(bool animated) {
    EXSNavCustomVC::viewDidAppear(animated);
    // A held order of the contract is said as the form shows, not at the next tap.
    if (vm) vm->showingForm();
    // With this flag stored, the user's unit is left as it is. Without it the unit is put back to
    // 1 each time the page appears, and the form's field and its unit button are then brought into
    // line.
    if (EXStoreData::storeBool(EXContractHomeViewModel::kHasOpenContractKey)) return;
    // Stored as the account's settings store it: a value of another kind is
    // a change, and each change writes the settings file to disk.
    EXStoreData::setStoreObjectAndKey(platform::Value(1), "EXS_UNIT_VOL");
    auto form = makeOrderView();
    if (!form) return;
    if (const auto& model = form->makeOrderViewModel())
        form->volumeTextField->setOpenTypeUnit(model->getOpenOrderQutryUnit());
    form->updateVolumeTextFieldTypeBtn();
}

void EXNewContractVc::streamTeardown() {
    // The page's K-line records end with it; another screen's stay.
    vm->wsService->stop();
}

void EXNewContractVc::viewWillDisappear(bool animated) {
    EXSNavCustomVC::viewWillDisappear(animated);
    vm->isNeedUpdateSubscribeTickerUI = false;
    streamTeardown();
    // Left running, the timers would go on fetching for a page that is off screen.
    vm->stopTimers();
    if (auto form = makeOrderView()) form->clearLastPrice();
}

void EXNewContractVc::viewDidDisappear(bool animated) {
    EXSNavCustomVC::viewDidDisappear(animated);
    // `willPushVcBlock` clears this flag when the page pushes another screen, which leaves out
    // this second stop. The first has already run in `viewWillDisappear`.
    if (vm->isNeedUnSubscribeTikcerUI) streamTeardown();
}

// MARK: events

void EXNewContractVc::handleEvent(const EXContractEvent& event) {
    // Runs on the main queue, so the cases may write to views directly. Kinds without a case are
    // ignored, and a new kind has no effect on this page until it gets one.
    switch (event.kind) {
        case ScreenEventKind::publicMarketData:
            if (const auto* info = event.marketInfo()) publicMarketDataUpdate(*info);
            break;
        case ScreenEventKind::updateItemModel:
            updateItemModel();
            break;
        case ScreenEventKind::updateUserConfig:
            handleUserConfig();
            break;
        case ScreenEventKind::logSuccess:
            if (auto form = makeOrderView()) form->reloadMakeOrderData();
            break;
        case ScreenEventKind::updateRate:
            rateUpdate();
            break;
        case ScreenEventKind::updateTicer:
            updateTicer();
            break;
        case ScreenEventKind::depthData:
            if (auto book = marketPriceView()) {
                // With no contract on show the book is given an empty id, not 0, so that it can
                // tell "none" from a number.
                const auto& item = vm->currentItemModel();
                book->updateDepthData(item ? std::optional<std::int64_t>(item->instrument_id) : std::nullopt);
            }
            break;
        case ScreenEventKind::updateOpenUnit:
            if (auto form = makeOrderView()) form->getUserConfigUpdateDateVolumTextUnit();
            break;
        case ScreenEventKind::refreshLogout:
            refreshLogout();
            break;
        case ScreenEventKind::sl_showOpenContractView:
            showOpenContractView();
            break;
        case ScreenEventKind::kycLimitValite:
            handleKycForceTip();
            break;
        default:
            break;
    }
}

std::int64_t EXNewContractVc::shownId() const {
    const auto& item = vm->currentItemModel();
    // 0 stands for no contract. Callers pass the result on as an id without checking it.
    return item ? item->instrument_id : 0;
}

std::string EXNewContractVc::marginCoin() const {
    const auto& item = vm->currentItemModel();
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    // Empty when there is no contract or its information is missing. The result is also used as
    // the key of the account in `refreshLogout` and as the coin of a transfer, not just as text.
    return info ? info->margin_coin : std::string();
}

void EXNewContractVc::applyTransferAvailability() {
    const auto& item = vm->currentItemModel();
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    auto form = makeOrderView();
    // Without the contract's information the row keeps its last state; it is settled again the
    // next time the page appears.
    if (!info || !form || !form->avilabelView) return;
    const auto& row = form->avilabelView;
    // Simulation contracts take no transfers. The row itself stays touchable for them, and just
    // its button is disabled.
    row->canTransfer = info->area != BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION;
    row->setUserInteractionEnabled(true);
    row->availableAssetBtn->setEnabled(row->canTransfer);
}

void EXNewContractVc::writeAvailable() {
    auto form = makeOrderView();
    if (!form || !form->avilabelView) return;
    const auto asset = vm->asset();
    // Three cases: a known account gives its balance at the contract's value precision; no account
    // because it could not be read gives the no-value mark; no account for another reason gives
    // "0". This keeps a failed read from looking like an empty balance.
    const std::string amount = asset ? Keelbase::amountOrNoValue(asset->canUseAmount, Keelbase::AmountSign::nonNegative,
                                                                 toValuePrecision(asset->canUseAmount, shownId(), true))
                                     : std::string(SLUserConfig::accountUnreadable() ? kNoValue : "0");
    const std::string shown = Keelbase::joinedText(amount, marginCoin());
    // Compared before the label is overwritten, as afterwards the two would be equal.
    // `updateTicer` calls this on each ticker event, and an unchanged balance must not make the
    // form work everything out again.
    const bool changed = form->avilabelView->availableAssetLabel->text() != shown;
    form->avilabelView->availableAssetLabel->setText(shown);
    // What can be opened is figured from this balance: it follows it.
    if (changed) form->reloadMakeOrderData();
}

void EXNewContractVc::placeLoadFailure() {
    if (!loadFailed_ || !isViewLoaded()) return;
    // The public information failed, or the start that asks for it never came.
    const bool shown = !vm->currentItemModel() && (RERorezezuVAZ::publicInfoFailed() || !RERorezezuVAZ::started());
    // A contract on show rules the notice out, even if a later request failed. `place` is called
    // for both outcomes, so the call at the head of `updateItemModel` can take the notice away
    // once a contract has arrived.
    loadFailed_->place(*contentView(), contentView()->bounds(), shown);
}

void EXNewContractVc::updateItemModel() {
    placeLoadFailure();
    const auto& item = vm->currentItemModel();
    if (!item) return;
    swapTransactionView()->setItemModel(item);
    const auto info = item->ex_contractInfo();
    titleLabel()->setText(info ? info->showName() : std::string());
    if (onUpdateCoinEntity) onUpdateCoinEntity(item);
    auto form = makeOrderView();
    if (!form) return;
    // The last price belongs to the contract shown before and must not be taken for the new one's.
    // The next ticker event supplies a new price.
    form->clearLastPrice();
    // The form and its volume field each keep an order type, so both are reset. Changing one alone
    // would leave them reading the same number in different ways.
    form->openOrderType = EXOpenOrderType::qty;
    form->volumeTextField->openOrderType = EXOpenOrderType::qty;
    if (const auto& model = form->makeOrderViewModel()) {
        form->volumeTextField->setOpenTypeUnit(model->getOpenOrderQutryUnit());
        form->updateVolumeTextFieldTypeBtn();
    }
}

void EXNewContractVc::updateTicer() {
    const auto& item = vm->currentItemModel();
    if (!item) return;
    writeAvailable();
    const auto asset = vm->asset();
    // Without an account the figure is "0" and the amount passed in is not looked at, which is why
    // the calls below may hand over an empty string.
    const auto figure = [&](const std::string& amount) {
        return asset ? toValuePrecision(amount, item->instrument_id, true) : std::string("0");
    };
    const auto& header = swapTransactionView();
    header->availableAssetView()->topLabel()->setText(figure(asset ? asset->canUseAmount : ""));
    header->totalAssetView()->topLabel()->setText(figure(asset ? asset->totalAmount : ""));
    header->unrealisedView()->topLabel()->setText(figure(asset ? asset->unRealizedAmount : ""));
    // One text serves the bar and the book's middle cell, so both show the same rounded rate.
    const std::string rateText = toPercentString(item->change_rate, 2, false);
    updateRateData(rateText);
    const std::string priceText = toPricePrecision(item->last_px, item->instrument_id);
    if (auto book = marketPriceView(); book && book->middleCell)
        book->middleCell->updatePriceData(priceText, rateText, nullptr);
    if (auto form = makeOrderView()) form->updateLastPrice(priceText);
}

void EXNewContractVc::updateRateData(const std::string& rateText) {
    // The direction is read from the rounded text and not from the number, so the colour and the
    // sign agree with the digits on show.
    const auto direction = riseFallOf(rateText);
    const bool rising = direction == Keelbase::RiseFall::rise;
    platform::UIColorPtr color = Keelbase::RiseFallColor::color(direction, Keelbase::ThemeLabel::colorMedium());
    const auto& label = rateLabel();
    label->setTextColor(color);
    auto background = color ? color->withAlphaComponent(0.15) : nullptr;
    // A new colour object of the same colour every tick would repaint the whole screen.
    const auto& shown = label->backgroundColor();
    // The colours are compared by value, as each tick makes a new object. If either one is missing
    // the background is set without comparing, which covers the first tick.
    if (!shown || !background || !(*shown == *background)) label->setBackgroundColor(background);
    // A rise gets its plus sign here, so "1.23%" is shown as "+1.23%". Other texts are shown as
    // they came.
    label->setText(rising ? "+" + rateText : rateText);
    if (onChangedCoinValue) onChangedCoinValue(vm->currentItemModel(), label->text(), color, background);
    // The label is resized when the length of its text changes, not on every tick. Going from
    // "+9.99%" to "+10.00%" is 6 characters to 7 and resizes; going from "+1.23%" to "-1.20%"
    // stays at 6 and doesn't.
    if (label->text().size() != lastRate.size()) {
        lastRate = label->text();
        titleResizeSize(*label, 1, 4);
    }
}

void EXNewContractVc::publicMarketDataUpdate(const SLPublicMarketInfo& info) {
    // The dialog is built when first asked for, with the rates kept till then:
    // built here, the first poll's reply paid for it inside a frame.
    fundRates_ = FundRates{info.currentFundRateDisplay(), info.nextFundRateDisplay()};
    if (rateAlertView_) writeFundRates(*rateAlertView_, *fundRates_);
    if (auto bar = headerView()) bar->rateLabel->setText(info.currentFundRateDisplay());
    if (auto book = marketPriceView()) book->updateData(info.tagPrice, info.indexPrice);
}

void EXNewContractVc::rateUpdate() {
    // Only its own dialog has a countdown to keep: another alert's showing builds none.
    if (!rateAlertView_ || !Keelbase::KeelbaseAlert::isCurrentlyDisplaying()) return;
    const auto& item = vm->currentItemModel();
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    if (!info) return;
    rateAlertView()->firstView->rightLabel()->setText(info->currentAndNextRateTime().first + "(" +
                                                      info->currentCountdownValue() + ")");
}

void EXNewContractVc::showRateAlert() {
    const auto& dialog = rateAlertView();
    rateUpdate();
    EXAlert::showAlert(dialog, 20, false, EntryKit::WindowLevel::alerts());
}

void EXNewContractVc::handleUserConfig() {
    const auto& config = vm->currentUserConfig;
    swapTransactionView()->currentUserConfig = config;
    if (auto bar = headerView()) {
        bar->currentUserConfig = config;
        // A margin model of 2 picks the second text, and any other value falls back to the first.
        bar->firstButton->text(EXLanguageTools::getString(config.marginModel == 2 ? "cp_contract_setting_text2"
                                                                                  : "cp_contract_setting_text1"));
        bar->secondButton->text(leverageText(config.nowLevel));
    }
    if (auto form = makeOrderView()) {
        form->currentUserConfig = config;
        form->changeLevel(config.nowLevel);
        // A position model of "1" means single; any other text, an empty one included, is taken as
        // both.
        swapTransactionView()->setPositionType(config.positionModel == "1" ? SLPositionMode::single
                                                                           : SLPositionMode::both);
        form->reloadUnitData();
        form->reloadTransationTypeView();
    }
}

void EXNewContractVc::refreshLogout() {
    // Nothing that needs a login stays offered.
    if (auto prompt = openPrompt_.lock()) prompt->dismiss();
    auto form = makeOrderView();
    if (form && form->makeOrderViewModel() && form->makeOrderViewModel()->asset()) {
        auto& accounts = EXSwapPersonInfo::shared().swapAssetDict;
        // Looked up with `find`, so that a coin without an account does not gain an empty entry.
        // The accounts are shared beyond this page, and the entry of the shown contract's margin
        // coin is the one changed here.
        if (auto it = accounts.find(marginCoin()); it != accounts.end()) {
            it->second.canUseAmount = "0";
            it->second.totalAmount = "0";
        }
    }
    // The balances and the view model are cleared before the views below are refreshed. In the
    // other order the views would be drawn once more from the data of the account that has just
    // left.
    vm->cleanDataWhenLogout();
    if (form) form->refreshBtnTitle();
    swapTransactionView()->updateAssetView();
    if (form) form->reloadMakeOrderData();
    // The titles are replaced before the reload, since the segmented bar takes them from its data
    // source when it reloads.
    newView()->dataSource()->titles = newView()->newTitles;
    newView()->secionHeader()->segmentedView()->reloadData();
}

// MARK: wiring of the page

void EXNewContractVc::wirePage() {
    // The callbacks set below hold the screen weakly, because the views that keep them belong to
    // this screen. A call that comes after the screen is gone does nothing.
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    newView_->secionHeader()->clickAllTransactionCallback = [weak] {
        if (auto self = weak.lock()) self->goAllTransactions();
    };
    const auto& header = newView_->pagingHeader();
    header->willPushVcBlock = [weak] {
        if (auto self = weak.lock()) self->vm->isNeedUnSubscribeTikcerUI = false;
    };
    header->clickTakeOrderBlock = [weak](const EXOrderBookModel& row) {
        auto self = weak.lock();
        if (!self) return;
        auto form = self->makeOrderView();
        using Type = EXSwapMarketOrderType::Kind;
        // A tap on a row of the book fills in that row's price. The four kinds listed take it in
        // the price field, and the remaining kinds take it in the execution field.
        switch (form->defineOrderType.kind) {
            case Type::limited:
            case Type::postOnly:
            case Type::immediateOrCance:
            case Type::fillOrKill:
                form->priceTextField->input()->setText(row.px);
                break;
            default:
                // A plan fills its execution price, never its trigger.
                form->performTextField->input->setText(row.px);
                break;
        }
        // Setting a field's text from code does not count as typing, so the form has to be told of
        // the change for its figures to follow the new price.
        form->textFieldValueHasChanged();
    };
    header->didRefreshBlock = [weak] {
        if (auto self = weak.lock()) self->vm->startWs();
    };
    header->clickDepthBtnBlock = [weak](int step) {
        auto self = weak.lock();
        if (!self) return;
        // The step is stored before the restart, so that the new subscription is made with it.
        self->vm->currentDepthIdx = step;
        self->vm->startWs();
    };
    if (auto bar = headerView()) {
        bar->firstButtonWillClick = [weak] {
            if (auto self = weak.lock()) self->firstButtonWillClick();
        };
        bar->clickMarginTypeBlock = [weak](SLMarginMode mode) {
            if (auto self = weak.lock()) self->clickMarginType(mode);
        };
        bar->leverButtonClick = [weak] {
            if (auto self = weak.lock()) self->leverButtonClick();
        };
        bar->rateClick = [weak] {
            if (auto self = weak.lock()) self->showRateAlert();
        };
    }
    if (auto form = makeOrderView()) {
        if (form->avilabelView) {
            form->avilabelView->btnBlock = [weak] {
                auto self = weak.lock();
                if (!self) return;
                // The keyboard is put away before the transfer is opened. The coin is read at the
                // time of the tap, so it is that of the contract then on show, not of the one
                // shown when the page was wired.
                self->setEndEditing();
                EXSwapPlatformSDK::shared().transferOnClickedCallBack(self->marginCoin(), self);
            };
        }
        form->moneyShortCallBack = [weak] {
            if (auto self = weak.lock()) self->moneyShort();
        };
        form->openContractAlert = [weak] {
            if (auto self = weak.lock()) self->showOpenContractView();
        };
    }
}

}  // namespace Swap
