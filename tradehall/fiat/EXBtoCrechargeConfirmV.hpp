/*
 * Declares the overlay that asks for a final yes before a deposit: create() returns it built, and
 * setContent then supplies what it shows.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// The dimmed card before a deposit goes: amount, voucher, confirm or cancel.
class EXBtoCrechargeConfirmV : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCrechargeConfirmV> create();
    // Called on confirm only; cancel removes the view without telling the owner.
    std::function<void()> clickBtnBlock;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> messageLabel;
    std::shared_ptr<platform::UILabel> leftOneLabel;
    std::shared_ptr<platform::UILabel> rightOneLabel;
    std::shared_ptr<platform::UILabel> leftTwoLabel;
    std::shared_ptr<platform::UIImageView> rightTwoImgV;
    std::shared_ptr<platform::UIButton> confirmBtn;
    std::shared_ptr<platform::UIButton> cancelBtn;

    void setContent(const std::string& amountText, const std::string& imageUrl);
    void clickBtn(platform::UIButton& sender);

private:
    // Run by create() once a shared_ptr owns the view, which its handlers depend on.
    void build();
};

}  // namespace Tradehall
