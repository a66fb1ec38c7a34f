#include "keelbase/foundation/URLQueryMap.hpp"

namespace Keelbase {

std::optional<std::map<std::string, std::string>> queryMap(const platform::URL& url) {
    if (!url.query()) return std::nullopt;
    std::map<std::string, std::string> map;
    for (auto& item : url.queryItems()) {
        if (item.value)
            map.insert_or_assign(std::move(item.name), std::move(*item.value));
        else
            map.erase(item.name);
    }
    return map;
}

}  // namespace Keelbase
