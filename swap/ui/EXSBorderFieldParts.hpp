#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/Observable.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSFieldInput.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// What the two bordered amount boxes share (the one from its interface file
// and the one built in code): the box, the input with its title and unit,
// the focus highlight and the forwarding of the input's events.
class EXSBorderFieldParts : public EXSTextFieldProtocol, public EXSTextFieldConfigurable {
public:
    std::shared_ptr<platform::UIView> bgView = platform::UIView::create();
    std::shared_ptr<platform::UILabel> unitLabel = platform::UILabel::create();
    std::shared_ptr<platform::UITextField> input = platform::UITextField::create();
    // While true, `placeLabel` hides as soon as there is text.
    bool placeHoderCenter = false;
    EXSTextFieldStylePtr style = EXSTextFieldStyle::style();
    std::shared_ptr<EXSTextFieldPresenter> presenter;
    std::shared_ptr<platform::UIView> leftView = platform::UIView::create();
    std::shared_ptr<platform::UILabel> leftLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> placeLabel = platform::UILabel::create();

    // Whether the input holds text; absent until the field is set up.
    const std::optional<rx::Observable<bool>>& tfVaild() const;

    void textValueChanged(const std::string& value) override;
    void inputDidBeginEditing() override;
    void inputDidEndEditing() override;
    std::shared_ptr<platform::UITextField> baseField() const override { return input; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return bgView; }

protected:
    // The field's input rules and callbacks.
    virtual EXSFieldInput& fieldInput() = 0;
    // The looks of the title and the centred placeholder.
    void styleLabels();
    // Box colours and focus border, the presenter bound to the input and the
    // title as the input's left view; `self` is this object, shared.
    void bindInput(platform::UIView& field, const std::shared_ptr<EXSBorderFieldParts>& self);
};

}  // namespace Swap
