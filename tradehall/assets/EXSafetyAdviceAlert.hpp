#pragma once

#include <functional>
#include <memory>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The security advice behind the assets screen's banner: three paragraphs
// under a prompt icon, a close button and a box for not being reminded
// again. It only reports, once closed, whether the box was ticked.
class EXSafetyAdviceAlert : public NibBaseView {
public:
    static std::shared_ptr<EXSafetyAdviceAlert> create();
    using NibBaseView::NibBaseView;

    // Outlets of the interface file; the box's selected state is the tick.
    std::shared_ptr<platform::UIButton> checkboxButton;
    std::shared_ptr<platform::UILabel> contentLabel1;
    std::shared_ptr<platform::UILabel> contentLabel2;
    std::shared_ptr<platform::UILabel> contentLabel3;
    std::shared_ptr<platform::UIImageView> iconImg;
    std::shared_ptr<platform::UIView> iconBg;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UILabel> checkboxLabel;

    // Told after the alert has gone, with the tick at that moment.
    std::function<void(bool ticked)> didClose;

    void onCheckboxAction();
    void onCloseAction();

protected:
    void onCreate() override;
};

}  // namespace Tradehall
