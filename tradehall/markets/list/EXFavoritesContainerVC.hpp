#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/markets/list/EXBaseContainerVc.hpp"

namespace Tradehall {

class EXFavoritesMarketVC;

// The favourites page of the markets tab: spot favourites, beside contract
// favourites when contracts are on, with the button that opens the editor
// while the shown favourites are not empty.
class EXFavoritesContainerVC : public EXBaseContainerVc {
public:
    static std::shared_ptr<EXFavoritesContainerVC> create() { return std::make_shared<EXFavoritesContainerVC>(); }

    // Any value from a favourites page re-checks the edit button.
    std::shared_ptr<rx::PublishSubject<int>> wsEventSubject = std::make_shared<rx::PublishSubject<int>>();

    const std::shared_ptr<platform::UIButton>& editBtn();
    // The spot favourites list while its tab is shown.
    std::shared_ptr<EXFavoritesMarketVC> shownList() const;
    // The spot favourites list once made.
    const std::shared_ptr<EXFavoritesMarketVC>& marketLists() const { return marketLists_; }
    bool contractFavouritesShown() const;

    void editClick();
    std::vector<std::string> configTitles() override;
    std::shared_ptr<platform::UIViewController> makeList(int index) override;
    void selectedIndexDidChange() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<EXFavoritesMarketVC> marketLists_;
    std::shared_ptr<platform::UIButton> editBtn_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
