#include "tradehall/sheets/SheetUI.hpp"

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

SheetUI& SheetUI::shared() {
    static platform::NoDestructor<SheetUI> ui;
    return *ui;
}

void SheetUI::reset() {
    shared() = SheetUI{};
}

std::string SheetUI::localized(const std::string& key) const {
    return localizedString ? localizedString(key) : key;
}

// Without a hook the kit's presenter shows and closes sheets, drop messages
// and permission alerts, as the application's alert entry does.
void SheetUI::present(const std::shared_ptr<platform::UIView>& sheet) const {
    if (showSheet) {
        showSheet(sheet);
    } else {
        Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
    }
}

void SheetUI::presentDatePicker(const std::shared_ptr<platform::UIView>& picker) const {
    if (showDatePicker) {
        showDatePicker(picker);
    } else {
        Keelbase::KeelbaseAlert::showDatePicker(picker);
    }
}

void SheetUI::dismiss() const {
    if (dismissSheet) {
        dismissSheet();
    } else {
        Keelbase::KeelbaseAlert::dismiss();
    }
}

void SheetUI::fail(const std::string& msg) const {
    if (showFail) {
        showFail(msg);
    } else {
        Keelbase::KeelbaseAlert::showFail(msg, false);
    }
}

void SheetUI::authAlert(bool album) const {
    if (popAuthAlert) {
        popAuthAlert(album);
    } else {
        Keelbase::EXCameraAlert::popAuthAlert(album);
    }
}

std::string SheetUI::language() const {
    if (phoneLanguage) return phoneLanguage();
    auto code = Keelbase::LanguageHandler::priviatePhoneLanguage();
    return code == "el_GR" ? std::string("zh-Hant") : code;
}

}  // namespace Tradehall
