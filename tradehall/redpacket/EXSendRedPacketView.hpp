#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/network/RedPacketAPIEndPoint.hpp"
#include "tradehall/base/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/base/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketFormRules.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXInputSheetModel;
class EXSelectionField;
class EXTextField;

// One sending form (lucky or identical) and its payment flow: confirm,
// create, codes, pay. The creation and the payment are money actions of the
// form: the send button stays disabled while one is out, and after a lost
// reply until the balance has come back from the exchange.
class EXSendRedPacketView : public EXView {
public:
    using EXView::EXView;

    std::shared_ptr<EXRedPakcetPublicInfoEntity> redPakcetPublicInfoEntity =
        std::make_shared<EXRedPakcetPublicInfoEntity>();
    std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> entity = std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    EXCreateRedPacketEntity createEntity;
    EXSendRedPacketType type = EXSendRedPacketType::normal;
    std::vector<std::string> bindType;
    std::string outOrderId;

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
    void setCoinEntity(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coin);
    // The coins enabled for this kind of packet, in the public list's order.
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> offeredCoins() const;
    // The wheel sheet of `offeredCoins`; confirming makes the choice the form's coin.
    void showCoinChoice();
    void refreshTotal();
    void updateSendEnabled();
    void clickChooseBtn();
    void clickSendBtn();
    bool checkInput();
    // The creation and the payment, held while out and after a lost reply.
    const std::shared_ptr<Keelbase::MoneyAction>& submitAction() const { return submit_; }

    // The payment flow.
    std::vector<EXConfirmPayAlertModel> payItems() const;
    std::vector<std::shared_ptr<EXInputSheetModel>> safetyRows() const;
    // The create request's body values, in the request's order.
    std::optional<std::vector<std::string>> createValues() const;
    void confirmSend();
    void createRedPacket();
    void showSafetySheet(const EXCreateRedPacketEntity& created, const std::string& amount);
    void sendSmsCode();
    void submitSafetyForm(const std::map<std::string, std::string>& form, const EXCreateRedPacketEntity& created,
                          const std::string& amount);
    void paySucceeded(const EXPlatformPEntity& paid, const std::string& amount);
    // Empties what a person typed, once the packet it made is paid.
    void clearInputs();
    // After a payment: the packet's creation record and serial, for the
    // poster and the sent detail the screen opens.
    std::function<void(const EXCreateRedPacketEntity&, const std::string&)> onPaid;

protected:
    void onCreate() override;
    void onBind() override;

private:
    void pay(const RedPacketAPIEndPoint& endpoint, const std::string& amount);
    // The balances again from the exchange, this form's coin shown anew.
    void reloadBalance(Keelbase::MoneyAction::Answered answered);
    std::shared_ptr<EXSendRedPacketView> self();
    std::shared_ptr<Keelbase::MoneyAction> submit_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
