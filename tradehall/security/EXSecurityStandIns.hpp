#pragma once

#include <memory>

#include "tradehall/placeholders/EXStandInVC.hpp"

namespace Tradehall {

// The security centre's rows that open screens of the binding and password
// work still under way, and the linked-wallet list of the identity and
// wallet work: each a titled screen until its real one lands.
#define TRADEHALL_SECURITY_STAND_IN(Name, TitleKey)                                \
    class Name : public EXStandInVC {                                              \
    public:                                                                        \
        Name() : EXStandInVC(TitleKey) {}                                          \
        static std::shared_ptr<Name> create() { return std::make_shared<Name>(); } \
    };

TRADEHALL_SECURITY_STAND_IN(EXMoblieOneVC, "register_text_phone")
TRADEHALL_SECURITY_STAND_IN(EXEmailBindingVC, "register_text_mail")
TRADEHALL_SECURITY_STAND_IN(EXGoogleOpenVC, "title_google_verified")
TRADEHALL_SECURITY_STAND_IN(EXChangePWVC, "register_text_loginPwd")
TRADEHALL_SECURITY_STAND_IN(EXThirdPartyAccountBindListVC, "title_third_account_bind")

#undef TRADEHALL_SECURITY_STAND_IN

}  // namespace Tradehall
