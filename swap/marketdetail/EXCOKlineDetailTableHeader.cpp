/*
 * Builds the upper block of the contract detail and turns actions from the strip and the panels
 * into chart changes. create constructs the views, then build stacks them and configFilters wires
 * the callbacks. Strip actions and interval choices go through handleMenuAction, which updates the
 * chart or a panel and then calls onMenuActionCallback; indicator choices go straight to the
 * settings and the chart. Both panels share one clipping container and one mask, while opened,
 * openedIndex and dropDownSender record which panel is out and which button asked for it.
 */
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"

#include <cmath>
#include <cstdlib>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineETFHeader.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace {

// These fixed rows take 76 + 28 + 36 + 10 = 150 of the 580 points, which leaves 430 for the chart
// container. Changing one resizes the container, but the chart frames keep kChartHeight.
constexpr double kDetailTickerHeight = 76, kDetailFundingHeight = 28, kDetailStripHeight = 36, kDetailGapHeight = 10;

}  // namespace

std::shared_ptr<EXCOKlineDetailTableHeader> EXCOKlineDetailTableHeader::create(const EXSCoinMapEntity& entity,
                                                                               bool isSwap,
                                                                               EXCOKlineDetailParts parts) {
    auto header = std::make_shared<EXCOKlineDetailTableHeader>(entity, isSwap, std::move(parts));
    // A separate step because build calls shared_from_this, which throws inside the constructor,
    // where no shared_ptr owns the object yet.
    header->build();
    return header;
}

// A missing depth panel is replaced by an empty one, so klineDepthView starts out non-null. The
// two drop panels may stay null and are tested before use.
EXCOKlineDetailTableHeader::EXCOKlineDetailTableHeader(const EXSCoinMapEntity& entity, bool swap,
                                                       EXCOKlineDetailParts parts)
    : platform::UIView({0, 0, Keelbase::Device_W(), kHeight}),
      isSwap(swap),
      filterContainer(platform::UIView::create()),
      maskbgView(platform::UIView::create()),
      coinEntity(entity),
      tickerHeader(EXCOKlineTickerHeader::create()),
      etfBar(EXCOKlineETFHeader::create()),
      menuBar(EXCOKlineFilterMenu::create()),
      klineView(EXCOKLineView::create(EXCOKlineStyle::normalStyle(swap))),
      klineDepthView(parts.klineDepthView ? parts.klineDepthView : std::make_shared<EXCOKlineDepthPanel>()),
      klineContainer(platform::UIView::create()),
      gap(platform::UIView::create()),
      scaleDrop(std::move(parts.scaleDrop)),
      indexDrop(std::move(parts.indexDrop)) {
    filterContainer->setBackgroundColor(platform::UIColor::clearColor());
    // Clipping hides a panel parked at a negative y until it slides down into the container.
    filterContainer->setClipsToBounds(true);
    maskbgView->setBackgroundColor(Keelbase::ThemeView::mask());
    maskbgView->setAlpha(0);
    klineContainer->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    gap->setBackgroundColor(Keelbase::ThemekLine::navBg());
    // Both charts get the same frame because they lie on top of each other and take turns being
    // visible.
    const platform::CGRect chartFrame{0, 0, Keelbase::Device_W(), kChartHeight};
    klineView->setFrame(chartFrame);
    klineDepthView->setFrame(chartFrame);
}

