#pragma once

#include <memory>

#include "tradehall/placeholders/EXStandInVC.hpp"

namespace Tradehall {

// The security centre's linked-wallet row opens the list of the identity and
// wallet work: a titled screen until its real one lands.
#define TRADEHALL_SECURITY_STAND_IN(Name, TitleKey)                                \
    class Name : public EXStandInVC {                                              \
    public:                                                                        \
        Name() : EXStandInVC(TitleKey) {}                                          \
        static std::shared_ptr<Name> create() { return std::make_shared<Name>(); } \
    };

TRADEHALL_SECURITY_STAND_IN(EXThirdPartyAccountBindListVC, "title_third_account_bind")

#undef TRADEHALL_SECURITY_STAND_IN

}  // namespace Tradehall
