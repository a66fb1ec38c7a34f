/*
 * Shows one strategy's running orders and finished pairs as two child pages under a tab bar, with
 * one page visible at a time. The constructor creates both pages; viewDidLoad builds the bars,
 * tabs and callbacks, then adds the pages' views and calls selectPage. Taps arrive in selectPage,
 * while the counts the pages report come back through orderCountChange into retitleTab. Index 0
 * stands for the running page and 1 for the finished one in the tab list, in selectPage and in the
 * callbacks, so the three must stay in step.
 */
#include "tradehall/quant/EXQuantDetailContainer.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/quant/EXQuantDoneVC.hpp"
#include "tradehall/quant/EXQuantPendingVC.hpp"

namespace Tradehall {

// The symbol and the two counts are copied out of item before it is moved into listItem. Members
// initialise in declaration order, so listItem has to stay declared after those three, or they
// would read a moved-from item.
EXQuantDetailContainer::EXQuantDetailContainer(std::string strategyId, EXQuantStrategyListItem item)
    : strategyID(std::move(strategyId)),
      symbol(item.symbol),
      pendingCount(item.orderingCount),
      doneCount(item.finishCount),
      listItem(std::move(item)) {
    currentVC = EXQuantPendingVC::create(strategyID, listItem);
    historyVC = EXQuantDoneVC::create(strategyID, symbol);
    // create takes just the id and the symbol, so the item is handed over separately; the finished
    // page reads its strategyStatus when it makes a request.
    historyVC->listItem = listItem;
}

std::shared_ptr<EXNavigation> EXQuantDetailContainer::navigation() {
    // Built on first use and reused afterwards. shared_from_this needs an owning shared_ptr, so
    // the constructor cannot call this.
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(),
                                           false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXQuantDetailContainer::retitleTab(const std::string& count, const char* key, int index) {
    // titles is empty until viewDidLoad fills it, so a count for a tab that does not exist yet is
    // dropped.
    if (index < 0 || index >= static_cast<int>(titles.size())) return;
    titles[static_cast<std::size_t>(index)]->setTitle(LanguageTools::getString(key) + "(" + count + ")",
                                                      platform::UIControlStateNormal);
}

// Needs the tabs and the indicator to exist, and an index of 0 or 1, since it is used directly to
// pick from titles. Choosing the current tab again just reapplies the same state, which is how
// viewDidLoad sets up the first display.
void EXQuantDetailContainer::selectPage(int index) {
    if (index != currentIdx) currentIdx = index;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        titles[i]->setSelected(static_cast<int>(i) == currentIdx);
        titles[i]->titleLabel()->setFont(static_cast<int>(i) == currentIdx ? Keelbase::ThemeFont::HeadBold()
                                                                           : Keelbase::ThemeFont::HeadRegular());
    }
    // Both pages stay in the view hierarchy and keep their rows; switching tabs changes visibility
    // and starts no request from here.
    currentVC->view()->setHidden(currentIdx != 0);
    historyVC->view()->setHidden(currentIdx != 1);
    const auto& chosen = titles[static_cast<std::size_t>(currentIdx)];
    // Centres a 30-point bar under the title, flush with the button's bottom. The first button
    // spans x 15 to 145 and ends at y 43, so its bar sits at x 65, y 40.
    indicator_->setFrame({chosen->frame().midX() - 15, chosen->frame().maxY() - 3, 30, 3});
}

void EXQuantDetailContainer::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto bar = navigation();
    // The lookup can yield no entry or an empty one, so both are tested; without a display name
    // the raw symbol is shown.
    const auto* found = symbol.empty() ? nullptr : EXAppMarketManager::shared()->marketVm->pairNamed(symbol);
    const std::string shown = found && *found && !(*found)->showName.empty() ? (*found)->showName : symbol;
    bar->middleTitle()->setText(shown + LanguageTools::getString("quant_pending_detail"));
    view()->addSubview(bar);
    bar->setNavtype(NavType::listtitle);
    const auto bounds = platform::UIScreen::mainScreen().bounds();
    const platform::CGFloat top = Keelbase::getStatusHeight2() + 44;
    auto titleBar = platform::UIView::create({0, top, bounds.size.width, 46});
    titleBar->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(titleBar);
    const std::vector<std::pair<const char*, std::string>> tabs{{"quant_ordering", pendingCount},
                                                                 {"quant_ordered", doneCount}};
    // The buttons and pages belong to this screen and hold these closures, so a strong capture
    // would form a cycle that keeps the screen alive.
    std::weak_ptr<EXQuantDetailContainer> weak = std::static_pointer_cast<EXQuantDetailContainer>(shared_from_this());
    platform::CGFloat x = 15;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto button = platform::UIButton::create({x, 0, 130, 43});
        button->setTitle(LanguageTools::getString(tabs[i].first) + "(" + tabs[i].second + ")",
                         platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        const int index = static_cast<int>(i);
        button->addTarget(
            [weak, index](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->selectPage(index);
            },
            platform::UIControlEventTouchUpInside);
        titleBar->addSubview(button);
        titles.push_back(button);
        // 130 points of button and a 10-point gap put the second tab at x 155.
        x += 140;
    }
    indicator_ = platform::UIView::create();
    indicator_->setBackgroundColor(Keelbase::ThemeView::highlight());
    titleBar->addSubview(indicator_);
    auto line = platform::UIView::create({0, 45.5, bounds.size.width, 0.5});
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    titleBar->addSubview(line);
    // The pages fill what is left below the two bars. With a status height of 20 and a screen
    // height of 800, top is 64 and the pages start at y 110 with a height of 690.
    const platform::CGRect pageFrame{0, top + 46, bounds.size.width, bounds.size.height - top - 46};
    // Read once here, so the opener has to set close before this view loads.
    currentVC->currentPrice = close;
    currentVC->orderCountChange = [weak](const std::string& count) {
        if (auto screen = weak.lock()) screen->retitleTab(count, "quant_ordering", 0);
    };
    historyVC->orderCountChange = [weak](const std::string& count) {
        if (auto screen = weak.lock()) screen->retitleTab(count, "quant_ordered", 1);
    };
    for (const auto& child : std::initializer_list<std::shared_ptr<BaseVC>>{currentVC, historyVC}) {
        addChildViewController(child);
        child->view()->setFrame(pageFrame);
        view()->addSubview(child->view());
    }
    selectPage(currentIdx);
}

}  // namespace Tradehall
