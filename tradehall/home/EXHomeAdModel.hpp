#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/TimeZone.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The home page's advert pop-up as the server configures it: a picture, a
// link, a display window and an audience and frequency code in `isLogin`
// ("0" everyone, "1" logged in, "2" logged in once a day, "3" everyone once
// a day). Window times come as milliseconds; their seconds are derived.
struct EXHomeAdModel : EXBaseModel {
    std::string startTime;
    std::string endTime;
    std::int64_t startTimeInterval = 0;
    std::int64_t endTimeInterval = 0;
    std::string id;
    std::string picture;
    std::string pictureUrl;
    std::string picturePath;
    std::string isLogin;
    std::string activityTitle;
    std::string pictureDLPath;

    void setStartTime(std::string text);
    void setEndTime(std::string text);
    void afterFill();

    // What the rule reads besides the advert.
    struct Moment {
        double now = 0;
        bool loggedIn = false;
        // When a once-a-day advert was last shown, if ever.
        std::optional<double> lastShown;
        platform::TimeZone zone = platform::TimeZone::current();
    };
    // Whether the advert may show now: inside [start, end) and for this
    // audience; once-a-day codes only on a later calendar day than the last show.
    static bool isNeedShowToday(std::int64_t start, std::int64_t end, std::string_view code, const Moment& moment);
    // The same for the running program: its clock, login and cache.
    static bool isNeedShowToday(std::int64_t start, std::int64_t end, std::string_view code);
    // Codes whose show is recorded.
    static bool isOnceADay(std::string_view code) { return code == "2" || code == "3"; }

    static EXHomeAdModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHomeAdModel, (EXBaseModel),
                      (startTime, endTime, startTimeInterval, endTimeInterval, id, picture, pictureUrl, picturePath,
                       isLogin, activityTitle, pictureDLPath))

}  // namespace Tradehall
