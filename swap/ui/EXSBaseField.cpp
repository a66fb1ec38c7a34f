/*
 * Returns the field itself as a delegate sharing its ownership, so a shared pointer must already
 * own it.
 */
#include "swap/ui/EXSBaseField.hpp"

namespace Swap {

std::shared_ptr<platform::UITextFieldDelegate> EXSBaseField::asDelegate() {
    return std::static_pointer_cast<EXSBaseField>(shared_from_this());
}

}  // namespace Swap
