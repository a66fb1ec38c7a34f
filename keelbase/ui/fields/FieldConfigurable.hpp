#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

// How a field's placeholder takes its grey (or its failure colour): as the
// theme gives it, or in the nearest shade of it that reads on what the field
// is drawn on.
enum class PlaceholderShade { asGiven, readableOnSurface };

// The placeholder `text` in the regular face at `points`, "label.colorDark",
// or "state.fail" when `failed`, shaded as asked.
void stylePlaceholder(platform::UITextField& field, const std::string& text, bool failed, PlaceholderShade shade,
                      platform::CGFloat points = 14);
// What a text in the view is drawn on: the colours under it from the nearest
// opaque one, a see-through one laid over those beneath; the page's colour
// when none is opaque.
platform::UIColorPtr surfaceUnder(const platform::UIView& view);

// Placeholder, text and error look for a field view that shows its text
// field and a line (or box) that takes the error colour.
class FieldConfigurable {
public:
    explicit FieldConfigurable(PlaceholderShade shade = PlaceholderShade::asGiven) : shade_(shade) {}
    virtual ~FieldConfigurable() = default;

    // The placeholder at 14 points (see stylePlaceholder).
    virtual void configPlaceHolder(const std::string& placeHolder);
    // Sets the text and sends value-changed, so observers see it like typing.
    virtual void configText(const std::string& text);
    // The line in "state.fail"; a placeholder too, when there is one.
    virtual void showError();

    PlaceholderShade placeholderShade() const { return shade_; }

protected:
    virtual std::shared_ptr<platform::UITextField> configuredField() const = 0;
    virtual std::shared_ptr<platform::UIView> configuredLine() const = 0;

private:
    PlaceholderShade shade_;
};

}  // namespace Keelbase
