#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ExchangeSim {

class Server;

// The exchange's own pictures, drawn by code as SVG and served on its own
// address under "/pictures/KIND/NAME.svg": coin icons ("coin", by the coin's
// code), banners and adverts ("banner"), the home page's function entries
// ("entry", by feature), avatars ("avatar", by uid), notice pictures
// ("notice"), payment methods ("payment") and invitation posters ("poster"). Every reply that names a
// picture names one of these, on the address the request came to.
class Pictures {
public:
    // The path of a picture, and its address on a host ("http://127.0.0.1:PORT").
    static std::string path(std::string_view kind, std::string_view name);
    static std::string address(std::string_view host, std::string_view kind, std::string_view name);

    // The picture of a kind and name; none for a kind it does not draw.
    static std::optional<std::string> draw(std::string_view kind, std::string_view name);

    // The advert pop-up's poster as a PNG of width x height: a gift under
    // falling confetti on a warm sky.
    static std::vector<std::uint8_t> posterPng(int width, int height);

    // Serves every picture of these names; coins by their codes, the rest
    // as the areas name them.
    static void install(Server& server, const std::vector<std::string>& coins);

    // The banners, entries and notices the areas name.
    static const std::vector<std::string>& banners();
    static const std::vector<std::string>& entries();
    static const std::vector<std::string>& notices();
    static const std::vector<std::string>& payments();
    // Avatars are drawn for any uid of digits.
    static constexpr int kAvatarsServed = 64;
};

}  // namespace ExchangeSim
