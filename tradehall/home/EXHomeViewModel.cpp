/*
 * Maps two texts of the main bundle to the home layout, the page style and the placeholder image
 * names. The getters share one reader, which turns a missing bundle, key or text into an empty
 * string, so an unset build lands on the default cases.
 */
#include "tradehall/home/EXHomeViewModel.hpp"

#include "platform/foundation/Bundle.hpp"

namespace Tradehall {

namespace {

std::string infoText(const char* key) {
    auto bundle = platform::Bundle::main();
    const auto value = bundle ? bundle->object(key) : std::nullopt;
    return value && value->string() ? *value->string() : std::string();
}

}  // namespace

// The texts count from one and the cases from zero: "2" gives `second`, whose value is 1, so a
// plain cast would be off by one.
HomeViewStatus EXHomeViewModel::viewStatusOf(const std::string& raw) {
    if (raw == "2") return HomeViewStatus::second;
    if (raw == "3") return HomeViewStatus::assetCard;
    if (raw == "4") return HomeViewStatus::contract;
    return HomeViewStatus::standard;
}

HomePageStyle EXHomeViewModel::pageStyleOf(const std::string& raw) {
    if (raw == "2") return HomePageStyle::second;
    if (raw == "3") return HomePageStyle::third;
    if (raw == "4") return HomePageStyle::fourth;
    if (raw == "5") return HomePageStyle::fifth;
    return HomePageStyle::first;
}

HomeViewStatus EXHomeViewModel::homeViewStatus() {
    return viewStatusOf(infoText("HomeViewStatus"));
}

HomePageStyle EXHomeViewModel::homePageStyle() {
    return pageStyleOf(infoText("HomePageStyle"));
}

std::string EXHomeViewModel::bannerPlaceholderImageName() {
    const auto raw = infoText("HomePageStyle");
    if (raw == "2") return "home_banner_vesk_default";
    if (raw == "3") return "home_banner_pelu_default";
    // Styles "4" and "5" share this image with the first.
    return "home_pic_banner_occupationmap";
}

std::string EXHomeViewModel::accountPlaceholderImageName() {
    return infoText("HomePageStyle") == "2" ? "home_vesk" : "home";
}

}  // namespace Tradehall
