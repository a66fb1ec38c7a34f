#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/cardbuy/EXCreditCardModels.hpp"

namespace Tradehall {

// The payment service's own page: an outside page, so it gets neither the
// login cookies nor the script bridge, and no command of it reaches the app.
class EXPayServiceWebVC : public WebVC {
public:
    static std::shared_ptr<EXPayServiceWebVC> create() { return std::make_shared<EXPayServiceWebVC>(); }

protected:
    bool allowsPageScripts() const override { return false; }
};

// The notice's content: the service, a fixed explanation and the confirm button.
class EXJumpTipView : public platform::UIView {
public:
    static std::shared_ptr<EXJumpTipView> create();
    std::function<void()> sureBlock;
    std::shared_ptr<platform::UILabel> kycLabel;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> tipTitleLabel;
    std::shared_ptr<platform::UITextView> contentView;
    std::shared_ptr<platform::UIButton> sureBtn;

    void sure();

private:
    void build();
};

// Shown before the user leaves for the payment service's page.
class EXJumpTipViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXJumpTipViewController> create() { return std::make_shared<EXJumpTipViewController>(); }
    std::optional<EXPayResult> model;
    const std::shared_ptr<EXJumpTipView>& mainView();

    void updataText();
    void confirm();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXJumpTipView> mainView_;
};

}  // namespace Tradehall
