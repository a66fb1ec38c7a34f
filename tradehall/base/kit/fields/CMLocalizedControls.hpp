#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// Translates a key and applies a letter-case option: 1 capitalises every
// word of the lower-cased text, 2 upper-cases, 3 lower-cases, anything else
// leaves the translation as it is.
std::string localizedWithCase(const std::string& key, unsigned function);

// Controls laid out with localisation keys as their texts; each translates
// its text once, when it wakes from its layout (`awakeFromNib`).
class CMLocalizedLabel : public platform::UILabel {
public:
    static std::shared_ptr<CMLocalizedLabel> create() { return std::make_shared<CMLocalizedLabel>(); }
    unsigned function = 0;
    // A styled label keeps the attributes of its first character; contract
    // keys ("cp_") are always translated as plain text.
    void awakeFromNib();
};

class CMLocalizedButton : public platform::UIButton {
public:
    static std::shared_ptr<CMLocalizedButton> create() { return std::make_shared<CMLocalizedButton>(); }
    unsigned function = 0;
    void awakeFromNib();
};

class CMLocalizedTextField : public platform::UITextField {
public:
    static std::shared_ptr<CMLocalizedTextField> create() { return std::make_shared<CMLocalizedTextField>(); }
    unsigned function = 0;
    void awakeFromNib();
};

// A bar button item is only a title here: the navigation bar draws it.
class CMLocalizedBarButtonItem {
public:
    static std::shared_ptr<CMLocalizedBarButtonItem> create() { return std::make_shared<CMLocalizedBarButtonItem>(); }
    std::string title;
    unsigned function = 0;
    void awakeFromNib();
};

}  // namespace Tradehall
