#include "tradehall/base/kit/web/WebVm.hpp"

#include "tradehall/base/core/network/NetManager.hpp"

namespace Tradehall {

std::vector<std::string> WebVm::headerCookies() {
    std::vector<std::string> cookies;
    for (const auto& [key, value] : NetManager::sharedInstance()->getHeaderParams())
        cookies.push_back(key + "=" + value);
    return cookies;
}

}  // namespace Tradehall
