#pragma once

#include <functional>
#include <memory>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIScrollView;
}  // namespace platform

namespace Tradehall {

struct EXCommonAssetModel;

// The base of the account pages of the assets screen: the two callbacks the
// hosting screen sets and the reload hook the pages override.
class EXAssetBaseVc : public BaseVC, public segmentedtitle::ListContainerList {
public:
    // Set by the hosting paging view; the page calls it as its list scrolls.
    std::function<void(platform::UIScrollView&)> listViewDidScrollCallback;
    // Set by the hosting screen; the page calls it with its new totals.
    std::function<void(const EXCommonAssetModel&)> onAssetupdate;

    // Redraws the summary and the list (after the hide switch changed).
    virtual void reloadAssets() {}
    // Loads the balances again, when a login is saved (after a login).
    virtual void refreshAssets() {}
    // Forgets the figures of the user who left (at a logout or a change of user).
    virtual void forgetUser() {}

    void viewWillDisappear(bool animated) override;
    std::shared_ptr<platform::UIView> listView() override { return view(); }
    // Paging to or from the page is its appearing and disappearing, while
    // the hosting screen itself is on screen.
    void listWillAppear() override;
    void listDidAppear() override;
    void listWillDisappear() override;
    void listDidDisappear() override;

private:
    bool hostShown() const;
};

}  // namespace Tradehall
