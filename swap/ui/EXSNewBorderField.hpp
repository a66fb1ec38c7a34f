#pragma once

#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSNewBaseField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// The bordered amount box of the contract forms, built in code: a text input
// and a unit label in a box whose border shows focus. Every distinct text
// reaches `textfieldValueChangeBlock` once.
class EXSNewBorderField : public EXSNewBaseField, public EXSTextFieldProtocol, public EXSTextFieldConfigurable {
public:
    using EXSNewBaseField::EXSNewBaseField;

    std::shared_ptr<platform::UIView> bgView = platform::UIView::create();
    std::shared_ptr<platform::UILabel> unitLabel = platform::UILabel::create();
    std::shared_ptr<platform::UITextField> input = platform::UITextField::create();
    bool onlyInput = false;
    bool titleTop = false;
    // While true, `placeLabel` hides as soon as there is text.
    bool placeHoderCenter = false;
    std::shared_ptr<platform::UIColor> customBgColor;
    EXSTextFieldStylePtr style = EXSTextFieldStyle::style();
    std::shared_ptr<EXSTextFieldPresenter> presenter;
    std::shared_ptr<platform::UIView> leftView = platform::UIView::create();
    std::shared_ptr<platform::UILabel> leftLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> placeLabel = platform::UILabel::create();

    void textValueChanged(const std::string& value) override;
    void inputDidBeginEditing() override;
    void inputDidEndEditing() override;
    std::shared_ptr<platform::UITextField> baseField() const override { return input; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return bgView; }

protected:
    void setSubView() override;
};

}  // namespace Swap
