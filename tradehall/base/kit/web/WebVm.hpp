#pragma once

#include <string>
#include <vector>

namespace Tradehall {

// What the web page screen takes from the request layer.
class WebVm {
public:
    // The login cookies of the exchange's pages: every common request header
    // as key "=" value, the token among them.
    static std::vector<std::string> headerCookies();
};

}  // namespace Tradehall
