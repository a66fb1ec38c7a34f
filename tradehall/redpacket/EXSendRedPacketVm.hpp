#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/redpacket/EXRedPacketFormRules.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

namespace Tradehall {

class EXInputSheetModel;

// One sending form (lucky or identical) and its payment flow: create, codes,
// pay. The creation and the payment are one money action: sending stays off
// while one is out, and after a lost reply until the balance has come back
// from the exchange. After a payment the form's coin shows the balance less
// what was paid, and what was typed is emptied.
class EXSendRedPacketVm : public std::enable_shared_from_this<EXSendRedPacketVm> {
public:
    static std::shared_ptr<EXSendRedPacketVm> create(EXSendRedPacketType type);
    explicit EXSendRedPacketVm(EXSendRedPacketType type);

    EXSendRedPacketType type;
    // The public information (default wish, the codes' operation type).
    std::shared_ptr<EXRedPakcetPublicInfoEntity> publicInfo = std::make_shared<EXRedPakcetPublicInfoEntity>();
    // The codes the payment asks for: "2" the SMS code, "1" the authenticator's.
    std::vector<std::string> bindType;

    // What the person typed; `setWish` answers the wish as kept.
    std::string amount;
    std::string count;
    std::string wish;
    bool onlyNew = false;
    void setAmount(const std::string& text);
    void setCount(const std::string& text);
    std::string setWish(const std::string& text);
    void toggleOnlyNew();

    // The form's coin, with its balance as last heard; none chosen is an empty record.
    const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coin() const { return coin_; }
    // A coin chosen or read anew: an amount with more decimals than it allows is cut.
    void setCoin(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& chosen);
    // The coins enabled for this kind of packet, in the public list's order.
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> offeredCoins() const;

    // What the form shows.
    std::string coinName() const;
    std::string availableLine() const;
    std::string totalLine() const;
    std::string refundPrompt() const;
    std::string wishPlaceholder() const;
    bool sendEnabled() const;
    std::vector<EXConfirmPayAlertModel> payItems() const;
    std::vector<std::shared_ptr<EXInputSheetModel>> safetyRows() const;
    // The create request's body values, in the request's order.
    std::optional<std::vector<std::string>> createValues() const;

    // The send tap: false, said, while held or when the input is refused.
    bool prepare();
    // The confirmed payment's first step; the codes sheet follows (`onCreated`).
    void createPacket();
    void sendSmsCode();
    // The codes sheet's form: pays the created packet.
    void submitCodes(const std::map<std::string, std::string>& form);
    const std::shared_ptr<Keelbase::MoneyAction>& submitAction() const { return submit_; }

    EXCreateRedPacketEntity created;
    std::string outOrderId;

    // Anything shown changed.
    std::function<void()> onChange;
    // A message for the person.
    std::function<void(const std::string&)> onFail;
    // The packet was created: its codes sheet is due.
    std::function<void(const EXCreateRedPacketEntity&)> onCreated;
    // After a payment: the packet's creation record and serial.
    std::function<void(const EXCreateRedPacketEntity&, const std::string&)> onPaid;

private:
    void changed();
    void say(const std::string& text);
    void pay(const RedPacketAPIEndPoint& endpoint);
    void paid(const EXPlatformPEntity& reply);
    void reloadBalance(Keelbase::MoneyAction::Answered answered);
    // The coins and the chosen one's balance loaded anew, the first offered when none is chosen yet.
    void reloadForm();

    std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> coin_ = std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    // Until the public list first answers the form shows no coin at all.
    bool coinSet_ = false;
    // What the created packet costs, taken off the balance once paid.
    std::string paying_;
    std::shared_ptr<Keelbase::MoneyAction> submit_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
