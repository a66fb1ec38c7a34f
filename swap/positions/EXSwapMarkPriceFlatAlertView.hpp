#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Swap {

// One line of an order: side, contract, and the volume between its captions.
class EXSwapAlertConfirmView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapAlertConfirmView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSwapAlertConfirmView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> typeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> volumeLeftLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> volumeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> volumeRightLabel = platform::UILabel::create();

private:
    void build();
};

// The confirmation of a close at market price: title, a red tip, a message,
// the order's line when asked for, and cancel and confirm. Confirm closes the
// alert first and then runs `confirmCallback`. Create with
// `EXSwapMarkPriceFlatAlertView::create()` and present it through the kit's
// alert presenter.
class EXSwapMarkPriceFlatAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapMarkPriceFlatAlertView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSwapMarkPriceFlatAlertView(const platform::CGRect& frame);

    std::function<void()> confirmCallback;
    bool isShowConfirmView() const { return isShowConfirmView_; }
    // Shows the order's line, with the buttons below it; off puts them under the message.
    void setIsShowConfirmView(bool show);

    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> tipsLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> messageLabel = platform::UILabel::create();
    std::shared_ptr<EXSwapAlertConfirmView> confirmView;
    std::shared_ptr<platform::UIButton> cancelButton = platform::UIButton::create();
    std::shared_ptr<platform::UIButton> confirmButton = platform::UIButton::create();

    // Texts of the alert; an empty one leaves its part as it is.
    void config(const std::string& title, const std::string& message, const std::string& cancelText,
                const std::string& confirmText, const std::string& tipsText);
    void configAttr(const std::string& title, const std::shared_ptr<platform::NSAttributedString>& message,
                    const std::string& cancelText, const std::string& confirmText, const std::string& tipsText);
    // The order's line: side text and colour, contract name, volume.
    void updateVolume(const std::string& type, const std::shared_ptr<platform::UIColor>& typeColor,
                      const std::string& name, const std::string& volume);

    void clickCancelButton();
    void clickConfirmButton();

private:
    void initLayout();
    void placeButtons();
    bool isShowConfirmView_ = false;
};

}  // namespace Swap
