/*
 * Runs the search screen by swapping two child pages under one search bar. Typed text and tapped
 * history tags both arrive at searchForKey, which picks the page and starts the search.
 * changeController performs the swap over a short delay, and text that changes meanwhile is
 * settled when the swap ends. targetVC_ is where the screen is heading, while currentVC moves only
 * once a swap is complete.
 */
#include "tradehall/markets/search/MarketSearchVC.hpp"

#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

std::shared_ptr<MarketSearchVC> MarketSearchVC::create() {
    return std::make_shared<MarketSearchVC>();
}

// Both pages exist from construction, so a caller can configure them, or set selectContract,
// before the view loads.
MarketSearchVC::MarketSearchVC() : topSearch(EXTopSearchVC::create()), topSearchRst(EXTopSearchResultVC::create()) {}

const std::shared_ptr<EXNaviSearchBar>& MarketSearchVC::searchNavi() {
    if (!searchNavi_) searchNavi_ = EXNaviSearchBar::create();
    return searchNavi_;
}

void MarketSearchVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // With a 20-point status bar, top is 64; on an 800-point screen each page then gets a height
    // of 736.
    const platform::CGFloat top = getStatusHeight2() + 44;
    const platform::CGFloat width = SCREEN_WIDTH();
    searchNavi()->setFrame({0, 0, width, top});
    view()->addSubview(searchNavi());

    // Set before handleSearchActions subscribes, because searchForKey compares targetVC_ to decide
    // whether a swap is needed.
    currentVC = targetVC_ = topSearch;
    const platform::CGRect pageFrame{0, top, width, SCREEN_HEIGHT() - top};
    addChildViewController(topSearch);
    topSearch->view()->setFrame(pageFrame);
    view()->addSubview(topSearch->view());
    addChildViewController(topSearchRst);
    // The results view gets its frame here but is not added yet: changeController adds it later
    // and sets no frame itself.
    topSearchRst->view()->setFrame(pageFrame);
    topSearch->didMoveToParentViewController(this);

    // Read only at this point, so setting selectContract after the view has loaded has no effect.
    if (selectContract) topSearchRst->selectContractTab();
    handleSearchActions();
}

void MarketSearchVC::viewDidAppear(bool animated) {
    NavCustomVC::viewDidAppear(animated);
    // A search screen is opened to type into.
    searchNavi()->searchField->becomeFirstResponder();
    prepareGuides();
}

// Both pages are children, but only the current one receives this screen's appearance changes; the
// hidden page must not believe it is shown.
std::vector<std::shared_ptr<platform::UIViewController>> MarketSearchVC::childrenForAppearanceForwarding() const {
    if (!currentVC) return {};
    return {currentVC};
}

void MarketSearchVC::handleSearchActions() {
    std::weak_ptr<MarketSearchVC> weak = std::static_pointer_cast<MarketSearchVC>(shared_from_this());
    searchNavi()->cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->searchDismiss();
        },
        platform::UIControlEventTouchUpInside);
    rx::ui::text(searchNavi()->searchField)
        .subscribe([weak](const std::string& key) {
            if (auto self = weak.lock()) self->searchForKey(key);
        })
        .disposed(searchBag_);
    topSearch->tagSignal
        .subscribe([weak](const std::string& term) {
            auto self = weak.lock();
            if (!self || term.empty()) return;
            const auto& field = self->searchNavi()->searchField;
            field->setText(term);
            // Setting text from code raises no control event, so one is sent by hand to make the
            // text subscription above see the term and search for it.
            field->sendActionsForControlEvents(platform::UIControlEventValueChanged);
        })
        .disposed(searchBag_);
}

// From the top page, typing "b" swaps to the results and searches; going on to "bt" finds the
// results already targeted and only searches. Clearing the text swaps back, and empty text on the
// top page does nothing.
void MarketSearchVC::searchForKey(const std::string& key) {
    lastKey_ = key;
    if (!key.empty()) {
        topSearchRst->keyWord = key;
        // The switch goes first: the top page's leaving cancels every batch,
        // and the results must subscribe after that, not before.
        if (targetVC_ != topSearchRst) changeController(topSearch, topSearchRst);
        topSearchRst->search();
        return;
    }
    if (targetVC_ == topSearch) return;
    changeController(topSearchRst, topSearch);
}

void MarketSearchVC::changeController(const std::shared_ptr<platform::UIViewController>& from,
                                      const std::shared_ptr<platform::UIViewController>& to) {
    // One switch at a time; the text is looked at again when it ends.
    if (switching_) {
        // Only the wish is recorded. If "b" is typed and erased within the delay, the swap to the
        // results still finishes, then lastKey_ is found empty and a second swap leads back.
        targetVC_ = to;
        return;
    }
    switching_ = true;
    targetVC_ = to;
    // Captured once and reused in the delayed part, so each begun appearance transition gets its
    // matching end even if the screen's own state changes in between.
    const bool onScreen = appearance() == Appearance::appeared;
    if (onScreen) {
        from->beginAppearanceTransition(false, true);
        to->beginAppearanceTransition(true, true);
    }
    view()->addSubview(to->view());
    to->view()->setAlpha(0);
    std::weak_ptr<MarketSearchVC> weak = std::static_pointer_cast<MarketSearchVC>(shared_from_this());
    platform::DispatchQueue::main().schedule(kSwitchDuration, [weak, from, to, onScreen] {
        auto self = weak.lock();
        if (!self) return;
        to->view()->setAlpha(1);
        from->view()->removeFromSuperview();
        if (onScreen) {
            from->endAppearanceTransition();
            to->endAppearanceTransition();
        }
        to->didMoveToParentViewController(self.get());
        from->willMoveToParentViewController(nullptr);
        self->currentVC = to;
        // Must be cleared before the nested changeController below, which would otherwise just
        // record its target and return.
        self->switching_ = false;
        // A text change during the switch may want the other page.
        const auto wanted = self->lastKey_.empty()
                                ? std::static_pointer_cast<platform::UIViewController>(self->topSearch)
                                : self->topSearchRst;
        // A request made during the swap may have left this pointing at the other page; it is
        // brought back to what is really shown before deciding again.
        self->targetVC_ = to;
        if (wanted != to) self->changeController(to, wanted);
    });
}

void MarketSearchVC::searchDismiss() {
    Keelbase::popBack(*this, true, false);
}

}  // namespace Tradehall
