#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The wallet sign-in block under the login form: an "or" divider and one
// button per wallet app. It only reports the taps.
class EXThirdPartyLoginView : public platform::UIView {
public:
    static std::shared_ptr<EXThirdPartyLoginView> create();

    std::function<void()> onMetamask;
    std::function<void()> onTokenPocket;
    std::shared_ptr<platform::UIView> orLine;
    std::shared_ptr<EXButton> metaButton;
    std::shared_ptr<EXButton> tpButton;

    virtual void setupViews();
};

}  // namespace Tradehall
