#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Keelbase {

// Opens the application's page in the system settings, when the platform can.
void openApplicationSettings();

// A 44-point red banner saying the network is unavailable; a tap anywhere on
// it opens the system settings. Screens place it above their content.
class EXEmptyNetworkCell : public platform::UIView {
public:
    static std::shared_ptr<EXEmptyNetworkCell> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXEmptyNetworkCell(const platform::CGRect& frame);

    std::shared_ptr<platform::UIButton> bgbutton;  // over the whole banner
    std::shared_ptr<platform::UIImageView> image1;
    std::shared_ptr<platform::UILabel> titleLable;
    std::shared_ptr<platform::UIImageView> image2;

    void checkNetAction() { openApplicationSettings(); }

private:
    void build();
};

}  // namespace Keelbase