void EXCOKlineDetailTableHeader::build() {
    auto self = shared_from_this();
    addSubview(tickerHeader);
    addSubview(etfBar);
    addSubview(menuBar);
    addSubview(klineContainer);
    klineContainer->addSubview(klineView);
    klineContainer->addSubview(klineDepthView);
    addSubview(gap);
    using constraints::ConstraintMaker;
    using constraints::of;
    constraints::makeConstraints(tickerHeader, [&](ConstraintMaker& make) {
        make.left().top().equalTo(self);
        make.width().equalTo(self);
        make.height().equalTo(kDetailTickerHeight);
    });
    constraints::makeConstraints(etfBar, [&](ConstraintMaker& make) {
        make.top().equalTo(of(tickerHeader).bottom());
        make.left().equalTo(self);
        make.width().equalTo(self);
        make.height().equalTo(kDetailFundingHeight);
    });
    constraints::makeConstraints(menuBar, [&](ConstraintMaker& make) {
        make.top().equalTo(of(etfBar).bottom());
        make.left().equalTo(self);
        make.width().equalTo(self);
        make.height().equalTo(kDetailStripHeight);
    });
    // Pinned between the strip and the gap instead of given a height, so it takes whatever the
    // fixed rows leave.
    constraints::makeConstraints(klineContainer, [&](ConstraintMaker& make) {
        make.top().equalTo(of(menuBar).bottom());
        make.left().equalTo(self);
        make.width().equalTo(self);
        make.bottom().equalTo(of(gap).top());
    });
    constraints::makeConstraints(gap, [&](ConstraintMaker& make) {
        make.height().equalTo(kDetailGapHeight);
        make.left().right().bottom().equalTo(self);
    });

    klineView->isSwap = coinEntity.isSwap;
    // The entity's price and volume are handed over as decimal settings here, not as market
    // figures.
    klineView->setPriceDecimal(coinEntity.price);
    klineView->setVolumeDecimal(coinEntity.volume);
    klineView->chartsView->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    klineDepthView->setHidden(true);
    tickerHeader->setCoinEntity(coinEntity);

    // The header holds the mask and the mask holds these recognizers, so a strong capture would
    // keep the header alive for good. The weak pointer is to the UIView base, hence the cast.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    const auto hide = [weak](platform::UIGestureRecognizer&) {
        if (auto header = std::static_pointer_cast<EXCOKlineDetailTableHeader>(weak.lock())) header->maskViewClicked();
    };
    maskbgView->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>(hide));
    // A pan calls its handler repeatedly; after the first call opened is false and hideMenu
    // returns at once.
    maskbgView->addGestureRecognizer(std::make_shared<platform::UIPanGestureRecognizer>(hide));

    configFilters();
    // A header created while "Line" is the stored interval starts in line mode without waiting for
    // a menu action.
    if (storedKlineScale() == "Line") klineView->chartSerieSwitchToLineMode(true);
}

void EXCOKlineDetailTableHeader::configFilters() {
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    const auto lock = [weak] { return std::static_pointer_cast<EXCOKlineDetailTableHeader>(weak.lock()); };
    menuBar->actionCallback = [lock](EXSKLineFilterMenuAction action, platform::UIButton& sender,
                                     const std::string& key) {
        if (auto header = lock()) header->handleMenuAction(action, sender, key);
    };
    // Emptied first so that a second call does not append the panels again behind slots 0 and 1.
    dropDownViews.clear();
    const double stripTop = menuBar->frame().minY();
    if (scaleDrop) {
        scaleDrop->setFrame({frame().minX(), stripTop, frame().width(), scaleDrop->panelHeight()});
        scaleDrop->scaleDidChange = [lock](platform::UIButton& sender, const std::string& key) {
            auto header = lock();
            if (!header) return;
            // This already closes the panel: changeScale runs switchDepth, which calls hideMenu
            // and clears opened. Unless the screen's callback opens a panel again, the hideMenu at
            // the end finds nothing to do.
            header->handleMenuAction(EXSKLineFilterMenuAction::changeScale, sender, key);
            header->menuBar->moreMenuSelected(key);
            header->hideMenu();
        };
        scaleDrop->zoomActionCallback = [lock](platform::UIButton& sender) {
            auto header = lock();
            if (!header) return;
            header->handleMenuAction(EXSKLineFilterMenuAction::zoom, sender, std::string());
            header->hideMenu();
        };
    }
    // Pushed even when null: the position is the menu index, so the indicator panel must stay at 1
    // if there is no interval panel.
    dropDownViews.push_back(scaleDrop);
    if (indexDrop) {
        indexDrop->setFrame({frame().minX(), stripTop, frame().width(), EXCOKlineIndexPanel::kHeight});
        indexDrop->masterTypeChange = [lock](EXSMasterAlgorithmType type) {
            auto header = lock();
            if (!header) return;
            // Stored before the chart changes, so setMenuModel, which reads the settings, later
            // applies the same choice.
            platform::UserDefaults::standard().setInteger(kKlineMasterIndexKey, static_cast<int>(type));
            header->clearChartSelection();
            header->klineView->updateMasterAlgorithm(type, true);
        };
        indexDrop->assistantTypeChange = [lock](EXSAssistantAlgorithmType type) {
            auto header = lock();
            if (!header) return;
            platform::UserDefaults::standard().setInteger(kKlineAssitantIndexKey, static_cast<int>(type));
            header->clearChartSelection();
            header->klineView->updateAssistantAlgorithm(type, true);
        };
    }
    dropDownViews.push_back(indexDrop);
}

void EXCOKlineDetailTableHeader::clearChartSelection() {
    klineView->clearSelection();
}

