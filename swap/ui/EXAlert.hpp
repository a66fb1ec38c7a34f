#pragma once

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

namespace Swap {

// The framework's presenter: the kit's, under the framework's own name, so
// that contract screens call `Swap::EXAlert::showSheet(...)` and friends.
class EXAlert : public Keelbase::KeelbaseAlert {};

}  // namespace Swap
