#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

namespace ExchangeSim {

class ApiEndpoints;
class Server;

// The home page's advert pop-up ("homepage_Elastic_Layer"): one advert at a
// time with its audience code ("0"-"3"), display window in milliseconds and
// picture, which the exchange serves itself as a PNG poster.
class HomeAdverts {
public:
    static constexpr const char* kPicturePath = "home/ad_picture.png";

    struct Advert {
        std::string id = "ad-1";
        // "0" everyone, "1" logged in, "2" logged in once a day, "3" everyone once a day.
        std::string isLogin = "3";
        std::int64_t startMillis = 0;
        std::int64_t endMillis = 0;
        std::string pictureUrl = "https://support.tradehall.example/activity/spring";
        std::string activityTitle = "Spring trading week";
    };

    // None until one is set: a pop-up would cover every other journey's screens.
    HomeAdverts() = default;
    // The exchange's spring advert, for everyone once a day, open from a day
    // before `nowMillis` for thirty days.
    static Advert springAdvert(std::int64_t nowMillis);

    void set(Advert advert);
    // No advert: the reply's data is empty.
    void clear();
    std::optional<Advert> current() const;
    int pictureDownloads() const;

    static void install(Server& server, ApiEndpoints& api, std::shared_ptr<HomeAdverts> adverts);

private:
    boost::json::object reply(const std::string& host) const;

    mutable std::mutex mutex_;
    std::optional<Advert> advert_;
    int downloads_ = 0;
};

}  // namespace ExchangeSim
