#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

class EXButton;

// After a login without a quick-unlock method: offers the device's
// biometric login, or a gesture password where there is none.
class GesstureAlertVC : public BaseVC {
public:
    static std::shared_ptr<GesstureAlertVC> create() { return std::make_shared<GesstureAlertVC>(); }

    const std::shared_ptr<platform::UILabel> titleL = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> detailL = platform::UILabel::create();
    const std::shared_ptr<platform::UIImageView> IMG = platform::UIImageView::create();
    // "1" fingerprint, "2" face, "3" gesture; "0" until the device has answered.
    std::string type = "0";
    const std::shared_ptr<platform::UILabel> statusLabel = platform::UILabel::create();
    std::shared_ptr<EXButton> settingBtn;
    std::shared_ptr<platform::UIButton> removeBtn;

    void viewDidLoad() override;
    void configure(const std::string& method);
    void Setting();
    void remove();

    // Whether the signed-in user has neither biometric login nor a gesture password.
    static bool isDue();
    // Pushes a fresh prompt on the root navigation stack when it is due.
    static void pushGestureAlertVc();
};

}  // namespace Tradehall
