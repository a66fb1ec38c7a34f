#include "tradehall/sheets/SheetUI.hpp"

#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

SheetUI& SheetUI::shared() {
    static SheetUI ui;
    return ui;
}

void SheetUI::reset() {
    shared() = SheetUI{};
}

std::string SheetUI::localized(const std::string& key) const {
    return localizedString ? localizedString(key) : key;
}

void SheetUI::present(const std::shared_ptr<platform::UIView>& sheet) const {
    if (showSheet) showSheet(sheet);
}

void SheetUI::presentDatePicker(const std::shared_ptr<platform::UIView>& picker) const {
    if (showDatePicker) showDatePicker(picker);
}

void SheetUI::dismiss() const {
    if (dismissSheet) dismissSheet();
}

void SheetUI::fail(const std::string& msg) const {
    if (showFail) showFail(msg);
}

void SheetUI::authAlert(bool album) const {
    if (popAuthAlert) popAuthAlert(album);
}

std::string SheetUI::language() const {
    return phoneLanguage ? phoneLanguage() : std::string("en_US");
}

using platform::CGFloat;
using platform::UIScreen;

CGFloat EXAppUIDefines::screenWidth() {
    return UIScreen::mainScreen().bounds().size.width;
}

CGFloat EXAppUIDefines::screenHeight() {
    return UIScreen::mainScreen().bounds().size.height;
}

CGFloat EXAppUIDefines::navigationHeight() {
    return UIScreen::mainScreen().safeAreaInsets().top + 44;
}

bool EXAppUIDefines::hasBottomInset() {
    return UIScreen::mainScreen().safeAreaInsets().bottom > 0;
}

CGFloat EXAppUIDefines::contentHeight() {
    return screenHeight() - navigationHeight();
}

CGFloat EXAppUIDefines::bottomBarHeight() {
    return UIScreen::mainScreen().safeAreaInsets().bottom + 49;
}

}  // namespace Tradehall
