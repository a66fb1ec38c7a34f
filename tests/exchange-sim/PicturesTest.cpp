#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/pictures/Pictures.hpp"

namespace {

using ExchangeSim::Pictures;

// Every picture the replies name is drawn and served on the exchange's own
// address: coins of the catalogue, entries, banners, notices, avatars and
// payment methods; a name it does not draw is no picture.
TEST(Pictures, EveryNamedPictureIsServedOnTheExchangesOwnAddress) {
    ExchangeSim::Exchange exchange(
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream});
    ASSERT_TRUE(exchange.start());
    const auto served = [&](const std::string& path) {
        ExchangeSim::Request request;
        request.method = "GET";
        request.path = path;
        return exchange.server().router().route(request);
    };
    std::vector<std::string> paths{Pictures::path("coin", "btc"), Pictures::path("avatar", "30001"),
                                   Pictures::path("payment", "bank"), Pictures::path("poster", "online_en")};
    for (const auto& name : Pictures::entries()) paths.push_back(Pictures::path("entry", name));
    for (const auto& name : Pictures::banners()) paths.push_back(Pictures::path("banner", name));
    for (const auto& name : Pictures::notices()) paths.push_back(Pictures::path("notice", name));
    for (const auto& coin : exchange.catalogue().coins()) {
        std::string lower = coin;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        paths.push_back(Pictures::path("coin", lower));
    }
    for (const auto& path : paths) {
        const auto reply = served(path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.contentType, "image/svg+xml") << path;
        EXPECT_EQ(reply.body.rfind("<svg", 0), 0u) << path;
    }
    EXPECT_FALSE(Pictures::draw("sticker", "x"));
    // The catalogue names each coin's icon on the address the request came to.
    const auto market = exchange.catalogue().marketReply("http://127.0.0.1:9");
    const auto& btc = market.at("coinList").at("btc");
    EXPECT_EQ(btc.at("icon"), "http://127.0.0.1:9/pictures/coin/btc.svg");
}

// The advert pop-up's poster is a PNG of the size asked; an empty size draws nothing.
TEST(Pictures, TheAdvertPosterIsAPngOfTheSizeAsked) {
    const auto png = Pictures::posterPng(60, 80);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    const auto word = [&](std::size_t at) {
        return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
               png[at + 3];
    };
    EXPECT_EQ(word(16), 60u);
    EXPECT_EQ(word(20), 80u);
    EXPECT_TRUE(Pictures::posterPng(0, 10).empty());
}

}  // namespace
