/*
 * Builds a permission alert from the common card, with the text chosen for the album or the
 * camera, and opens the system settings when the card reports its confirm button.
 */
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/services/DeviceServices.hpp"

namespace Keelbase {

void EXCameraAlert::popAuthAlert(std::optional<bool> album) {
    const auto& texts = EXUIDatasource::shared();
    const std::string message = album.value_or(false) ? texts.albumErrorTip : texts.camecaErrorTip;
    auto card = EXCommonAlert::create();
    // The tip travels as the title and the message is absent, so the content row stays hidden.
    card->configAlert(nullptr, message, std::nullopt, true, texts.cancelTitle, texts.confirmTitle,
                      texts.alertOnlyBtnTitle, BtnStyle::cancel, BtnStyle::sure, BottomBtnLayoutStyle::horizontal,
                      false, [](BottomBtnType type) {
                          // A cancel tap needs no branch: the card dismisses itself before it
                          // reports.
                          if (type == BottomBtnType::sure)
                              platform::UIApplicationURLs::open(platform::UIApplicationURLs::openSettingsURLString);
                      });
    KeelbaseAlert::showAlert(card, 20, false, EntryKit::WindowLevel::alerts());
}

}  // namespace Keelbase
