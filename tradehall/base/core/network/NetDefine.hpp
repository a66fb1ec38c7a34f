#pragma once

#include <string>

namespace Tradehall {

// Addresses other components take from the host holder.
class NetDefine {
public:
    // The first step of the captcha component.
    static std::string getTartCaptcha();
    // The cookie domain of the API host: ".b.c" for a.b.c, an IPv4 host as it is.
    static std::string domain_host_url();
};

}  // namespace Tradehall