// The model passed in is ignored: both indicators come from the settings, so a new choice has to
// be stored before this call to take effect.
void EXCOKlineDetailTableHeader::setMenuModel(const EXCOMenuSelectionModel&) {
    klineView->updateMasterAlgorithm(storedMasterAlgorithm(), true);
    klineView->updateAssistantAlgorithm(storedAssistantAlgorithm(), true);
}

void EXCOKlineDetailTableHeader::reloadLable() {
    if (klineDepthView->depthView) {
        if (const auto& style = klineDepthView->depthView->style()) style->isSwap = true;
    }
    klineView->isSwap = isSwap;
    menuBar->swapConfigMenu();
    if (scaleDrop) scaleDrop->uploadSwap();
    if (indexDrop) indexDrop->updateSwapLoad();
}

void EXCOKlineDetailTableHeader::updateTicker(const EXSTickItem& item) {
    tickerHeader->updateSwapTicker(item, coinEntity);
    auto& chart = *klineView->chartsView;
    // Tickers come many times a second and mostly repeat the price: the chart
    // is redrawn for a new price only, once per turn of the run loop.
    const double before = chart.nowValue;
    if (!chart.takeNowPrice(item.close) || chart.nowValue == before) return;
    // If 101 and then 102 arrive before the queued block runs, the first queues it and the second
    // returns here. The single redraw shows 102, because the chart has already taken that price.
    if (nowRedrawPending_) return;
    nowRedrawPending_ = true;
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        auto header = std::static_pointer_cast<EXCOKlineDetailTableHeader>(weak.lock());
        if (!header) return;
        // Cleared so that the next new price can queue a redraw; left set, it would hold back
        // every later one.
        header->nowRedrawPending_ = false;
        header->klineView->chartsView->redraw();
    });
}

// Passing true shows the depth chart, false the K-line. Only the hidden flags change, so both
// views stay in the container, and the label texts are looked up again on each switch.
void EXCOKlineDetailTableHeader::switchDepth(bool change) {
    hideMenu();
    klineView->setHidden(change);
    klineDepthView->setHidden(!change);
    if (klineDepthView->leftLabel) klineDepthView->leftLabel->setText(EXLanguageTools::getString("cp_extra_text50"));
    if (klineDepthView->rightLabel) klineDepthView->rightLabel->setText(EXLanguageTools::getString("cp_extra_text51"));
}

void EXCOKlineDetailTableHeader::handleMenuAction(EXSKLineFilterMenuAction action, platform::UIButton& sender,
                                                  const std::string& key) {
    // dropDownSender needs shared ownership but only a reference arrives. Going through
    // weak_from_this gives null for a button no shared_ptr owns, where shared_from_this would
    // throw.
    const auto senderPtr = std::static_pointer_cast<platform::UIButton>(sender.weak_from_this().lock());
    switch (action) {
        case EXSKLineFilterMenuAction::changeScale:
            clearChartSelection();
            switchDepth(false);
            break;
        case EXSKLineFilterMenuAction::moreScale:
            dropDownSender = senderPtr;
            // The tapped button's current title tells the panel which entry to mark, before it
            // slides out.
            if (scaleDrop) scaleDrop->updateScale(sender.titleForState(platform::UIControlStateNormal).value_or(""));
            showAndHideMenu(0);
            break;
        case EXSKLineFilterMenuAction::switchDepth:
            switchDepth(true);
            break;
        case EXSKLineFilterMenuAction::showIndex:
            if (indexDrop) indexDrop->updateMasterType(storedMasterAlgorithm(), storedAssistantAlgorithm());
            dropDownSender = senderPtr;
            showAndHideMenu(1);
            break;
        case EXSKLineFilterMenuAction::zoom:
            hideMenu();
            break;
    }
    // Runs last and for every action, so the screen is told after the header has updated its own
    // menus and charts.
    if (onMenuActionCallback) onMenuActionCallback(action, sender, key);
}

// An index out of range and an empty slot both give null, which showMenu and hideMenu accept.
std::shared_ptr<platform::UIView> EXCOKlineDetailTableHeader::panelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(dropDownViews.size())) return nullptr;
    return dropDownViews[static_cast<std::size_t>(index)];
}

// Every index but 0 gets the fixed indicator height; the interval panel is asked each time.
double EXCOKlineDetailTableHeader::panelHeight(int index) const {
    if (index != 0) return EXCOKlineIndexPanel::kHeight;
    return scaleDrop ? scaleDrop->panelHeight() : 0;
}

