/*
 * Turns the outcome of saving a picture into one toast. Only the presence of an error counts; its
 * details are not read, so every failure shows the same text.
 */
#include "tradehall/base/kit/share/SaveImageResult.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

void showSaveImageResult(const std::optional<platform::PhotoAlbumError>& error) {
    if (error)
        EXAlert::showFail(Keelbase::localized("common_tip_saveImgFail"), false);
    else
        EXAlert::showSuccess(Keelbase::localized("common_tip_saveImgSuccess"), false);
}

}  // namespace Tradehall
