#include "exchange-sim/home/HomeAdverts.hpp"

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/pictures/Pictures.hpp"

namespace ExchangeSim {

namespace {

constexpr std::int64_t kDayMillis = 86'400'000;

}  // namespace

HomeAdverts::Advert HomeAdverts::springAdvert(std::int64_t nowMillis) {
    Advert seeded;
    seeded.startMillis = nowMillis - kDayMillis;
    seeded.endMillis = nowMillis + 30 * kDayMillis;
    return seeded;
}

void HomeAdverts::set(Advert advert) {
    std::lock_guard lock(mutex_);
    advert_ = std::move(advert);
}

void HomeAdverts::clear() {
    std::lock_guard lock(mutex_);
    advert_.reset();
}

std::optional<HomeAdverts::Advert> HomeAdverts::current() const {
    std::lock_guard lock(mutex_);
    return advert_;
}

int HomeAdverts::pictureDownloads() const {
    std::lock_guard lock(mutex_);
    return downloads_;
}

boost::json::object HomeAdverts::reply(const std::string& host) const {
    std::lock_guard lock(mutex_);
    if (!advert_) return {};
    const auto& a = *advert_;
    return boost::json::object{{"id", a.id},
                               {"startTime", std::to_string(a.startMillis)},
                               {"endTime", std::to_string(a.endMillis)},
                               {"isLogin", a.isLogin},
                               {"picture", a.id + ".png"},
                               {"picturePath", "http://" + host + "/" + kPicturePath + "?id=" + a.id},
                               {"pictureUrl", a.pictureUrl},
                               {"activityTitle", a.activityTitle},
                               {"pictureDLPath", ""}};
}

void HomeAdverts::install(Server& server, ApiEndpoints& api, std::shared_ptr<HomeAdverts> adverts) {
    api.add(server, "homepage_Elastic_Layer", [adverts](const Request& r) {
        if (requestParamText(r, "terminalType") != "2") return failure("10001", "terminalType must be 2");
        return success(adverts->reply(r.header("Host")));
    });
    server.registerEndpoint(kPicturePath, [adverts](const Request& r) {
        if (r.method != "GET") return failure("405", "method not allowed", 405);
        {
            std::lock_guard lock(adverts->mutex_);
            ++adverts->downloads_;
        }
        static const auto png = Pictures::posterPng(300, 400);
        Reply reply;
        reply.contentType = "image/png";
        reply.body.assign(png.begin(), png.end());
        return reply;
    });
}

}  // namespace ExchangeSim
