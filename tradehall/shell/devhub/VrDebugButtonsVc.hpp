#pragma once

#include <memory>

#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"

namespace Tradehall {

// The button samples: the standard button in its colours, the direction
// buttons, a check box, and two route links. The highlighted button starts
// in its loading state; the first link starts it, the second ends it.
class VrDebugButtonsVc : public platform::UIViewController {
public:
    static constexpr platform::CGFloat kSpinnerSize = 26;
    static constexpr const char* kMarketLink = "trovane://home/market?name=ETF";
    static constexpr const char* kContractLink = "trovane://home/slContract/detail?contractId=1";

    static std::shared_ptr<VrDebugButtonsVc> create() { return std::make_shared<VrDebugButtonsVc>(); }

    std::shared_ptr<EXButton> highlightBtn;
    std::shared_ptr<EXButton> upColorBtn;
    std::shared_ptr<EXButton> downColorBtn;
    std::shared_ptr<EXButton> disableBtn;
    std::shared_ptr<EXButton> borderBtn;
    std::shared_ptr<EXDirectionButton> directionBtn;
    std::shared_ptr<EXDirectionButton> doubleTriangleBtn;
    std::shared_ptr<EXButton> textBtn;
    std::shared_ptr<EXCheckBox> checkButton;

    void viewDidLoad() override;

    // The highlighted button loads and the market link is routed.
    void testRestart();
    // The contract link is routed and the highlighted button stops loading.
    void actionTest();

private:
    void buildViews();
};

}  // namespace Tradehall
