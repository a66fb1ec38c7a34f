/*
 * Builds a market list page and a title button for each quote market the data handler publishes,
 * and keeps one page mounted in the host at a time. Each publish goes through bindMarkets, which
 * adds or rebinds pages and shows the first one; title taps go to show, which swaps the child
 * controller. Host appearance decides whether tickers are asked for, and scheduleSubscription
 * delays that request so that quick changes end in one. The quotes, pages and buttons share one
 * index, which shownIndex and the tap handlers rely on.
 */
#include "tradehall/markets/list/EXMarketSpotPages.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::shared_ptr<EXMarketSpotPages> EXMarketSpotPages::create(const std::shared_ptr<platform::UIViewController>& host,
                                                             platform::CGFloat top) {
    auto pages = std::make_shared<EXMarketSpotPages>();
    pages->host_ = host;
    pages->top_ = top;
    pages->quoteBar_ = platform::UIView::create();
    pages->quoteBar_->setBackgroundColor(Keelbase::ThemeView::bg());
    host->view()->addSubview(pages->quoteBar_);

    // The subscription is kept in the object's own dispose bag, so a strong capture would make the
    // object keep itself alive.
    std::weak_ptr<EXMarketSpotPages> weak = pages;
    EXMarketsDataHandler::shared()
        ->onFullMarketsPublish
        .subscribe([weak](const EXFullMarkets& markets) {
            if (auto self = weak.lock()) self->bindMarkets(markets);
        })
        .disposed(pages->disposeBag_);
    return pages;
}

EXMarketSpotPages::~EXMarketSpotPages() {
    if (subscribeTask_) platform::DispatchQueue::main().cancel(*subscribeTask_);
}

