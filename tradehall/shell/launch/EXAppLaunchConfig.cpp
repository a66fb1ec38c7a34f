#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

std::string shellText(const std::string& key, const std::string& builtIn) {
    std::string text = Keelbase::localized(key);
    if ((text.empty() || text == key) && !builtIn.empty()) return builtIn;
    return text;
}

namespace {

// A missing icon leaves the kit an image that draws nothing.
std::shared_ptr<platform::UIImage> iconOrEmpty(std::string_view name) {
    auto icon = svgIconImage(name, true);
    return icon ? icon : platform::UIImage::create();
}

}  // namespace

void EXAppLaunchConfig::fillUiDatasource() {
    auto& d = Keelbase::EXUIDatasource::shared();
    // Looked up at call time, so running this again after a language change
    // brings the kit's texts into the new language.
    d.confirmTitle = shellText("common_text_btnConfirm", "Confirm");
    d.cancelTitle = shellText("common_text_btnCancel", "Cancel");
    d.camecaErrorTip = shellText("common_tip_cameraPermission");
    d.albumErrorTip = shellText("common_tip_albumPermission");
    d.networkError = shellText("check_network_error_settings", "Network Error");
    d.check_network_settings = shellText("check_network_settings");
    d.common_tip_nodata = shellText("common_tip_nodata");
    d.check_network = shellText("check_network");
    d.noun_date_day = shellText("noun_date_day");
    d.noun_date_hour = shellText("noun_date_hour");
    d.noun_date_minute = shellText("noun_date_minute");
    d.scan_tip_aimToScan = shellText("scan_tip_aimToScan");
    d.check_refresh_more = shellText("check_refresh_more");
    d.common_back_img = Keelbase::UIImageTheme::themeImageNamed("public_return_night");
    d.scan_photo_img = Keelbase::UIImageTheme::themeImageNamed("home_scancode_picture_night");
    d.check_img = svgIconImage("public_checked", true);
    d.unCheck_img = Keelbase::UIImageTheme::themeImageNamed("quotes_unselected");
    d.emptyImage = iconOrEmpty("public_nocontentyet");
    d.scan_photo_title = shellText("scan_text_album");
    d.scan_fail_msg = shellText("scan_fail_msg");
    d.no_data = shellText("common_tip_nodata");
    d.alertOnlyBtnTitle = shellText("common_text_btnConfirm", "Confirm");
    d.refresh_up_Title = shellText("common_text_upToRefresh");
    d.refresh_down_Title = shellText("common_text_downToRefresh");
    d.refresh_trigger = shellText("common_text_triggerRefresh");
    d.refresh_refreshing = shellText("common_text_refreshing");
    d.refresh_noMoreData = shellText("common_text_noMoreData");
    d.refresh_image = iconOrEmpty("loading");
    d.netFailImage = iconOrEmpty("public_wifi");
}

}  // namespace Tradehall
