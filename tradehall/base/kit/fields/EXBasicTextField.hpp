#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// The entry forms' field: one input in a rounded, bordered box whose border
// lights while it is edited and whose background shows an error; the typed
// text bold, the kit's clear button while editing.
class EXBasicTextField : public EXInputField {
public:
    static std::shared_ptr<EXBasicTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXBasicTextField(const platform::CGRect& frame = platform::CGRect{});

    void onCreate() override;

protected:
    EXBasicTextField(EXInputFieldConfig config, const platform::CGRect& frame);
};

using EXBasicTextFieldPtr = std::shared_ptr<EXBasicTextField>;

// The entry forms' password: the text hidden until the eye reveals it, and at
// most 32 characters on any keyboard.
class EXSecureTextField : public EXBasicTextField {
public:
    static std::shared_ptr<EXSecureTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSecureTextField(const platform::CGRect& frame = platform::CGRect{});

    void onCreate() override;
    // Selected while the text shows.
    const std::shared_ptr<platform::UIButton>& eye() const { return eye_; }

private:
    EXSecureTextField(std::shared_ptr<platform::UIButton> eye, const platform::CGRect& frame);
    std::shared_ptr<platform::UIButton> eye_;
};

}  // namespace Tradehall
