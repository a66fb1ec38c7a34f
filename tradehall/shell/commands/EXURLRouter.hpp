#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The query of a URL as name -> value, percent-escapes removed; a name
// written without "=" maps to "", and a repeated name keeps its last value.
using EXURLQuery = std::map<std::string, std::string>;

// A small URL router: patterns "scheme://host/path" written without a query,
// each bound to an open handler or a screen factory. A URL matches a pattern
// when its scheme, host and path are the pattern's exactly (the scheme as
// written, so "vorrelCommand" is not "vorrelcommand"); its query goes to the
// handler as a map. Main thread only.
class EXURLRouter {
public:
    using OpenHandler = std::function<bool(const EXURLQuery&)>;
    using Factory = std::function<std::shared_ptr<platform::UIViewController>(const EXURLQuery&)>;

    static std::shared_ptr<EXURLRouter> create() { return std::make_shared<EXURLRouter>(); }

    // False when the pattern does not parse as a URL or carries a query.
    bool handle(std::string_view pattern, OpenHandler handler);
    bool registerFactory(std::string_view pattern, Factory factory);

    // Runs the matching open handler; false when the URL does not parse or
    // matches none, else the handler's answer.
    bool open(std::string_view url) const;
    // The screen the matching factory makes; none when nothing matches.
    std::shared_ptr<platform::UIViewController> viewController(std::string_view url) const;

    static EXURLQuery queryParameters(std::string_view url);

private:
    std::map<std::string, OpenHandler> handlers_;
    std::map<std::string, Factory> factories_;
};

}  // namespace Tradehall
