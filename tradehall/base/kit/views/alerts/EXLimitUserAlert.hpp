#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIImageView;
class UILabel;
class UITextView;
}  // namespace platform

namespace constraints {
class Constraint;
}

namespace Tradehall {

// The full-screen notice for a user whose network location the exchange
// restricts: a header picture over a card with a title and the server's
// message, whose text area grows with the message up to 0.7 of the screen.
class EXLimitUserAlert : public platform::UIView {
public:
    static std::shared_ptr<EXLimitUserAlert> create();
    explicit EXLimitUserAlert(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIView> mainView;
    std::shared_ptr<platform::UIImageView> backImgV;
    std::shared_ptr<platform::UIImageView> headerImgV;
    std::shared_ptr<platform::UIImageView> containerV;
    std::shared_ptr<platform::UIImageView> streamerImgV;
    std::shared_ptr<platform::UIImageView> moreImgV;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextView> tipsView;

    // Shows the message; the text area is its measured height plus 40,
    // capped at 0.7 of the screen height, and scrolls only when capped.
    void setMessage(const std::string& message);
    void dismiss();

    double tipsHeight() const { return tipsHeight_; }

private:
    void buildLayout();

    std::shared_ptr<constraints::Constraint> tipsHeightConstraint_;
    double tipsHeight_ = 0;
};

}  // namespace Tradehall
