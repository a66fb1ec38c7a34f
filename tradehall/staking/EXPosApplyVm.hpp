#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace Tradehall {

// What the lock-amount row, the income row and the apply footer of one
// project detail share: the amount typed, kept by the screen so that it
// survives the row's reuse and the detail's reloads, and the application,
// the project's money action, which outlives every footer it makes.
class EXPosApplyVm : public std::enable_shared_from_this<EXPosApplyVm> {
public:
    std::string amount;

    // The screen opened on `projectId`: `refresh` fetches the project again
    // (telling whether it came back), `shown` is the project as last loaded
    // (none before the first load). An application whose reply is lost may
    // have gone through: the project's figures say.
    void open(const std::string& projectId, Keelbase::MoneyAction::Refresh refresh,
              std::function<const EXPosDetailProtocolEnity*()> shown);
    // Told whenever the application's state changes.
    std::function<void()> onChange;

    // On its way; held by an unknown outcome, the footer still takes a tap to say so.
    bool applying() const { return action_ && action_->sending(); }
    bool opened() const { return action_ != nullptr; }
    // Held: says so again and takes nothing.
    bool refuseWhileHeld();
    // Applies the amount exactly as typed; on success the amount empties and
    // `applied` runs. Nothing without `open` first.
    void apply(std::function<void()> applied);

private:
    std::string projectId_;
    std::shared_ptr<Keelbase::MoneyAction> action_;
};

}  // namespace Tradehall
