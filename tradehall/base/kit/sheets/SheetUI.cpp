/*
 * Gives the sheets one shared access point to their presenter, and a default presenter that
 * forwards to the kit. shared() and install() both go through the same slot, so callers reach
 * whichever implementation was installed last. KitSheetUI keeps no state of its own: each call
 * goes straight to the alert or language code.
 */
#include "tradehall/base/kit/sheets/SheetUI.hpp"

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"

namespace Tradehall {
namespace {

platform::SeamSlot<SheetUI>& sheetUISlot() {
    return platform::SeamSlot<SheetUI>::current();
}

}  // namespace

SheetUI& SheetUI::shared() {
    return sheetUISlot().get();
}

std::shared_ptr<SheetUI> SheetUI::install(std::shared_ptr<SheetUI> ui) {
    // Ownership moves into the slot, and the returned pointer lets the caller keep the replaced
    // implementation and put it back later.
    return sheetUISlot().install(std::move(ui));
}

std::string KitSheetUI::localized(const std::string& key) {
    return key;
}

// The kit's presenter shows and closes sheets, drop messages and permission
// alerts, as the application's alert entry does.
void KitSheetUI::present(const std::shared_ptr<platform::UIView>& sheet) {
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void KitSheetUI::presentDatePicker(const std::shared_ptr<platform::UIView>& picker) {
    Keelbase::KeelbaseAlert::showDatePicker(picker);
}

void KitSheetUI::dismiss() {
    Keelbase::KeelbaseAlert::dismiss();
}

void KitSheetUI::fail(const std::string& msg) {
    Keelbase::KeelbaseAlert::showFail(msg, false);
}

void KitSheetUI::authAlert(bool album) {
    Keelbase::EXCameraAlert::popAuthAlert(album);
}

std::string KitSheetUI::language() {
    auto code = Keelbase::LanguageHandler::priviatePhoneLanguage();
    return code == "el_GR" ? std::string("zh-Hant") : code;
}

}  // namespace Tradehall
