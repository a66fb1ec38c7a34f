#include "keelbase/ui/presenter/EXUIDatasource.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "platform/core/NoDestructor.hpp"

namespace Keelbase {

EXUIDatasource::EXUIDatasource()
    : isDarkConfig(EXTheme::isDarkConfig()),
      noun_date_day(DateTools::dateWords().day),
      noun_date_hour(DateTools::dateWords().hour),
      noun_date_minute(DateTools::dateWords().minute) {}

EXUIDatasource& EXUIDatasource::shared() {
    static platform::NoDestructor<EXUIDatasource> table;
    return *table;
}

void EXUIDatasource::restoreDefaults() {
    EXUIDatasource fresh;
    confirmTitle = fresh.confirmTitle;
    cancelTitle = fresh.cancelTitle;
    camecaErrorTip = fresh.camecaErrorTip;
    albumErrorTip = fresh.albumErrorTip;
    networkError = fresh.networkError;
    isDarkConfig = false;
    check_network_settings = fresh.check_network_settings;
    common_tip_nodata = fresh.common_tip_nodata;
    check_network = fresh.check_network;
    noun_date_day.clear();
    noun_date_hour.clear();
    noun_date_minute.clear();
    scan_tip_aimToScan = fresh.scan_tip_aimToScan;
    check_refresh_more = fresh.check_refresh_more;
    common_back_img = fresh.common_back_img;
    scan_photo_img = fresh.scan_photo_img;
    check_img = fresh.check_img;
    unCheck_img = fresh.unCheck_img;
    emptyImage = fresh.emptyImage;
    scan_photo_title = fresh.scan_photo_title;
    scan_fail_msg = fresh.scan_fail_msg;
    no_data = fresh.no_data;
    alertOnlyBtnTitle = fresh.alertOnlyBtnTitle;
    refresh_up_Title = fresh.refresh_up_Title;
    refresh_down_Title = fresh.refresh_down_Title;
    refresh_trigger = fresh.refresh_trigger;
    refresh_refreshing = fresh.refresh_refreshing;
    refresh_noMoreData = fresh.refresh_noMoreData;
    refresh_image = fresh.refresh_image;
    netFailImage = fresh.netFailImage;
    supportVoiceCode = fresh.supportVoiceCode;
}

void EXUIDatasource::resetForTesting() {
    shared().restoreDefaults();
}

}  // namespace Keelbase
