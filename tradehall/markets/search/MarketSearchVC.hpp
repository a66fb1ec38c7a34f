#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/markets/search/EXTopSearchResultVC.hpp"
#include "tradehall/markets/search/EXTopSearchVC.hpp"

namespace Tradehall {

// The pair search: a search bar over the top-search page while the text is
// empty and over the results while it is not.
class MarketSearchVC : public NavCustomVC {
public:
    static constexpr double kSwitchDuration = 0.2;
    static std::shared_ptr<MarketSearchVC> create();
    MarketSearchVC();

    std::shared_ptr<platform::UIViewController> currentVC;
    const std::shared_ptr<EXTopSearchVC> topSearch;
    const std::shared_ptr<EXTopSearchResultVC> topSearchRst;
    bool selectContract = false;

    const std::shared_ptr<EXNaviSearchBar>& searchNavi();

    void handleSearchActions();
    void searchForKey(const std::string& key);
    void changeController(const std::shared_ptr<platform::UIViewController>& from,
                          const std::shared_ptr<platform::UIViewController>& to);
    void searchDismiss();
    void prepareGuides() {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

protected:
    std::vector<std::shared_ptr<platform::UIViewController>> childrenForAppearanceForwarding() const override;

private:
    // The page shown, or being switched to.
    std::shared_ptr<platform::UIViewController> targetVC_;
    bool switching_ = false;
    std::string lastKey_;
    std::shared_ptr<EXNaviSearchBar> searchNavi_;
    rx::DisposeBag searchBag_;
};

}  // namespace Tradehall
