#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

// Collects the second-factor codes of a sensitive action of the signed-in
// user: a sheet with an SMS row while the phone check is on and a Google row
// while the authenticator is on, handed back keyed "smsAuthCode" and
// "googleCode". The SMS row's button sends the code.
class EXSmsService : public std::enable_shared_from_this<EXSmsService> {
public:
    static std::shared_ptr<EXSmsService> create() { return std::make_shared<EXSmsService>(); }

    rx::DisposeBag disposeBag;
    std::function<void(const std::map<std::string, std::string>&)> onServiceFinishCallback;

    // The rows the current user's switches ask for, SMS first.
    static std::vector<EXInputSheetModelPtr> rows();
    void verify();
    // The sheet's row button: only the SMS row sends, 0.4 s after the tap.
    void send(const std::string& key);
};

}  // namespace Tradehall
