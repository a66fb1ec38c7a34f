#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace Swap {

// Adding margin to an open position or taking some off: what may be moved,
// the position's leverage, liquidation price and margin after the amount
// typed, and the change itself, a money action: after a lost reply the
// position is read again and shown as the exchange has it.
class EXChangeMarginVm : public std::enable_shared_from_this<EXChangeMarginVm> {
public:
    static std::shared_ptr<EXChangeMarginVm> create() { return std::make_shared<EXChangeMarginVm>(); }

    std::optional<EXSwapPositionModel> position;
    // Adding (true) or taking off.
    bool add = true;

    const EXContractsModel* contract() const { return position ? position->ex_contractInfo() : nullptr; }
    // What may be moved: the margin coin's free balance when adding, what the
    // position can give up when taking off, at the contract's value decimals.
    std::string available() const;

    // The position after moving `typed` (empty counts as nothing).
    struct After {
        std::string leverage;  // "" for an unknown contract
        // The liquidation price and the margin; none for a cross position, which keeps its own.
        std::optional<std::string> reducePrice;
        std::optional<std::string> margin;
    };
    After after(const std::string& typed) const;
    // The signed change sent for `typed`, at the contract's value decimals.
    std::string changeFor(const std::string& typed) const;

    // Sends the change; false, said, when nothing was typed.
    bool submit(const std::string& typed);
    Keelbase::MoneyAction& action();

    // A message for the person.
    std::function<void(const std::string&)> onFail;
    // The exchange took the change.
    std::function<void()> onChanged;
    // The position read again after a lost reply.
    std::function<void()> onPosition;
    // The action's state changed.
    std::function<void(Keelbase::MoneyAction::State)> onState;

private:
    void reloadPosition(Keelbase::MoneyAction::Answered answered);
    std::shared_ptr<Keelbase::MoneyAction> action_;
};

}  // namespace Swap
