#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// A confirmation alert whose positive button works only once its check box
// is ticked; either button reports its index (0 positive, 1 passive) and closes it.
class EXReconfirmAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXReconfirmAlertView> create();

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> messageLabel;
    std::shared_ptr<EXCheckBox> checkCondition;
    std::shared_ptr<EXButton> positiveBtn;
    std::shared_ptr<EXButton> passitiveBtn;
    std::function<void(int)> alertCallback;

    void configure(const std::string& title, const std::string& message, const std::string& checkText,
                   const std::string& passiveTitle, const std::string& positiveTitle);
    void positveAction();
    void passtiveAction();

private:
    void setup();
};

}  // namespace Tradehall
