#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The content of the full-screen result page.
struct EXFullScreenAlertModel : EXBaseModel {
    std::string alertTitle;
    std::string alertMsg;
    std::string iconName;

    static EXFullScreenAlertModel failModelForAuth();
    static EXFullScreenAlertModel successForAuth();
};
BOOST_DESCRIBE_STRUCT(EXFullScreenAlertModel, (EXBaseModel), (alertTitle, alertMsg, iconName))

// A full-screen result page that counts 3, 2, 1 and closes itself, or closes
// at the (throttled) close button; `dismissBlock` runs before it goes.
class EXFullScreenAlertVc : public platform::UIViewController {
public:
    static constexpr int kCountdown = 3;

    static std::shared_ptr<EXFullScreenAlertVc> create() { return std::make_shared<EXFullScreenAlertVc>(); }

    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<platform::UIImageView> iconImg;
    std::shared_ptr<platform::UILabel> alertTitleLabel;
    std::shared_ptr<platform::UILabel> alertMsgLabel;
    std::shared_ptr<platform::UILabel> autoTImerLabel;
    std::shared_ptr<platform::UIView> msgView;
    rx::Disposable disposable;
    std::function<void()> dismissBlock;
    EXFullScreenAlertModel alertModel;

    void loadView() override;
    void viewDidLoad() override;
    void close();

private:
    void startCountdown();
    void showRemaining(int seconds);

    rx::DisposeBag bag_;
    bool closed_ = false;
};

}  // namespace Tradehall
