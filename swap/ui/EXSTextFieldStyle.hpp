#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/FieldInput.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Observable.hpp"

namespace platform {
class UITextField;
class UIView;
}  // namespace platform

namespace Swap {

// Puts a highlight on a view while a text field is being edited.
class EXSTextFieldStyle : public std::enable_shared_from_this<EXSTextFieldStyle> {
public:
    // The shared style of every field that makes none of its own.
    static const std::shared_ptr<EXSTextFieldStyle>& style();
    static std::shared_ptr<EXSTextFieldStyle> create();

    // Kept for callers that own their bindings; the shared style's bindings
    // live with their fields instead (see bindHighlight).
    rx::DisposeBag disposebg;

    // While editing: the view's border colour (border mode) or background
    // takes "view.highlight"; after: "view.bgIcon" on the border, else
    // "textfield.seperator". The bindings belong to the field and end with
    // it; the view is held weakly, so neither is kept alive by the style.
    void bindHighlight(const std::shared_ptr<platform::UITextField>& textField,
                       const std::shared_ptr<platform::UIView>& effectView, bool isBorder);
};

using EXSTextFieldStylePtr = std::shared_ptr<EXSTextFieldStyle>;

// What a field object hears of its inner text field.
class EXSTextFieldProtocol : public Keelbase::TextFieldEventTarget {};

// Forwards a text field's distinct texts and its editing begin and end to
// the field object that owns it. Holds that object weakly: it owns us.
class EXSTextFieldPresenter {
public:
    explicit EXSTextFieldPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter);

    std::shared_ptr<EXSTextFieldProtocol> presenter() const { return presenter_.lock(); }
    void setPresenter(std::weak_ptr<EXSTextFieldProtocol> presenter) { presenter_ = std::move(presenter); }
    // Whether the text is not empty; while observed it also hides the
    // field's right view for an empty text. Absent until configured.
    const std::optional<rx::Observable<bool>>& vailded() const { return vailded_; }

    void configWithTextField(const std::shared_ptr<platform::UITextField>& input);

    rx::DisposeBag disposebg;

private:
    std::weak_ptr<EXSTextFieldProtocol> presenter_;
    std::optional<rx::Observable<bool>> vailded_;
};

// Field views that expose their inner text field and highlight view, with
// the shared placeholder, text and error behaviour.
class EXSTextFieldConfigurable {
public:
    virtual ~EXSTextFieldConfigurable() = default;
    virtual std::shared_ptr<platform::UITextField> baseField() const = 0;
    virtual std::shared_ptr<platform::UIView> baseHighlight() const = 0;

    // The placeholder in the regular theme font of 14, "label.colorDark".
    virtual void configPlaceHolder(const std::string& placeHolder);
    // Sets the text and sends value-changed, so the text's observers see it.
    virtual void configText(const std::string& text);
    // The highlight view and the placeholder (if any) turn "state.fail".
    virtual void showError();
    std::shared_ptr<platform::UITextField> currentTxtField() const { return baseField(); }
};

// The styled placeholder of the framework's fields, in the shade that reads
// on what the field shows on.
void exsStylePlaceholder(platform::UITextField& field, bool failed);
// What a text in the view is drawn on: the colours under it from the nearest
// opaque one, a see-through one laid over those beneath; the page's colour
// when none is opaque.
platform::UIColorPtr exsSurfaceUnder(const platform::UIView& view);

}  // namespace Swap
