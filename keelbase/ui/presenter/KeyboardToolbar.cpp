#include "keelbase/ui/presenter/KeyboardToolbar.hpp"

#include "platform/core/AppContext.hpp"

namespace Keelbase {

namespace {

struct KeyboardAutoToolbarSetting {
    bool enabled = true;
};

}  // namespace

bool& KeyboardToolbar::enableAutoToolbar() {
    return platform::AppContext::current().get<KeyboardAutoToolbarSetting>().enabled;
}

}  // namespace Keelbase
