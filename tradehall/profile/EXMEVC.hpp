#pragma once

#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMEView.hpp"
#include "tradehall/profile/EXMEVm.hpp"

namespace Tradehall {

// The personal centre: the profile header, the banner row and the menu, with
// a day/night switch in the bar. Everything is fetched again on each
// appearance: the banner, the user, the unread count and the verification level.
class EXMEVC : public NavCustomVC {
public:
    static std::shared_ptr<EXMEVC> create() { return std::make_shared<EXMEVC>(); }

    rx::DisposeBag bag;
    // The reward centre's entry asked for after the banner, while it is out.
    std::shared_ptr<void> rewardCenterRequest;
    // The verification level and the unread count.
    const std::shared_ptr<EXMEVm> meVm = EXMEVm::create();

    const std::shared_ptr<EXMEView>& mainView();
    const std::shared_ptr<platform::UIButton>& dayNightChangebtn();

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setThemeWithBtn(platform::UIButton& button);
    void getAuthInfo();
    void getNoRead();

private:
    std::shared_ptr<EXMEView> mainView_;
    std::shared_ptr<platform::UIButton> dayNightChangebtn_;
};

}  // namespace Tradehall
