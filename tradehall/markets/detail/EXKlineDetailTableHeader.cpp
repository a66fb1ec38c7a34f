/*
 * Stacks the price block, an optional ETF bar, the menu bar, the chart and a gap, and turns menu
 * taps into pane switches and drop-downs. A tap goes through handleMenuAction(), which changes the
 * header's own views first and then tells the owner through onMenuActionCallback. The two
 * drop-downs share one mask, one clipping container and the opened and openedIndex fields, so
 * opening one means closing the other. A new pair is written to coinEntity by the owner, and
 * updateEntity() then carries it to the views.
 */
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

// The subviews are added and the menus wired here and not in the constructor, because
// setupDropMenus() calls shared_from_this(), which works only once a shared_ptr owns the header.
// refreshEtfBar() comes last and settles the height for the pair.
std::shared_ptr<EXKlineDetailTableHeader> EXKlineDetailTableHeader::create(const CoinMapEntity& pair) {
    auto header = std::make_shared<EXKlineDetailTableHeader>(pair);
    header->addSubview(header->tickerHeader_);
    header->addSubview(header->menuBar_);
    header->addSubview(header->klineContainer_);
    header->addSubview(header->gap_);
    header->menuBar_->buildMenu();
    header->setupDropMenus();
    if (EXMenuSelectionModel::currentKlineScale() == "Line") header->klineView_->setTimeLineMode(true);
    header->refreshEtfBar();
    return header;
}

EXKlineDetailTableHeader::EXKlineDetailTableHeader(const CoinMapEntity& pair)
    : platform::UIView({0, 0, platform::UIScreen::mainScreen().bounds().size.width, kHeight}), coinEntity(pair) {
    const double width = frame().size.width;
    setBackgroundColor(klineColor("kline.viewbg"));
    tickerHeader_ = EXKlineTickerHeader::create();
    menuBar_ = EXKlineFilterMenu::create({0, 0, width, kMenuHeight});
    klineContainer_ = platform::UIView::create();
    klineContainer_->setBackgroundColor(klineColor("kline.viewbg"));
    klineView_ = EXKLineView::create({0, 0, width, kChartHeight});
    klineView_->priceDecimal = pair.price;
    klineView_->volumeDecimal = pair.volume;
    klineDepthView_ = EXKlineDepthView::create({0, 0, width, kChartHeight});
    klineDepthView_->setHidden(true);
    gap_ = platform::UIView::create();
    klineContainer_->addSubview(klineView_);
    klineContainer_->addSubview(klineDepthView_);
    maskbgView = platform::UIView::create();
    maskbgView->setBackgroundColor(klineColor("view.mask")->colorWithAlphaComponent(0.5));
    maskbgView->setAlpha(0);
}

void EXKlineDetailTableHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double width = bounds().size.width;
    tickerHeader_->setFrame({0, 0, width, EXKlineTickerHeader::kHeight});
    if (etfBar_) etfBar_->setFrame({0, EXKlineTickerHeader::kHeight, width, etfBarHeight_});
    // etfBarHeight_ is 0 while the bar is hidden, so the menu bar moves up against the price
    // block. refreshEtfBar() adds the same amount to the frame, which leaves the chart height
    // unchanged either way.
    const double menuTop = EXKlineTickerHeader::kHeight + etfBarHeight_;
    menuBar_->setFrame({0, menuTop, width, kMenuHeight});
    const double chartTop = menuTop + kMenuHeight;
    // The chart takes what the fixed parts leave over. The clamp keeps a frame too short for those
    // parts from giving a negative height.
    const double chartHeight = std::max(0.0, bounds().size.height - chartTop - kGapHeight);
    klineContainer_->setFrame({0, chartTop, width, chartHeight});
    klineView_->setFrame({0, 0, width, chartHeight});
    klineDepthView_->setFrame({0, 0, width, chartHeight});
    gap_->setFrame({0, chartTop + chartHeight, width, kGapHeight});
}

