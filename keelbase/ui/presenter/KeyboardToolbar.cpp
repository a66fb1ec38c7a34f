#include "keelbase/ui/presenter/KeyboardToolbar.hpp"

namespace Keelbase {

bool& KeyboardToolbar::enableAutoToolbar() {
    static bool enabled = true;
    return enabled;
}

}  // namespace Keelbase
