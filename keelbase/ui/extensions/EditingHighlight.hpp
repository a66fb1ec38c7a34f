#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "platform/graphics/UIColor.hpp"

namespace platform {
class UITextField;
class UIView;
}  // namespace platform

namespace Keelbase {

// The colours an editing highlight takes; each is read when its event comes,
// so a theme switch shows from the next editing on.
struct EditingHighlightColors {
    std::function<platform::UIColorPtr()> editing;
    std::function<platform::UIColorPtr()> endBorder;
    std::function<platform::UIColorPtr()> endBackground;
};

// While `input` is being edited `view` shows the editing colour, as its
// border colour in border mode or else as its background; after editing the
// matching end colour. `view` is held weakly and nothing happens once it or
// `guard` is gone. The subscriptions go into `bag` and end with it.
void bindEditingHighlight(const std::shared_ptr<platform::UITextField>& input,
                          const std::shared_ptr<platform::UIView>& view, bool borderMode,
                          EditingHighlightColors colors, std::weak_ptr<const void> guard, rx::DisposeBag& bag);

}  // namespace Keelbase
