#pragma once

#include <memory>

#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSFieldInput.hpp"
#include "swap/ui/EXSNibBaseView.hpp"

namespace Swap {

// The base of the framework's fields laid out from an interface file: the
// shared input rules, applied to any input that has the field as its delegate.
class EXSBaseField : public EXSNibBaseView, public EXSFieldInput {
public:
    using EXSNibBaseView::EXSNibBaseView;

    // The field as its inputs' delegate.
    std::shared_ptr<platform::UITextFieldDelegate> asDelegate();
};

}  // namespace Swap
