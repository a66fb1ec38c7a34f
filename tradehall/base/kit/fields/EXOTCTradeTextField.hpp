#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

// An amount input with a title above, a send-all button at its end, a line
// under it that lights up while editing, and two small labels below.
class EXOTCTradeTextField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXOTCTradeTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXOTCTradeTextField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> actionBtn;
    std::shared_ptr<platform::UILabel> bottomLeftLabel;
    std::shared_ptr<platform::UILabel> bottomRightLabel;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();
    std::function<void()> sendAllCallback;

    const EXTextFieldPresenterPtr& presenter();
    void onCreate() override;
    void onActionBtnClick();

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
    EXTextFieldPresenterPtr presenter_;
};

}  // namespace Tradehall
