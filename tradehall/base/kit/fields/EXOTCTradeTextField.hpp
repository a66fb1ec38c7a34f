#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// An amount input with a title above, a send-all button at its end, a line
// under it that lights up while editing, and two small labels below.
class EXOTCTradeTextField : public EXInputField {
public:
    static std::shared_ptr<EXOTCTradeTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXOTCTradeTextField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIButton> actionBtn;
    std::shared_ptr<platform::UILabel> bottomLeftLabel;
    std::shared_ptr<platform::UILabel> bottomRightLabel;
    std::function<void()> sendAllCallback;

    void onCreate() override;
    void onActionBtnClick();

private:
    EXOTCTradeTextField(std::shared_ptr<platform::UIButton> action, std::shared_ptr<platform::UILabel> left,
                        std::shared_ptr<platform::UILabel> right, const platform::CGRect& frame);
};

}  // namespace Tradehall
