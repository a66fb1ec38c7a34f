#pragma once

#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// The titled amount input of the money-moving forms, with a line showing an
// amount and its coin (a balance, a limit) and an all label that copies it.
class EXWithDrawAmountField : public EXInputField {
public:
    static std::shared_ptr<EXWithDrawAmountField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXWithDrawAmountField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<platform::UILabel> leftSymbolLabel;
    std::shared_ptr<platform::UILabel> rightSendAllLabel;
    std::weak_ptr<platform::UIView> verticalLine;
    // The amount last shown: what the all label copies.
    std::string amount;

    // The coin's display name: its `showName` in the market store, else the symbol.
    std::string coinName() const;
    void setErrorState(bool error);
    // Eight decimals with zeros kept, or the coin's display precision.
    void setAmountText(const std::string& amount, const std::string& prefix, bool useEightDecimals);
    void setAvailableText(const std::string& amount, const std::string& prefix);
    void setFeeText(const std::string& amount, const std::string& prefix);
    // Copies `amount` into the input when it is above zero.
    void sendAll();

    void onCreate() override;

private:
    struct Parts {
        std::shared_ptr<platform::UILabel> amount, symbol, all;
        std::shared_ptr<platform::UIView> divider;
    };
    EXWithDrawAmountField(const Parts& parts, const platform::CGRect& frame);

    std::shared_ptr<platform::UIView> verticalLine_;
};

}  // namespace Tradehall
