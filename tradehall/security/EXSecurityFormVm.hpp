#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"

namespace Tradehall {

// The requests of the password and binding screens. Codes go whenever a
// sheet's button asks; a change goes once: while one is out a second
// confirm sends nothing, and it may go again once its reply (or its loss)
// came. Before a new address's or number's codes are asked, the server
// checks it; only the latest check's pass opens the sheet. A refusal is
// the network layer's toast; `failed` follows it and a lost reply alike.
class EXSecurityFormVm : public std::enable_shared_from_this<EXSecurityFormVm> {
public:
    using Done = std::function<void()>;
    static std::shared_ptr<EXSecurityFormVm> create() { return std::make_shared<EXSecurityFormVm>(); }

    // The SMS code of `operationType`, to the bound number unless a new one is given.
    void sendSmsCode(const std::string& operationType, const std::string& countryCode = "",
                     const std::string& mobile = "");
    // The e-mail code of `operationType`, to the bound address when `email` is "".
    void sendEmailCode(const std::string& email, const std::string& operationType);
    void checkAccount(const std::string& keyWord, bool isPhone, Done passed);

    // Each false when a change is still out and this one was not sent.
    bool changeLoginPassword(const std::string& old, const std::string& fresh, const std::string& smsCode,
                             const std::string& googleCode, Done done, Done failed = {});
    bool changeFundPassword(const std::string& password, const std::string& smsCode, const std::string& googleCode,
                            Done done);
    bool bindEmail(const std::string& smsCode, const std::string& googleCode, const std::string& newCode,
                   const std::string& email, Done done);
    bool updateEmail(const std::string& oldCode, const std::string& newCode, const std::string& smsCode,
                     const std::string& googleCode, const std::string& email, Done done);
    bool bindPhone(const std::string& googleCode, const std::string& countryCode, const std::string& mobile,
                   const std::string& newCode, Done done);
    bool updatePhone(const std::string& oldCode, const std::string& googleCode, const std::string& countryCode,
                     const std::string& mobile, const std::string& newCode, Done done);
    // A phone bound or changed: the user's record says so at once, with its
    // check on, and is asked for again.
    static void phoneBound(const std::string& mobile);
    bool openPhoneCheck(Done done);
    bool closePhoneCheck(const std::string& smsCode, const std::string& googleCode, Done done);

    bool submitting() const { return submitting_; }

private:
    // Sends what `request` makes, unless a submit is still out; false then.
    bool submit(const std::function<rx::Single<EXVoidModel>()>& request, Done done, Done failed);
    void fire(const rx::Single<EXVoidModel>& request);

    bool submitting_ = false;
    Keelbase::LatestRequest checks_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
