#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace platform {
class UIView;
}

namespace Tradehall {

// The search bar of a picker in place of its title bar: the bar is put at the
// top of `root` with the search bar filling it; the cancel button runs
// `onCancel` and each changed text goes to `onText`, as long as `bag` lives.
void embedPickerSearchBar(platform::UIView& root, const std::shared_ptr<EXNavigation>& navigation,
                          const std::shared_ptr<EXNaviSearchBar>& searchbar, std::function<void()> onCancel,
                          std::function<void(const std::string&)> onText, rx::DisposeBag& bag);

}  // namespace Tradehall
