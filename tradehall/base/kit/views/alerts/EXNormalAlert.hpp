#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace constraints {
class Constraint;
}

namespace Tradehall {

// The standard centred alert: an optional title, a message and one or two
// buttons. Configure it once, set `alertCallback`, show it through the alert
// presenter; a tap closes it and reports the button 0.4 s later (0 positive,
// 1 passive).
class EXNormalAlert : public NibBaseView {
public:
    static std::shared_ptr<EXNormalAlert> create();
    explicit EXNormalAlert(const platform::CGRect& frame = platform::CGRect{});

    static constexpr double kCallbackDelay = 0.4;

    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<platform::UIView> messageView;
    std::shared_ptr<platform::UIView> btnView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> msgLabel;
    std::shared_ptr<platform::UIButton> passiveBtn;
    std::shared_ptr<platform::UIButton> positiveBtn;
    std::shared_ptr<constraints::Constraint> btnHeight;
    std::function<void(int)> alertCallback;
    std::shared_ptr<platform::UIView> alertIconBg;
    std::shared_ptr<platform::UIImageView> alertIcon;

    // One button: without a title the title area becomes a 20 pt gap.
    void configAlert(const std::optional<std::string>& title, const std::string& message,
                     const std::string& buttonTitle, double lineSpacing);
    // Two buttons: without a title the title area stays as laid out.
    void configTwoButtons(const std::optional<std::string>& title, const std::string& message,
                          const std::string& passiveTitle, const std::string& positiveTitle);

    void positveAction();
    void passtiveAction();
    // Escape is the passive button of two; an alert of one button waits for it.
    bool accessibilityPerformEscape() override;

    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void setMessage(const std::string& message, double lineSpacing);
    void report(int index);
};

}  // namespace Tradehall
