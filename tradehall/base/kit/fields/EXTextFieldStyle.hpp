#pragma once

#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// Restyles a field's line or box while its text field is being edited.
class EXTextFieldStyle : public std::enable_shared_from_this<EXTextFieldStyle> {
public:
    static std::shared_ptr<EXTextFieldStyle> create();
    // The one style of every field that makes none of its own.
    static const std::shared_ptr<EXTextFieldStyle>& shared();

    rx::DisposeBag disposebg;
    // Read at each event, so a new colour shows from the next editing on.
    platform::UIColorPtr highlightColor;

    // Border mode: the view's border colour follows editing ("view.highlight"
    // while editing, "view.border" after); background mode: its background
    // ("view.highlight", then "textfield.seperator"). The view is held weakly:
    // the shared style lives for the whole run and must not keep every bound
    // view alive with it.
    void bind(const std::shared_ptr<platform::UITextField>& input, const std::shared_ptr<platform::UIView>& view,
              bool borderMode);

    EXTextFieldStyle();
};

using EXTextFieldStylePtr = std::shared_ptr<EXTextFieldStyle>;

}  // namespace Tradehall
