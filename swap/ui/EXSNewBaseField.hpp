#pragma once

#include <memory>

#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXSFieldInput.hpp"

namespace Swap {

// The code-built base of the framework's fields: the shared input rules,
// applied to any input that has the field as its delegate.
class EXSNewBaseField : public EXCOCustomBaseView, public EXSFieldInput {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    // The field as its inputs' delegate.
    std::shared_ptr<platform::UITextFieldDelegate> asDelegate();
};

}  // namespace Swap
