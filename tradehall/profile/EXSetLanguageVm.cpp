/*
 * Passes one language item to the kit, the program's store and the contract framework, in that
 * order, and sends the network query last, ignoring its result.
 */
#include "tradehall/profile/EXSetLanguageVm.hpp"

#include <algorithm>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

std::string underscored(std::string code) {
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

}  // namespace

void EXSetLanguageVm::speak(const AppCfgLanListItem& item) {
    Keelbase::LanguageHandler::shareInstance().setLanguage(item.id);
    LanguageTools::shareInstance().selectedLan = item;
    Swap::EXLanguageTools::shareInstance().setLanguage(item.id);
    // Gets the underscore form, "en_US" for an id of "en-US", while the kit and the contract
    // framework receive the id unchanged.
    LanguageTools::shareInstance().changeLan(underscored(item.id));
    Swap::EXContractNetwork::queryPublicInfo([](const Swap::EXPublicInfoModel&) {},
                                             [](const std::optional<Swap::EXSError>&) {}, false);
}

}  // namespace Tradehall
