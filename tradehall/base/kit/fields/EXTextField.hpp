#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

// The standard titled input: a title above a text field, a base line under
// it, an extra label for a hint or unit, and an eye button for passwords.
class EXTextField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTextField(const platform::CGRect& frame = platform::CGRect{});

    static constexpr platform::CGFloat rightMargin = 25;
    static constexpr platform::CGFloat topMargin = 22;
    static constexpr platform::CGFloat bottomMargin = 24;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::NSLayoutConstraint> inputRightMargin;
    std::shared_ptr<platform::NSLayoutConstraint> topMarginConsaint;
    std::shared_ptr<platform::UIButton> privacyBtn;
    std::shared_ptr<platform::UILabel> extraLabel;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();
    rx::DisposeBag disposebg;

    bool enablePrivacyModel() const { return privacyModel_; }
    // Password mode: room for the eye, text hidden at once. Turning it off
    // keeps the text hidden.
    void setEnablePrivacyModel(bool enabled);
    bool enableTitleModel() const { return titleModel_; }
    // Shows the title: the input area moves down by `topMargin`.
    void setEnableTitleModel(bool enabled);
    void applyPrivacyMode();
    void privacyDidTap(platform::UIButton& sender);
    void setExtraText(const std::string& text);
    const EXTextFieldPresenterPtr& presenter();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void setInputText(const std::string& text) override;
    void setTitleText(const std::string& text) override;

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
    bool privacyModel_ = false;
    bool titleModel_ = false;
};

using EXTextFieldPtr = std::shared_ptr<EXTextField>;

}  // namespace Tradehall
