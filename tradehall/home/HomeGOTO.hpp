#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class UIViewController;
}

namespace Tradehall {

// Opens a tappable home item through the command-link router: an in-app
// target "action?extra", or else its web address as one encoded value.
// Server texts reach the router only as a known action key or an http(s)
// address; anything else opens nothing.
class HomeGOTO {
public:
    // The parameter part of the last in-app target.
    std::string coinMap;
    std::weak_ptr<platform::UIViewController> vc;

    void open(const std::shared_ptr<platform::UIViewController>& from, const std::string& nativeUrl,
              const std::string& webUrl, const std::string& title);

    // Letters and digits stay, every other byte is escaped.
    static std::string encodeAlphanumerics(std::string_view text);
    // Whether the address is absolute with the scheme http or https.
    static bool isWebAddress(std::string_view address);
};

}  // namespace Tradehall
