#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

// What a field's line or box returns to once editing ends: the border colour
// in border mode, the background otherwise. Read at each end of editing, so a
// theme switch shows from the next one on.
struct FieldIdleColors {
    std::function<platform::UIColorPtr()> border;
    std::function<platform::UIColorPtr()> background;
};

// Restyles a field's line or box while its text field is being edited: the
// highlight colour while editing, the idle colours after. The program's and
// the framework's fields differ only in those idle colours.
class FieldStyle : public std::enable_shared_from_this<FieldStyle> {
public:
    explicit FieldStyle(FieldIdleColors idle);
    virtual ~FieldStyle() = default;

    // Kept for callers that own bindings of their own; a field's bindings
    // live with its text field (see bind).
    rx::DisposeBag disposebg;
    // Read at each begin of editing, so a new colour shows from the next one on.
    platform::UIColorPtr highlightColor;

    const FieldIdleColors& idleColors() const { return idle_; }

    // The one style of a kind for every field of it that makes none of its
    // own, for the run.
    template <typename Style>
    static const std::shared_ptr<Style>& sharedOf() {
        struct Slot {
            std::shared_ptr<Style> style = std::make_shared<Style>();
        };
        return platform::AppContext::current().get<Slot>().style;
    }

    // While `input` is edited `view` shows `highlightColor` (its border in
    // border mode, else its background), then the idle colour. The bindings
    // belong to the text field and end with it; the view is held weakly and
    // nothing happens once it or the style is gone, so a style that lives for
    // the whole run keeps no bound field alive.
    void bind(const std::shared_ptr<platform::UITextField>& input, const std::shared_ptr<platform::UIView>& view,
              bool borderMode);

private:
    FieldIdleColors idle_;
};

}  // namespace Keelbase
