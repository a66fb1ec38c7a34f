#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"

namespace Tradehall {

// The bound-wallet list's requests: the list, and a bind or unbind after its
// second factor. It keeps its host's loading indicator; once the model is
// gone (with its screen) no continuation runs.
class EXWalletBindListVm {
public:
    explicit EXWalletBindListVm(std::shared_ptr<LoadingHudHost> hud) : hud_(std::move(hud)) {}

    // `lost` hears that the list did not load.
    void reload(std::function<void(std::vector<ExWalletBindListItemModel>)> shown, std::function<void()> lost = {});
    void unbind(int authCodeType, const std::string& operationType, const std::string& bindId,
                std::function<void()> done);
    void bind(int authCodeType, const std::string& operationType, Web3WalletType walletType,
              const std::string& address, const std::optional<std::string>& chainId, std::function<void()> done);

private:
    std::shared_ptr<LoadingHudHost> hud_;
};

}  // namespace Tradehall
