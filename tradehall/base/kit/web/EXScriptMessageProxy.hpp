#pragma once

#include <memory>

#include "platform/services/WKWebView.hpp"

namespace Tradehall {

// Hands a web view's script messages to a receiver it holds weakly, so the
// content controller that keeps the proxy keeps no screen alive; a message
// for a receiver that is gone is dropped. Made only with its receiver.
class EXScriptMessageProxy : public platform::WKScriptMessageHandler {
public:
    static std::shared_ptr<EXScriptMessageProxy> create(std::weak_ptr<platform::WKScriptMessageHandler> delegate);
    explicit EXScriptMessageProxy(std::weak_ptr<platform::WKScriptMessageHandler> delegate)
        : delegate(std::move(delegate)) {}

    const std::weak_ptr<platform::WKScriptMessageHandler> delegate;

    void userContentControllerDidReceiveScriptMessage(platform::WKUserContentController& controller,
                                                      const platform::WKScriptMessage& message) override;
};

}  // namespace Tradehall
