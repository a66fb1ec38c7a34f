#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The slider captcha panel until the login feature builds it out: a plain
// panel of the captcha's size, so the screens that show it have something
// of the right class to present.
class EXCapchaView : public platform::UIView {
public:
    static constexpr platform::CGFloat kHeight = 300;

    static std::shared_ptr<EXCapchaView> create();
    EXCapchaView();

    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, kHeight}; }
};

}  // namespace Tradehall
