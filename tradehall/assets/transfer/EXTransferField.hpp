#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextField;
}  // namespace platform

namespace Tradehall {

// An amount input of the transfer forms whose all-in button fills in the
// available balance.
class EXTransferField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXTransferField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTransferField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> baseLine_;
    std::shared_ptr<platform::UILabel> bottomLabel;
    std::shared_ptr<platform::UILabel> symbolLabel;
    // What the all-in action fills in.
    std::string avalibleBalance;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();
    rx::DisposeBag disposebg;
    std::shared_ptr<platform::UIView> middleView;
    std::string placeHolder;
    std::shared_ptr<platform::UIButton> allInButton;

    const EXTextFieldPresenterPtr& presenter();
    // Puts the available balance into the input and reports the change, also when it is empty.
    void allInAction();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void setInputText(const std::string& text) override { configText(text); }
    void setTitleText(const std::string& text) override;

    std::shared_ptr<platform::UITextField> input() const override { return input_; }
    std::shared_ptr<platform::UIView> baseLine() const override { return baseLine_; }

    void textValueChanged(const std::string& value) override { reportValueChanged(value); }
    void inputDidBeginEditing() override { reportBeginEditing(input_.get()); }
    void inputDidEndEditing() override { reportEndEditing(); }

private:
    void buildViews();

    std::shared_ptr<platform::UITextField> input_;
    EXTextFieldPresenterPtr presenter_;
};

}  // namespace Tradehall
