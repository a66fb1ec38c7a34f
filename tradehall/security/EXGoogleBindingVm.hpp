#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The authenticator's requests: the key to bind, the binding and its
// removal. A binding or removal the exchange took is the stored user's
// authenticator state at once, whether or not the screen is still there.
class EXGoogleBindingVm {
public:
    static std::shared_ptr<EXGoogleBindingVm> create() { return std::make_shared<EXGoogleBindingVm>(); }

    void fetchKey(std::function<void(const std::string& googleKey)> landed);
    void bind(const std::string& loginPwd, const std::string& googleCode, const std::string& googleKey,
              std::function<void()> bound);
    // The SMS code a removal asks for.
    void sendRemovalCode();
    void unbind(const std::string& smsCode, const std::string& googleCode, std::function<void()> unbound);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
