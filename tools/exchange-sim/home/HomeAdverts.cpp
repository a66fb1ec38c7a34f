#include "exchange-sim/home/HomeAdverts.hpp"

#include <zlib.h>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/RequestSigning.hpp"
#include "exchange-sim/Server.hpp"

namespace ExchangeSim {

namespace {

constexpr std::int64_t kDayMillis = 86'400'000;

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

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

std::vector<std::uint8_t> HomeAdverts::picture(int width, int height, std::uint32_t rgb) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
            raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
            raw.push_back(static_cast<std::uint8_t>(rgb));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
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
        const auto png = picture(300, 400, 0xE8A33D);
        Reply reply;
        reply.contentType = "image/png";
        reply.body.assign(png.begin(), png.end());
        return reply;
    });
}

}  // namespace ExchangeSim
