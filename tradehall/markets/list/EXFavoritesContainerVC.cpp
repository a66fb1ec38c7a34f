/*
 * Shows the favourites as one spot page, or as a contract and a spot page under a segmented bar
 * when contracts are on, with a button that opens the editor. viewDidLoad reads the titles into
 * names, and their count then decides which page an index means. Both kinds of page share the
 * container's wsEventSubject, whose events also make the container decide again whether the edit
 * button is visible.
 */
#include "tradehall/markets/list/EXFavoritesContainerVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/markets/EXCoFavoriteVc.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"

namespace Tradehall {

namespace {

bool contractsOn() {
    return EXAppConfigManager::shared()->cfgModel().contractOpen == "1";
}

}  // namespace

// Created on first use. viewDidLoad asks for it just when there is more than one title, so on a
// single page the member stays null.
const std::shared_ptr<platform::UIButton>& EXFavoritesContainerVC::editBtn() {
    if (!editBtn_) {
        editBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        editBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        editBtn_->setImage(
            // One drawing for both themes: in the theme's text colour, or it is lost on the night's face.
            Keelbase::UIImageTheme::themeImageNamed("quotes_optional")->withTintColor(Keelbase::ThemeLabel::colorLite()),
            platform::UIControlStateNormal);
        std::weak_ptr<EXFavoritesContainerVC> weak =
            std::static_pointer_cast<EXFavoritesContainerVC>(shared_from_this());
        editBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->editClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return editBtn_;
}

std::vector<std::string> EXFavoritesContainerVC::configTitles() {
    if (contractsOn()) {
        // Contracts come first here; contractFavouritesShown and makeList rely on index 0 being
        // the contract page whenever there are two titles.
        return {Keelbase::localized("mainTab_text_contract"), Keelbase::localized("mainTab_text_transaction")};
    }
    return {Keelbase::localized("mainTab_text_transaction")};
}

bool EXFavoritesContainerVC::contractFavouritesShown() const {
    return names.size() > 1 && currentIdx == 0;
}

std::shared_ptr<EXFavoritesMarketVC> EXFavoritesContainerVC::shownList() const {
    // Null while the contract page is in front, and also until makeList has built the spot page,
    // so callers have to test the result.
    if (contractFavouritesShown()) return nullptr;
    return marketLists_;
}

std::shared_ptr<platform::UIViewController> EXFavoritesContainerVC::makeList(int index) {
    if (names.size() > 1 && index == 0) {
        auto contracts = Swap::EXCoFavoriteVc::create();
        contracts->wsEventSubject = wsEventSubject;
        return contracts;
    }
    marketLists_ = EXFavoritesMarketVC::create();
    // Passes on the same subject, not a new one, so an event sent there reaches the container's
    // subscription as well.
    marketLists_->wsEventSubject = wsEventSubject;
    return marketLists_;
}

void EXFavoritesContainerVC::viewDidLoad() {
    EXBaseContainerVc::viewDidLoad();
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    names = configTitles();
    if (!names.empty()) {
        segmentedDataSource()->titles = names;
        segmentedView()->setDataSource(segmentedDataSource());
        segmentedView()->reloadData();
    }
    if (names.size() == 1) {
        auto frame = segmentedView()->frame();
        frame.size.height = 0;
        segmentedView()->setFrame(frame);
    } else {
        const auto bar = segmentedView()->frame();
        const auto width = view()->bounds().size.width;
        // A 20 point square, 20 from the right edge and centred on the bar. At a width of 390,
        // with a bar at y 100 and 44 high, it lands at x 350, y 112.
        editBtn()->setFrame({width - 20 - 20, bar.origin.y + (bar.size.height - 20) / 2, 20, 20});
        view()->addSubview(editBtn());
    }
    std::weak_ptr<EXFavoritesContainerVC> weak = std::static_pointer_cast<EXFavoritesContainerVC>(shared_from_this());
    wsEventSubject
        ->subscribe([weak](const int&) {
            if (auto self = weak.lock()) self->selectedIndexDidChange();
        })
        .disposed(disposeBag_);
    // Comes after names is set, because makeList tells the contract page from the spot one by its
    // size.
    showList(currentIdx);
}

void EXFavoritesContainerVC::viewWillAppear(bool animated) {
    EXBaseContainerVc::viewWillAppear(animated);
    // Favourites may have been removed in the editor, so the button is checked again on return.
    selectedIndexDidChange();
}

void EXFavoritesContainerVC::selectedIndexDidChange() {
    // Tests the member and not the accessor, which would create a button that was never placed in
    // the view.
    if (!editBtn_) return;
    if (contractFavouritesShown()) {
        // With no favourites of the kind in front there is nothing to edit, so the button hides.
        // Each page asks its own store: contract favourites do not keep the button visible on the
        // spot page.
        editBtn_->setHidden(Swap::EXStoreData::getCollectionCoinMap().empty());
        return;
    }
    editBtn_->setHidden(XUserDefault::getCollectionCoinMap().empty());
}

void EXFavoritesContainerVC::editClick() {
    // Does nothing outside a navigation controller. A new editor is made for each tap, so it loads
    // the current favourites.
    if (auto navigation = navigationController())
        navigation->pushViewController(EXEditFavoriteContainer::create(), true);
}

}  // namespace Tradehall