// Runs again on each publish, so it has to be repeatable: known quotes are rebound in place and
// new ones are appended to quotes, pages and quoteButtons_ together.
void EXMarketSpotPages::bindMarkets(const EXFullMarkets& markets) {
    auto host = host_.lock();
    if (!host) return;
    const auto& order = EXAppMarketManager::shared()->marketVm->marketModel.marketSort;
    std::weak_ptr<EXMarketSpotPages> weak = weak_from_this();
    for (const auto& quote : order) {
        const auto coins = markets.first.find(quote);
        const auto zones = markets.second.find(quote);
        // A quote needs both its coins and its zones. One left out now can still join at a later
        // publish, but then at the end: with the order A, B, C and B late, the strip reads A, C,
        // B.
        if (coins == markets.first.end() || zones == markets.second.end()) continue;
        std::size_t index = 0;
        while (index < quotes.size() && quotes[index] != quote) ++index;
        if (index < quotes.size()) {
            // A page found empty is bound again; a bound page keeps its rows.
            pages[index]->bindMarketsAndZone(coins->second, zones->second);
            continue;
        }
        auto page = EXMarketListVc::create();
        page->setSymbol(quote);
        page->bindMarketsAndZone(coins->second, zones->second);
        quotes.push_back(quote);
        pages.push_back(page);

        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(quote, platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        // The index is taken after the page was pushed, so the third page captures 2. Pages are
        // only appended here, which keeps that index pointing at the same page.
        button->addTarget(
            [weak, index = pages.size() - 1](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->show(index);
            },
            platform::UIControlEventTouchUpInside);
        quoteBar_->addSubview(button);
        quoteButtons_.push_back(std::move(button));
    }
    const auto width = host->view()->bounds().size.width;
    quoteBar_->setFrame({0, top_, width, kQuoteBarHeight});
    // Titles run from x 16 with 20 between them: a first title 40 wide puts the second at 76. The
    // whole strip is laid out again each time, as buttons may have been added.
    platform::CGFloat x = 16;
    for (const auto& button : quoteButtons_) {
        const auto size = button->sizeThatFits({width, kQuoteBarHeight});
        button->setFrame({x, 0, size.width, kQuoteBarHeight});
        x += size.width + 20;
    }
    // A catalogue of pairs none of which could be read is no answer: every
    // page says its load failed, never that the exchange lists nothing.
    const bool anyRow = std::any_of(markets.first.begin(), markets.first.end(), [](const auto& quote) {
        return std::any_of(quote.second.begin(), quote.second.end(), [](const auto& zone) { return !zone.empty(); });
    });
    // With no pairs in the market list there was nothing to read, so having no rows then still
    // counts as a successful read.
    const bool read = anyRow || EXAppMarketManager::shared()->marketVm->marketList.empty();
    for (const auto& page : pages) page->setCatalogueRead(read);
    // The first publish mounts the page at shownIndex; later ones find it mounted and leave the
    // user's choice alone.
    if (!pages.empty() && pages[shownIndex]->parentViewController() == nullptr) show(shownIndex);
}

void EXMarketSpotPages::show(std::size_t index) {
    auto host = host_.lock();
    if (!host || index >= pages.size()) return;
    const auto& next = pages[index];
    // shownIndex starts at 0 before anything is mounted, so comparing indexes alone would refuse
    // the very first show(0). The parent check lets it through.
    const bool switching = index != shownIndex || !next->parentViewController();
    if (!switching) return;
    const auto& previous = pages[shownIndex];
    if (previous->parentViewController()) {
        // Appearance calls are sent only between appear() and disappear(); a page swapped while
        // the host is hidden gets none from here.
        if (visible_) previous->beginAppearanceTransition(false, false);
        previous->view()->removeFromSuperview();
        previous->removeFromParentViewController();
        if (visible_) previous->endAppearanceTransition();
    }
    shownIndex = index;
    for (std::size_t i = 0; i < quoteButtons_.size(); ++i) quoteButtons_[i]->setSelected(i == index);
    const auto bounds = host->view()->bounds();
    const platform::CGFloat pageTop = top_ + kQuoteBarHeight;
    host->addChildViewController(next);
    // The page takes what is left under the strip. A host view shorter than that, such as one not
    // laid out yet, gives height 0 instead of a negative one.
    next->view()->setFrame(
        {0, pageTop, bounds.size.width, std::max<platform::CGFloat>(0, bounds.size.height - pageTop)});
    if (visible_) next->beginAppearanceTransition(true, false);
    host->view()->addSubview(next->view());
    if (visible_) next->endAppearanceTransition();
    next->didMoveToParentViewController(host.get());
    // One batch at a time: the old page's ended as it went, the new page's follows.
    if (visible_) scheduleSubscription();
}

void EXMarketSpotPages::appear() {
    visible_ = true;
    scheduleSubscription();
}

void EXMarketSpotPages::disappear() {
    visible_ = false;
    // The waiting task goes first, otherwise it could subscribe the shown page after the pages
    // were told to stop.
    if (subscribeTask_) platform::DispatchQueue::main().cancel(*subscribeTask_);
    subscribeTask_.reset();
    for (const auto& page : pages) page->stopAskingTickers();
}

// Replaces the waiting request instead of adding one. Page switches at 0, 0.1 and 0.2 seconds give
// a single subscription at about 0.5, for the page shown by then, since shownIndex is read when
// the task runs.
void EXMarketSpotPages::scheduleSubscription() {
    auto& main = platform::DispatchQueue::main();
    if (subscribeTask_) main.cancel(*subscribeTask_);
    std::weak_ptr<EXMarketSpotPages> weak = weak_from_this();
    subscribeTask_ = main.schedule(kSubscribeDelay, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The id is dropped as soon as the task runs, so a later call does not try to cancel a
        // finished task.
        self->subscribeTask_.reset();
        if (self->shownIndex < self->pages.size()) self->pages[self->shownIndex]->tryToSubCoins();
    });
}

void EXMarketSpotPages::routeTicker(const std::string& pair, const EXTickerModel& ticker) {
    // Before the first pages exist shownIndex is 0 but out of range, and the ticker is dropped.
    if (shownIndex < pages.size()) pages[shownIndex]->receiveTicker(pair, ticker);
}

}  // namespace Tradehall