// The callbacks hold the header weakly: it owns the menus that own them, so a strong capture would
// form a cycle and neither would be freed.
void EXKlineDetailTableHeader::setupDropMenus() {
    std::weak_ptr<EXKlineDetailTableHeader> weak =
        std::static_pointer_cast<EXKlineDetailTableHeader>(shared_from_this());
    menuBar_->actionCallback = [weak](KLineFilterMenuAction action, platform::UIButton& sender,
                                      const std::string& text) {
        if (auto self = weak.lock()) self->handleMenuAction(action, sender, text);
    };
    const auto f = frame();
    scaleDrop_ = KlineScaleDropMenu::create({f.origin.x, 0, f.size.width, KlineScaleDropMenu::menuHeight()});
    scaleDrop_->scaleDidChange = [weak](platform::UIButton& sender, const std::string& interval) {
        auto self = weak.lock();
        if (!self) return;
        // The changeScale case already closes the menu, so the closeDropDown() at the end finds
        // opened false and returns.
        self->handleMenuAction(KLineFilterMenuAction::changeScale, sender, interval);
        for (const auto& b : self->menuBar_->menuScaleBtns) b->setSelected(false);
        self->menuBar_->selectScale(interval);
        self->closeDropDown();
    };
    scaleDrop_->zoomActionCallback = [weak](platform::UIButton& sender, const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        self->handleMenuAction(KLineFilterMenuAction::zoom, sender, "");
        self->closeDropDown();
    };
    // The push order sets the index that toggleDropDown() and dropHeight() work with: 0 for the
    // scale menu, 1 for the indicator menu.
    dropDownViews.push_back(scaleDrop_);
    indexDrop_ = KlineIndexDropMenu::create({f.origin.x, 0, f.size.width, KlineIndexDropMenu::kHeight});
    indexDrop_->masterTypeChange = [weak](MasterAlgorithmType type) {
        auto self = weak.lock();
        if (!self) return;
        // The choice is stored as well as drawn, since restoreIndicators() and the next opening of
        // this menu read the stored one.
        storeMaster(type);
        self->klineView_->clearSelection();
        self->klineView_->setMasterIndicator(type);
    };
    indexDrop_->assistantTypeChange = [weak](AssistantAlgorithmType type) {
        auto self = weak.lock();
        if (!self) return;
        storeAssistant(type);
        self->klineView_->clearSelection();
        self->klineView_->setAssistantIndicator(type);
    };
    dropDownViews.push_back(indexDrop_);
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->maskViewClicked();
    });
    maskbgView->addGestureRecognizer(tap);
}

void EXKlineDetailTableHeader::updateTicker(const TickItem& tick) {
    tickerHeader_->update(tick, coinEntity);
    const auto& chart = klineView_->chartsView;
    chart->takeNowPrice(tick.close);
    chart->redraw();
}

// A bar built here starts hidden, and refreshEtfBar() reveals it. That method sets etfBarHeight_
// beforehand, so the first frame already has the right height.
const std::shared_ptr<EXKlineETFHeader>& EXKlineDetailTableHeader::etfBar() {
    if (!etfBar_) {
        etfBar_ = EXKlineETFHeader::create({0, EXKlineTickerHeader::kHeight, bounds().size.width, etfBarHeight_});
        etfBar_->setHidden(true);
        insertSubviewAbove(etfBar_, tickerHeader_);
    }
    return etfBar_;
}

void EXKlineDetailTableHeader::refreshEtfBar() {
    if (isCloseNetworth) return;
    const bool etf = coinEntity.etfOpen == "1";
    etfBarHeight_ = etf ? EXKlineETFHeader::kHeight : 0;
    // The bar is built only for a pair that needs it. For other pairs the field is tested instead
    // of calling etfBar(), which would create a bar just to hide it.
    if (etf) etfBar()->setHidden(false);
    else if (etfBar_) etfBar_->setHidden(true);
    auto f = frame();
    f.size.height = kHeight + etfBarHeight_;
    setFrame(f);
    setNeedsLayout();
}

void EXKlineDetailTableHeader::collapseEtfBar() {
    // With this flag set, later refreshEtfBar() calls return at once, so a change of pair through
    // updateEntity() cannot bring the bar back.
    isCloseNetworth = true;
    etfBarHeight_ = 0;
    if (etfBar_) etfBar_->setHidden(true);
    auto f = frame();
    f.size.height = kHeight;
    setFrame(f);
    gap_->setBackgroundColor(platform::UIColor::clearColor());
    setNeedsLayout();
}

// Reads coinEntity, which the caller must already have replaced. The chart's selection is dropped
// because it was made on the earlier pair's data.
void EXKlineDetailTableHeader::updateEntity() {
    refreshEtfBar();
    klineView_->clearSelection();
    klineView_->priceDecimal = coinEntity.price;
    klineView_->volumeDecimal = coinEntity.volume;
}

void EXKlineDetailTableHeader::showKlinePane() {
    klineView_->clearSelection();
    klineView_->setHidden(false);
    klineDepthView_->setHidden(true);
}

void EXKlineDetailTableHeader::restoreIndicators() {
    klineView_->setMasterIndicator(storedMaster());
    klineView_->setAssistantIndicator(storedAssistant());
}

