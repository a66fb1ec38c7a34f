#pragma once

#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

// The titled amount input of the money-moving forms, with a line showing an
// amount and its coin (a balance, a limit) and an all label that copies it.
class EXWithDrawAmountField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXWithDrawAmountField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXWithDrawAmountField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> amountLabel;
    std::shared_ptr<platform::UILabel> leftSymbolLabel;
    std::shared_ptr<platform::UILabel> rightSendAllLabel;
    std::weak_ptr<platform::UIView> verticalLine;
    // The amount last shown: what the all label copies.
    std::string amount;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();

    // The coin's display name: its `showName` in the market store, else the symbol.
    std::string coinName() const;
    void setErrorState(bool error);
    // Eight decimals with zeros kept, or the coin's display precision.
    void setAmountText(const std::string& amount, const std::string& prefix, bool useEightDecimals);
    void setAvailableText(const std::string& amount, const std::string& prefix);
    void setFeeText(const std::string& amount, const std::string& prefix);
    // Copies `amount` into the input when it is above zero.
    void sendAll();
    const EXTextFieldPresenterPtr& presenter();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void setInputText(const std::string& text) override { configText(text); }
    void setTitleText(const std::string& text) override { titleLabel->setText(text); }

    std::shared_ptr<platform::UITextField> input() const override { return input_; }
    std::shared_ptr<platform::UIView> baseLine() const override { return baseLine_; }

    void textValueChanged(const std::string& value) override { reportValueChanged(value); }
    void inputDidBeginEditing() override { reportBeginEditing(input_.get()); }
    void inputDidEndEditing() override { reportEndEditing(); }

private:
    void buildViews();

    std::shared_ptr<platform::UITextField> input_;
    std::shared_ptr<platform::UIView> baseLine_;
    std::shared_ptr<platform::UIView> verticalLine_;
    EXTextFieldPresenterPtr presenter_;
};

}  // namespace Tradehall
