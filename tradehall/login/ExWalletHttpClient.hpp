#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/login/EXCodeGroupView.hpp"
#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

struct ExWalletNonceModel : EXBaseModel {
    std::string message;
    std::string nonce;
    std::string timestamp;
    std::string nonceStr;
    static ExWalletNonceModel fromDictionary(const platform::Value::Object& d) { return *makeRecord<ExWalletNonceModel>(d); }
};
BOOST_DESCRIBE_STRUCT(ExWalletNonceModel, (EXBaseModel), (message, nonce, timestamp, nonceStr))

// What the exchange says of a signed wallet: bound to an account (with the
// second factor it asks for) or not yet, with the code that links it.
struct ExWalletBindStatusModel : EXBaseModel {
    int isBind = 0;
    std::string token;
    std::string type;  // 0 none, 1 authenticator, 2 SMS, 3 e-mail code
    std::string code;
    static ExWalletBindStatusModel fromDictionary(const platform::Value::Object& d) { return *makeRecord<ExWalletBindStatusModel>(d); }
};
BOOST_DESCRIBE_STRUCT(ExWalletBindStatusModel, (EXBaseModel), (isBind, token, type, code))

struct ExWalletLoginSuccessModel : EXBaseModel {
    std::string token;
    std::string quicktoken;
    static ExWalletLoginSuccessModel fromDictionary(const platform::Value::Object& d) { return *makeRecord<ExWalletLoginSuccessModel>(d); }
};
BOOST_DESCRIBE_STRUCT(ExWalletLoginSuccessModel, (EXBaseModel), (token, quicktoken))

// The sheet that asks for the second factor of a wallet login.
class EXWalletCodeSheet : public platform::UIView {
public:
    static std::shared_ptr<EXWalletCodeSheet> create(int type, std::function<void(const std::string&)> onCode);
    EXWalletCodeSheet(int type, std::function<void(const std::string&)> onCode);

    const int type;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXCodeGroupView> codeGroupView;
    std::shared_ptr<platform::UIButton> closeBtn;

private:
    void build();
    std::function<void(const std::string&)> onCode_;
    rx::DisposeBag bag_;
};

// The wallet login exchange with the exchange: nonce, human check, the
// wallet's signature, the bind status, and the confirmation.
class ExWalletHttpClient {
public:
    using StatusHandler = std::function<void(const ExWalletBindStatusModel&)>;

    static ExWalletHttpClient& shared();

    // Runs the exchange for a connected address; failures are shown here and
    // end the run.
    void fetchNonce(const std::shared_ptr<platform::UIViewController>& host, const std::string& address,
                    const std::optional<std::string>& chainId, bool tokenPocket, StatusHandler completion);
    // Type 0 logs in at once; 1 to 3 ask for that code in a sheet (SMS and
    // e-mail codes are sent first, with `operationType`) and hand it to `onCode`.
    void confirmLoginWithVerification(int type, const std::string& operationType, const std::string& token,
                                      const std::shared_ptr<platform::UIViewController>& screen,
                                      std::function<void(const std::string&)> onCode);
    void walletLoginConfirmStep(int type, const std::string& operationType, const std::string& token,
                                const std::shared_ptr<platform::UIViewController>& screen,
                                std::function<void(const std::string&)> onCode) {
        confirmLoginWithVerification(type, operationType, token, screen, std::move(onCode));
    }
    // The confirmation; a success is kept like any login.
    void login(const std::string& code, const std::string& token,
               const std::shared_ptr<platform::UIViewController>& screen, std::function<void(bool)> completion = {});
    // Turns the linked wallets' login protection on or off; the completion
    // gets the new state, a failure shows its message and calls nothing.
    void switchLoginProtection(bool turnOn, const std::shared_ptr<platform::UIViewController>& screen,
                               std::function<void(bool)> completion);
};

}  // namespace Tradehall
