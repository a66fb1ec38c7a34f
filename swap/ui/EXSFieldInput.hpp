#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "platform/text/NSString.hpp"
#include "platform/ui/UITextField.hpp"

namespace Swap {

// What the framework's fields allow to be typed, and the callbacks they
// share. Both field bases (from an interface file and built in code) carry it,
// and apply the rules to any input that has the field as its delegate.
// When `symbol` or `decimal` is set, numeric typing must form a valid amount.
class EXSFieldInput : public Keelbase::FieldInput {
public:
    bool hasError() const { return rxhasError.value(); }
    void setHasError(bool error) { rxhasError.accept(error); }

    // The most fraction digits an amount may have, whatever `decimal` says.
    static constexpr int kAmountDecimals = 8;

    // Whether replacing the UTF-16 `range` of `current` with `replacement`
    // is allowed under the rules above for the keyboard. A deletion is never
    // refused, so a text longer than the limit can still be shortened.
    bool allowsChange(platform::UIKeyboardType keyboard, std::string_view current, platform::NSRange range,
                      std::string_view replacement) const {
        return allowsChange(*this, keyboard, current, range, replacement);
    }
    // The same rule under any field's limits, for a field of the kit's kind.
    static bool allowsChange(const Keelbase::FieldInput& limits, platform::UIKeyboardType keyboard,
                             std::string_view current, platform::NSRange range, std::string_view replacement);

    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;

    // What every field does when its input starts or stops editing: a
    // placeholder is restyled, then the owner is told.
    void fieldEditingBegan(platform::UITextField& input);
    void fieldEditingEnded();

    virtual void setPlaceHolder(const std::string&, platform::CGFloat) {}
    virtual void setText(const std::string&) {}
    virtual void setTitle(const std::string&) {}
    virtual void hideError(bool) {}
};

}  // namespace Swap
