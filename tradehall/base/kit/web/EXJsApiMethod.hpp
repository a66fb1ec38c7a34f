#pragma once

#include <string>

#include "platform/services/WKWebView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// A page command of "exchangeRouter", read by key name from its JSON text.
struct JSModel : EXBaseModel {
    std::string routerName;
    // Handed on as the common jump's extra value.
    std::string symbol;
};
BOOST_DESCRIBE_STRUCT(JSModel, (EXBaseModel), (routerName, symbol))

// The native object every web page screen offers its pages' scripts:
// "exchangeInfo" answers the login token, language and theme, and
// "exchangeRouter" carries the page's commands (login, identity steps, back
// to the main screen, the two share pictures, and the shell's common jumps).
// The token and the commands are for the main frame of the exchange's own
// pages only; any other caller gets an empty token and no command runs.
class EXJsApiMethod : public platform::WKScriptObject {
public:
    static constexpr const char* kInfo = "exchangeInfo";
    static constexpr const char* kRouter = "exchangeRouter";

    bool hasMethod(const std::string& method) const override;
    // "exchangeInfo" answers at once and completely; "exchangeRouter" never answers.
    void callMethod(const platform::WKScriptCall& call, Reply reply) override;

    // The info reply for a caller: pretty-printed JSON of "exchange_token",
    // "exchange_lan" and "exchange_skin".
    static std::string exchangeInfo(const platform::WKFrameInfo& caller);
    // Runs a page command; false when it was refused or unreadable.
    static bool exchangeRouter(const std::string& argument, const platform::WKFrameInfo& caller);
    // Whether the bridge acts for this caller: the main frame of an exchange page.
    static bool trusts(const platform::WKFrameInfo& caller);
};

}  // namespace Tradehall
