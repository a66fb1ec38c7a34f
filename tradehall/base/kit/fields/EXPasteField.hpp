#pragma once

#include <memory>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// A titled input with a paste button that replaces the text with the
// clipboard's, whole: the typing rules govern typing only. The title starts
// hidden (`topHeight` 0); owners that show it set both.
class EXPasteField : public EXInputField {
public:
    static std::shared_ptr<EXPasteField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXPasteField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<CMLocalizedButton> pasteBtn;
    bool showTitle = false;

    void pasteAction();
    void onCreate() override;

private:
    EXPasteField(std::shared_ptr<CMLocalizedButton> button, const platform::CGRect& frame);
};

// The search box of the navigation area: icon, text and a cancel button.
// It only styles its parts; owners observe the text field and the button.
class EXNaviSearchBar : public platform::UIView {
public:
    static std::shared_ptr<EXNaviSearchBar> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXNaviSearchBar(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIButton> searchIcon;
    std::shared_ptr<platform::UITextField> searchField;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<platform::UIView> borderBg;
    std::shared_ptr<platform::UIView> contentView;

    void onCreate();

private:
    void buildViews();
};

// An input in a bordered box with a unit label; the border lights up while editing.
class EXBorderField : public EXInputField {
public:
    static std::shared_ptr<EXBorderField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXBorderField(const platform::CGRect& frame = platform::CGRect{});

    // The box; errors colour the whole of it.
    std::shared_ptr<platform::UIView> bgView;
    std::shared_ptr<platform::UILabel> unitLabel;

private:
    EXBorderField(std::shared_ptr<platform::UILabel> unit, const platform::CGRect& frame);
};


}  // namespace Tradehall
