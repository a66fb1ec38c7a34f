#pragma once

#include <memory>
#include <optional>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Observable.hpp"

namespace platform {
class UITextField;
}

namespace Keelbase {

struct FieldPresenterOptions {
    // Also offer `vailded()`: whether the text is not empty; while observed
    // it hides the text field's right view for an empty text.
    bool validity = false;
};

// Turns a text field's events into calls on the field object that owns it:
// its distinct texts (the current one at once) and the begin and end of
// editing. The field owns its presenter and the presenter refers back
// weakly, so the pair is freed with the field.
class FieldPresenter {
public:
    using Options = FieldPresenterOptions;

    static std::shared_ptr<FieldPresenter> create(std::weak_ptr<TextFieldEventTarget> target, Options options = {}) {
        return std::make_shared<FieldPresenter>(std::move(target), options);
    }
    explicit FieldPresenter(std::weak_ptr<TextFieldEventTarget> target, Options options = {});
    virtual ~FieldPresenter() = default;

    rx::DisposeBag disposebg;

    // Absent until a text field is bound, and always without `validity`.
    const std::optional<rx::Observable<bool>>& vailded() const { return vailded_; }

    // Bind a text field once: twice would deliver every event twice.
    void configWithTextField(const std::shared_ptr<platform::UITextField>& input);

protected:
    std::shared_ptr<TextFieldEventTarget> target() const { return target_.lock(); }
    void setTarget(std::weak_ptr<TextFieldEventTarget> target) { target_ = std::move(target); }

private:
    std::weak_ptr<TextFieldEventTarget> target_;
    Options options_;
    std::optional<rx::Observable<bool>> vailded_;
};

}  // namespace Keelbase
