#pragma once

#include <memory>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

// A titled input with a paste button that replaces the text with the
// clipboard's, whole: the typing rules govern typing only.
class EXPasteField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXPasteField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXPasteField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::NSLayoutConstraint> topHeight;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<CMLocalizedButton> pasteBtn;
    // Marks that a title is shown; owners set `topHeight` themselves.
    bool showTitle = false;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();

    void pasteAction();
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
    EXTextFieldPresenterPtr presenter_;
};

// The search box of the navigation area: icon, text and a cancel button.
// It only styles its parts; owners observe the text field and the button.
class EXNaviSearchBar : public platform::UIView {
public:
    static std::shared_ptr<EXNaviSearchBar> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXNaviSearchBar(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIButton> searchIcon;
    std::shared_ptr<platform::UITextField> searchField;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<platform::UIView> borderBg;
    std::shared_ptr<platform::UIView> contentView;

    void onCreate();

private:
    void buildViews();
};

// An input in a bordered box with a unit label; the border lights up while editing.
class EXBorderField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXBorderField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXBorderField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIView> bgView;
    std::shared_ptr<platform::UILabel> unitLabel;
    const EXTextFieldStylePtr style = EXTextFieldStyle::shared();
    const EXTextFieldPresenterPtr& presenter();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void setInputText(const std::string& text) override { configText(text); }

    std::shared_ptr<platform::UITextField> input() const override { return input_; }
    // The whole box shows the error colour.
    std::shared_ptr<platform::UIView> baseLine() const override { return bgView; }

    void textValueChanged(const std::string& value) override { reportValueChanged(value); }
    void inputDidBeginEditing() override { reportBeginEditing(input_.get()); }
    void inputDidEndEditing() override { reportEndEditing(); }

private:
    void buildViews();

    std::shared_ptr<platform::UITextField> input_;
    EXTextFieldPresenterPtr presenter_;
};

class EXTextField;

// A container of one titled text field with its title switched on.
class EXCommonInputView : public platform::UIView {
public:
    static std::shared_ptr<EXCommonInputView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCommonInputView(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<EXTextField> input;

    void onCreate();
};

}  // namespace Tradehall