// With panel 0 open, a request for 1 slides 0 away and then shows 1, and opened stays true. A
// second request for 1 takes the lower path, hides it and sets opened to false.
void EXCOKlineDetailTableHeader::showAndHideMenu(int index) {
    if (opened && index != openedIndex) {
        std::weak_ptr<platform::UIView> weak = weak_from_this();
        auto next = panelAt(index);
        hideMenu(panelAt(openedIndex), [weak, next] {
            if (auto header = std::static_pointer_cast<EXCOKlineDetailTableHeader>(weak.lock())) header->showMenu(next);
        });
        // Set after the hideMenu call, which measures the outgoing panel by the old openedIndex.
        openedIndex = index;
        return;
    }
    openedIndex = index;
    if (opened)
        hideMenu(panelAt(index));
    else
        showMenu(panelAt(index));
    opened = !opened;
}

void EXCOKlineDetailTableHeader::showMenu(const std::shared_ptr<platform::UIView>& dropView,
                                          std::function<void()> didComplete) {
    if (!dropView) return;
    dropView->setAlpha(1);
    auto controller = ex_viewController(*this);
    const auto& root = controller ? controller->view() : nullptr;
    // The container goes into the controller's root view, so the strip's position has to be
    // expressed in that view's coordinates. If its lower edge is at 200 there, the container
    // starts at y 200.
    const auto strip = menuBar->convertRectToView(menuBar->bounds(), root.get());
    const double x = frame().minX(), width = frame().width();
    filterContainer->setFrame({x, strip.minY() + strip.height(), width, Keelbase::Device_H()});
    const double height = panelHeight(openedIndex);
    // Starts fully above the container's top edge: the indicator panel goes from y -185 to 0 and
    // seems to come out from under the strip.
    dropView->setFrame({x, -height, width, height});
    maskbgView->setFrame({x, 0, width, Keelbase::Device_H()});
    if (root) root->addSubview(filterContainer);
    // The mask goes in before the panel so that it lies beneath it. Both are added on each opening
    // because hideMenu takes them out.
    filterContainer->addSubview(maskbgView);
    filterContainer->addSubview(dropView);
    platform::UIViewAnimationOptions options;
    options.duration = showMenuDuration;
    options.curve = platform::UIViewAnimationOptions::Curve::EaseIn;
    auto mask = maskbgView;
    platform::UIViewAnimation::animate(
        options,
        [mask, dropView] {
            mask->setAlpha(1);
            auto f = dropView->frame();
            f.origin.y = 0;
            dropView->setFrame(f);
        },
        [didComplete = std::move(didComplete)](bool) {
            if (didComplete) didComplete();
        });
}

void EXCOKlineDetailTableHeader::hideMenu(const std::shared_ptr<platform::UIView>& dropView,
                                          std::function<void()> didComplete) {
    if (!dropView) {
        // With nothing to slide away the completion still runs, so a caller waiting for it can go
        // on.
        if (didComplete) didComplete();
        return;
    }
    // Captured as a number now, since openedIndex may already name the other panel while this one
    // is still moving.
    const double height = panelHeight(openedIndex);
    platform::UIViewAnimationOptions options;
    options.duration = hideMenuDuration;
    options.curve = platform::UIViewAnimationOptions::Curve::EaseOut;
    auto mask = maskbgView;
    auto container = filterContainer;
    platform::UIViewAnimation::animate(
        options,
        [mask, dropView, height] {
            mask->setAlpha(0);
            auto f = dropView->frame();
            f.origin.y = -height;
            dropView->setFrame(f);
        },
        [mask, dropView, container, didComplete = std::move(didComplete)](bool) {
            mask->removeFromSuperview();
            dropView->removeFromSuperview();
            container->removeFromSuperview();
            // Must follow the removals: it may show the next panel in the same container and mask,
            // which removing them afterwards would take off the screen again.
            if (didComplete) didComplete();
        });
}

void EXCOKlineDetailTableHeader::hideMenu() {
    if (!opened) return;
    if (dropDownSender) dropDownSender->setSelected(false);
    // The panel is looked up by openedIndex, which keeps its value after closing; opened alone
    // tells whether a panel is out.
    hideMenu(panelAt(openedIndex));
    opened = false;
    // Only a triangle button needs its strip state restored; the cast gives null for another kind
    // of button or for no sender.
    if (auto triangle = std::dynamic_pointer_cast<EXSTriangleIndicator>(dropDownSender)) {
        menuBar->updateMoreBtn();
        triangle->normal();
    }
}

void EXCOKlineDetailTableHeader::maskViewClicked() {
    hideMenu();
}

}  // namespace Swap
