#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UITextField.hpp"

namespace Keelbase {

// Types whose class-level `awake` runs once, early in the process's life,
// without the application calling it. Registration is static: each such
// type adds its awake here at load time.
class SelfAware {
public:
    using Awake = void (*)();
    // Adds a type's awake; returns true so it can seed a static.
    static bool registerAwake(Awake awake);
};

class NothingToSeeHere {
public:
    // Calls `awake` of every registered self-aware type. The kit runs it once
    // when it is loaded; later calls repeat the (idempotent) awakes.
    static void harmlessFunction();
};

// Text fields: from the first call on, every read of `text` on a
// decimal-pad field gives its commas as points (the pad types a comma in
// some regions; amounts are decimal strings with a point). Later calls do
// nothing; writing the text is not affected. The kit calls it at load.
class UITextFieldAwake {
public:
    static void awake();
    // The text as code reads it with the exchange in place.
    static std::string swizzled_text(const platform::UITextField& field, const std::string& stored);
};

// Replaces the field's clear control with the kit's own button, shown only
// while editing. The flag makes no difference.
void setModifyClearButton(platform::UITextField& field, bool kline);
// Empties the field and tells its editing-changed observers.
void clear(platform::UITextField& field);
// The placeholder in the colour and the theme face at the size (regular, or
// the weight given), else the system font.
void setPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                       std::shared_ptr<platform::UIColor> color, platform::CGFloat font);
void setPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                       std::shared_ptr<platform::UIColor> color, platform::CGFloat font, platform::UIFontWeight weight);

}  // namespace Keelbase
