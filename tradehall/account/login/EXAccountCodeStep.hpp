#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"

namespace Tradehall {

// Hands an account screen's context to the verification-code step and
// pushes it: a login after its first step (with that step's reply), or a
// registration after the account was registered.
void pushAccountCodeStep(const std::shared_ptr<platform::UINavigationController>& nav, const EXAccountContext& context,
                         const std::optional<EXLoginEntity>& loginReply);

}  // namespace Tradehall
