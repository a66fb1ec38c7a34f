#include "keelbase/ui/fields/FieldStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "keelbase/ui/extensions/EditingHighlight.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

FieldStyle::FieldStyle(FieldIdleColors idle) : highlightColor(ThemeView::highlight()), idle_(std::move(idle)) {}

void FieldStyle::bind(const std::shared_ptr<platform::UITextField>& input,
                      const std::shared_ptr<platform::UIView>& view, bool borderMode) {
    if (!input) return;
    std::weak_ptr<FieldStyle> weakSelf = weak_from_this();
    EditingHighlightColors colors{[weakSelf] {
                                      auto self = weakSelf.lock();
                                      return self ? self->highlightColor : platform::UIColorPtr(ThemeView::highlight());
                                  },
                                  idle_.border, idle_.background};
    bindEditingHighlight(input, view, borderMode, std::move(colors), weakSelf, disposeBag(*input));
}

}  // namespace Keelbase
