#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

class SLSwapHorDetailView;

// The funding-rate dialog: funding time with its countdown, the current and
// the next rate. The owner writes the right labels and presents it.
class EXSwapRateAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapRateAlertView> create();
    EXSwapRateAlertView();

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<SLSwapHorDetailView> firstView;
    std::shared_ptr<SLSwapHorDetailView> secondView;
    std::shared_ptr<SLSwapHorDetailView> thirdView;
    std::shared_ptr<platform::UIButton> confirmButton;
    std::shared_ptr<platform::UIButton> cancel;

    // Closes the alert on show.
    void clickConfirmButton();

private:
    void build();
};

}  // namespace Swap
