/*
 * Passes script messages on to a receiver that may disappear at any time, without prolonging its
 * life between messages.
 */
#include "tradehall/base/kit/web/EXScriptMessageProxy.hpp"

namespace Tradehall {

std::shared_ptr<EXScriptMessageProxy> EXScriptMessageProxy::create(
    std::weak_ptr<platform::WKScriptMessageHandler> delegate) {
    return std::make_shared<EXScriptMessageProxy>(std::move(delegate));
}

void EXScriptMessageProxy::userContentControllerDidReceiveScriptMessage(platform::WKUserContentController& controller,
                                                                        const platform::WKScriptMessage& message) {
    // The locked pointer keeps the receiver alive until its handler has returned.
    if (auto receiver = delegate.lock()) receiver->userContentControllerDidReceiveScriptMessage(controller, message);
}

}  // namespace Tradehall
