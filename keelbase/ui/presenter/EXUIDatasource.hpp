#pragma once

#include <memory>
#include <string>

#include "platform/graphics/UIImage.hpp"

namespace Keelbase {

// The host's localised texts and themed images that the kit's views read
// when they build themselves or change state. The kit carries none of its
// own: the host fills this table at launch and whenever its language or
// theme changes. Main thread only; plain fields, no side effects.
class EXUIDatasource {
public:
    static EXUIDatasource& shared();

    std::string confirmTitle = "Confirm";
    std::string cancelTitle = "Cancel";
    std::string camecaErrorTip;
    std::string albumErrorTip;
    std::string networkError = "Network Error";
    // The theme's own flag, so that the first theme choice sees what the host set here.
    bool& isDarkConfig;
    std::string check_network_settings;
    std::string common_tip_nodata;
    std::string check_network;
    // The date helpers' own words, so running-time texts read what the host set here.
    std::string& noun_date_day;
    std::string& noun_date_hour;
    std::string& noun_date_minute;
    std::string scan_tip_aimToScan;
    std::string check_refresh_more;
    std::shared_ptr<platform::UIImage> common_back_img = platform::UIImage::create();
    std::shared_ptr<platform::UIImage> scan_photo_img = platform::UIImage::create();
    // Absent until the host sets them.
    std::shared_ptr<platform::UIImage> check_img;
    std::shared_ptr<platform::UIImage> unCheck_img;
    std::shared_ptr<platform::UIImage> emptyImage = platform::UIImage::create();
    std::string scan_photo_title;
    std::string scan_fail_msg;
    std::string no_data;
    std::string alertOnlyBtnTitle;
    std::string refresh_up_Title;
    std::string refresh_down_Title;
    std::string refresh_trigger;
    std::string refresh_refreshing;
    std::string refresh_noMoreData;
    std::shared_ptr<platform::UIImage> refresh_image = platform::UIImage::create();
    std::shared_ptr<platform::UIImage> netFailImage = platform::UIImage::create();
    bool supportVoiceCode = false;

    EXUIDatasource(const EXUIDatasource&) = delete;
    EXUIDatasource& operator=(const EXUIDatasource&) = delete;

private:
    EXUIDatasource();
};

}  // namespace Keelbase
