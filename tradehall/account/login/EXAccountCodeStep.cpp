/*
 * Works out which kind of code a login has to enter, leaves the kind unset for a registration, and
 * pushes the code screen with a callback that builds the password screen from the confirmed
 * context. Without a navigation controller nothing happens.
 */
#include "tradehall/account/login/EXAccountCodeStep.hpp"

#include "tradehall/account/login/EXAccountPasswordVc.hpp"
#include "tradehall/account/login/EXCodeInputVc.hpp"

namespace Tradehall {

void pushAccountCodeStep(const std::shared_ptr<platform::UINavigationController>& nav, const EXAccountContext& context,
                         const std::optional<EXLoginEntity>& loginReply) {
    if (!nav) return;
    // A registration's code kind follows from its context; a login's from the first step's reply.
    std::optional<EXCodeInputType> kind;
    if (loginReply) {
        // This test comes first, so a login whose context says mail still gets gooleCode when the
        // reply holds "1".
        if (loginReply->googleAuth == "1") {
            kind = EXCodeInputType::gooleCode;
        } else {
            kind =
                context.signType == EXAccountSignUpType::mail ? EXCodeInputType::emailCode : EXCodeInputType::phoneCode;
        }
    }
    auto step = EXCodeInputVc::create(kind, context, [](const EXAccountContext& confirmed) {
        return EXAccountPasswordVc::create(EXAccountPasswordIntent::set, confirmed);
    });
    nav->pushViewController(step, true);
}

}  // namespace Tradehall