void EXKlineDetailTableHeader::handleMenuAction(KLineFilterMenuAction action, platform::UIButton& sender,
                                                const std::string& text) {
    auto shared = std::static_pointer_cast<platform::UIButton>(sender.shared_from_this());
    switch (action) {
        case KLineFilterMenuAction::changeScale:
            closeDropDown();
            showKlinePane();
            break;
        case KLineFilterMenuAction::moreScale:
            dropDownSender = shared;
            scaleDrop_->selectTitle(sender.titleForState(platform::UIControlStateNormal).value_or(""));
            toggleDropDown(0);
            break;
        case KLineFilterMenuAction::switchDepth:
            closeDropDown();
            klineView_->setHidden(true);
            klineDepthView_->setHidden(false);
            break;
        case KLineFilterMenuAction::showIndex:
            indexDrop_->selectAlgorithms(storedMaster(), storedAssistant());
            dropDownSender = shared;
            toggleDropDown(1);
            break;
        case KLineFilterMenuAction::zoom:
            closeDropDown();
            break;
    }
    if (onMenuActionCallback) onMenuActionCallback(action, sender, text);
}

double EXKlineDetailTableHeader::dropHeight(int index) const {
    return index == 0 ? KlineScaleDropMenu::menuHeight() : KlineIndexDropMenu::kHeight;
}

// A tap on the open menu's button closes it, and a tap with nothing open opens the menu. With menu
// 0 open and 1 asked for, 0 slides away for 0.2 seconds and its completion then slides 1 in for
// 0.25.
void EXKlineDetailTableHeader::toggleDropDown(int index) {
    if (index != openedIndex && opened) {
        std::weak_ptr<EXKlineDetailTableHeader> weak =
            std::static_pointer_cast<EXKlineDetailTableHeader>(shared_from_this());
        closeDropDown([weak, index] {
            auto self = weak.lock();
            if (!self) return;
            self->openDropDown(index);
            self->opened = true;
        });
        // Changed only after closeDropDown() has read the old value to find which view to slide
        // away.
        openedIndex = index;
        return;
    }
    openedIndex = index;
    if (opened) {
        closeDropDown();
    } else {
        openDropDown(index);
        opened = true;
    }
}

void EXKlineDetailTableHeader::openDropDown(int index) {
    // The drop-down covers the screen below the menu bar, over the page.
    std::shared_ptr<platform::UIView> root = shared_from_this();
    while (root->superview()) root = root->superview();
    // The container hangs on the topmost view, so the menu bar's position is converted to that
    // view's coordinates to find its lower edge.
    const auto menuFrame = menuBar_->convertRectToView(menuBar_->bounds(), root.get());
    const double screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    const auto f = frame();
    if (!filterContainer) {
        filterContainer = platform::UIView::create();
        // Clipping hides the drop-down while it sits above the container's top edge, at y =
        // -height, so it seems to slide out from under the menu bar.
        filterContainer->setClipsToBounds(true);
    }
    filterContainer->setFrame({f.origin.x, menuFrame.origin.y + menuFrame.size.height, f.size.width, screenHeight});
    root->addSubview(filterContainer);
    maskbgView->setFrame({f.origin.x, 0, f.size.width, screenHeight});
    filterContainer->addSubview(maskbgView);
    const auto& drop = dropDownViews[static_cast<std::size_t>(index)];
    drop->setAlpha(1);
    filterContainer->addSubview(drop);
    const double height = dropHeight(index);
    drop->setFrame({0, -height, f.size.width, height});
    platform::UIViewAnimationOptions options;
    options.duration = showMenuDuration;
    options.curve = platform::UIViewAnimationOptions::Curve::EaseIn;
    auto mask = maskbgView;
    platform::UIViewAnimation::animate(options, [drop, mask, height, width = f.size.width] {
        drop->setFrame({0, 0, width, height});
        mask->setAlpha(1);
    });
}

// When nothing is open this returns without calling completion, so a caller that depends on it has
// to check opened first, as toggleDropDown() does.
void EXKlineDetailTableHeader::closeDropDown(std::function<void()> completion) {
    if (!opened) return;
    if (auto sender = dropDownSender.lock()) sender->setSelected(false);
    const auto& drop = dropDownViews[static_cast<std::size_t>(openedIndex)];
    const double height = dropHeight(openedIndex);
    // Cleared before the animation starts, so a second call while the menu is still sliding away
    // does nothing.
    opened = false;
    platform::UIViewAnimationOptions options;
    options.duration = hideMenuDuration;
    options.curve = platform::UIViewAnimationOptions::Curve::EaseOut;
    auto mask = maskbgView;
    auto container = filterContainer;
    platform::UIViewAnimation::animate(
        options,
        [drop, mask, height, width = frame().size.width] {
            mask->setAlpha(0);
            drop->setFrame({0, -height, width, height});
        },
        [drop, mask, container, completion = std::move(completion)](bool) {
            mask->removeFromSuperview();
            drop->removeFromSuperview();
            if (container) container->removeFromSuperview();
            // Runs after the removals: completion may open the other menu, which puts the same
            // mask and container back, and removing them later would take that menu off the
            // screen.
            if (completion) completion();
        });
}

void EXKlineDetailTableHeader::maskViewClicked() {
    closeDropDown();
}

}  // namespace Tradehall
