#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXSendRedPacketVm.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXSelectionField;
class EXTextField;

// One sending form (lucky or identical): it draws its model
// (`EXSendRedPacketVm`), which holds the typed figures, the coin, the
// requests and the money action, and forwards what the person does to it;
// the confirmation, the coin wheel and the codes sheet are its own.
class EXSendRedPacketView : public EXView {
public:
    using EXView::EXView;

    EXSendRedPacketType type = EXSendRedPacketType::normal;

    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<EXSelectionField> coinTextField;
    std::shared_ptr<EXTextField> totalAmountTextField;
    std::shared_ptr<platform::UILabel> availableLabel;
    std::shared_ptr<EXTextField> numTextField;
    std::shared_ptr<platform::UILabel> totalAmountLabel;
    std::shared_ptr<EXTextField> wishTextField;
    std::shared_ptr<platform::UIButton> chooseBtn;
    std::shared_ptr<platform::UILabel> promptLabel;
    std::shared_ptr<EXButton> sendBtn;
    std::shared_ptr<platform::UILabel> refundPromptLabel;

    // Runs once after `type` is set.
    void applyType();
    void setPublicInfo(const std::shared_ptr<EXRedPakcetPublicInfoEntity>& info);
    void setCoinEntity(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coin);
    const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coinEntity() const { return model_->coin(); }
    const std::shared_ptr<EXSendRedPacketVm>& model() const { return model_; }
    // After a payment: the packet's creation record and serial, for the
    // poster and the sent detail the screen opens.
    std::function<void(const EXCreateRedPacketEntity&, const std::string&)> onPaid;

protected:
    void onCreate() override;
    void onBind() override;

private:
    // Everything shown, from the model.
    void render();
    // The wheel sheet of the offered coins; confirming makes the choice the form's coin.
    void showCoinChoice();
    void confirmSend();
    void showSafetySheet();
    std::shared_ptr<EXSendRedPacketView> self();
    std::shared_ptr<EXSendRedPacketVm> model_ = EXSendRedPacketVm::create(EXSendRedPacketType::normal);
};

}  // namespace Tradehall
