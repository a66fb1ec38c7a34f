/*
 * Holds the typed amount and runs the application for one project through a money action. open
 * must come first, since it creates that action; until then apply does nothing and refuseWhileHeld
 * answers false. The action's callbacks reach this object through weak pointers, so it has to be
 * owned by a shared_ptr for them to have any effect.
 */
#include "tradehall/staking/EXPosApplyVm.hpp"

#include <cstdio>

#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

void EXPosApplyVm::open(const std::string& projectId, Keelbase::MoneyAction::Refresh refresh,
                        std::function<const EXPosDetailProtocolEnity*()> shown) {
    projectId_ = projectId;
    action_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(EXPosProjectDetailVM::applyRow(), projectId), std::move(refresh),
        // What the project has raised and what the person has left to put in, as last loaded.
        [shown = std::move(shown)](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
            // Read through the callback each time a mark is wanted, so it reflects the latest
            // load; without a record there is no mark to compare.
            const auto* record = shown ? shown() : nullptr;
            if (!record) return std::nullopt;
            const auto figure = [](double value) {
                char text[32];
                // Seventeen significant digits tell any two different finite doubles apart, so
                // even the smallest change in a figure changes its text.
                std::snprintf(text, sizeof text, "%.17g", value);
                return std::string(text);
            };
            return Keelbase::MoneyMark{{"raised", figure(record->raiseAmount)},
                                       {"balance", figure(record->balance)}};
        },
        [](const std::string& text) { NetworkUI::shared().showFail(text); });
    // This object owns the action, so a strong capture here would form a cycle and neither would
    // be freed.
    action_->onChange = [weak = weak_from_this()](Keelbase::MoneyAction::State) {
        auto self = weak.lock();
        if (self && self->onChange) self->onChange();
    };
}

bool EXPosApplyVm::refuseWhileHeld() {
    return action_ && action_->refuseWhileHeld();
}

void EXPosApplyVm::apply(std::function<void()> applied) {
    if (!action_) return;
    (void)action_->run<CommonStringModel>(EXPosProjectDetailVM::applyRow(),
                                          EXPosProjectDetailVM::applyProject(amount, projectId_),
                                          [weak = weak_from_this(), applied = std::move(applied)](
                                              const CommonStringModel&) {
                                              auto self = weak.lock();
                                              // If the screen's model is gone by the time the
                                              // reply arrives, applied is skipped too.
                                              if (!self) return;
                                              // The amount went in: the next detail starts empty.
                                              self->amount.clear();
                                              // Runs after the clearing, so a reload started here
                                              // already sees the empty amount.
                                              if (applied) applied();
                                          },
                                          {});
}

}  // namespace Tradehall
