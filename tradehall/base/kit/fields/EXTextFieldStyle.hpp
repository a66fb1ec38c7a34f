#pragma once

#include <memory>

#include "keelbase/ui/fields/FieldStyle.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// The program's field style: after editing a border takes "view.border", a
// line "textfield.seperator".
class EXTextFieldStyle : public Keelbase::FieldStyle {
public:
    static std::shared_ptr<EXTextFieldStyle> create();
    // The one style of every field that makes none of its own.
    static const std::shared_ptr<EXTextFieldStyle>& shared();
    // The idle colours above.
    static Keelbase::FieldIdleColors idle();

    EXTextFieldStyle();
};

using EXTextFieldStylePtr = std::shared_ptr<EXTextFieldStyle>;

}  // namespace Tradehall
