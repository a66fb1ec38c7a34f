#include "keelbase/ui/fields/FieldPresenter.hpp"

#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

FieldPresenter::FieldPresenter(std::weak_ptr<TextFieldEventTarget> target, Options options)
    : target_(std::move(target)), options_(options) {}

void FieldPresenter::configWithTextField(const std::shared_ptr<platform::UITextField>& input) {
    if (!input) return;
    if (options_.validity) {
        std::weak_ptr<platform::UITextField> weakInput = input;
        vailded_ = rx::ui::text(input).map([weakInput](const std::string& text) {
            const bool filled = !text.empty();
            if (auto field = weakInput.lock())
                if (field->rightView()) field->rightView()->setHidden(!filled);
            return filled;
        });
    }
    forwardTextFieldEvents(input, target_, disposebg);
}

}  // namespace Keelbase
