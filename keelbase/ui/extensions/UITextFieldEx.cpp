/*
 * Adds a start-up read hook, a clear button and styled placeholders to text fields. At load, one
 * static registers the text field's awake in a mutex-guarded list and a second runs the list,
 * which installs the hook. The clear button calls the same clear function that code can call
 * directly, so both empty the field and notify in the same way.
 */
#include "keelbase/ui/extensions/UITextFieldEx.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"

namespace Keelbase {

namespace {

std::mutex& awakeMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a static in another source file can register before this one is
// initialised; NoDestructor keeps the list from being destroyed at exit.
std::vector<SelfAware::Awake>& awakes() {
    static platform::NoDestructor<std::vector<SelfAware::Awake>> list;
    return *list;
}

}  // namespace

bool SelfAware::registerAwake(Awake awake) {
    std::lock_guard lock(awakeMutex());
    awakes().push_back(awake);
    return true;
}

void NothingToSeeHere::harmlessFunction() {
    std::vector<SelfAware::Awake> list;
    {
        // The list is copied under the lock and run outside it, so an awake that registers another
        // does not lock the same mutex twice. What it adds waits for the next run.
        std::lock_guard lock(awakeMutex());
        list = awakes();
    }
    for (auto awake : list) awake();
}

std::string UITextFieldAwake::swizzled_text(const platform::UITextField& field, const std::string& stored) {
    if (field.keyboardType() != platform::UIKeyboardType::decimalPad) return stored;
    // The exchange is made in a copy: "1,5" reads as "1.5" while the stored text keeps its comma.
    std::string text = stored;
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void UITextFieldAwake::awake() {
    static std::once_flag once;
    std::call_once(once, [] { platform::UITextField::setTextReadHook(&UITextFieldAwake::swizzled_text); });
}

namespace {

// The text field is the kit's one self-aware type; the run happens once,
// when the kit is loaded, before any field can be read.
const bool textFieldRegistered = SelfAware::registerAwake(&UITextFieldAwake::awake);
// Must stay below textFieldRegistered: statics in one source file are initialised in order of
// definition, and an earlier run would find that entry missing.
const bool startUpRun = [] {
    static std::once_flag runOnce;
    std::call_once(runOnce, [] { NothingToSeeHere::harmlessFunction(); });
    return true;
}();

}  // namespace

void clear(platform::UITextField& field) {
    field.setText("");
    // Setting text from code sends no editing event by itself, so observers are told here.
    field.sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

void setModifyClearButton(platform::UITextField& field, bool) {
    auto button = platform::UIButton::create({0, 0, 35, 32});
    button->setImage(UIImageTheme::themeImageNamedFromPod("public_deleteall"), platform::UIControlStateNormal);
    button->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // The left inset leaves 35 - 19 = 16 points of width for the image, at the right, while the
    // whole button takes the touch.
    button->setImageEdgeInsets({0, 19, 0, 0});
    // The field holds the button through its right view, so a strong pointer here would form a
    // cycle. shared_from_this needs the field to be owned by a shared_ptr already.
    std::weak_ptr<platform::UITextField> weak =
        std::static_pointer_cast<platform::UITextField>(field.shared_from_this());
    button->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto target = weak.lock()) clear(*target);
        },
        platform::UIControlEventTouchUpInside);
    auto container = platform::UIView::create(button->frame());
    container->setBackgroundColor(platform::UIColor::clearColor());
    container->addSubview(button);
    field.setRightView(container);
    field.setRightViewMode(platform::UITextFieldViewMode::whileEditing);
    // This button stands in for the field's own clear button, never beside it.
    field.setClearButtonMode(platform::UITextFieldViewMode::never);
}

void setPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                       std::shared_ptr<platform::UIColor> color, platform::CGFloat font) {
    setPlaceHolderAtt(field, placeholder, std::move(color), font, platform::UIFontWeight::regular);
}

void setPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                       std::shared_ptr<platform::UIColor> color, platform::CGFloat font,
                       platform::UIFontWeight weight) {
    platform::NSTextAttributes attributes;
    attributes.foregroundColor = std::move(color);
    attributes.font = UIFontEx::fontWith(font, weight);
    field.setAttributedPlaceholder(platform::NSAttributedString::create(placeholder, attributes));
}

}  // namespace Keelbase
