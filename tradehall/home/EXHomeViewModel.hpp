#pragma once

#include <string>

namespace Tradehall {

// The build's home layout ("HomeViewStatus" "1"-"4"); `contract` is the
// contract layout.
enum class HomeViewStatus { standard = 0, second = 1, assetCard = 2, contract = 3 };
// The build's home page style ("HomePageStyle" "1"-"5").
enum class HomePageStyle { first = 0, second = 1, third = 2, fourth = 3, fifth = 4 };

// The home layout switches of the application's property list, read at each call.
class EXHomeViewModel {
public:
    // Anything but the exact texts gives the first case.
    static HomeViewStatus viewStatusOf(const std::string& raw);
    static HomePageStyle pageStyleOf(const std::string& raw);

    static HomeViewStatus homeViewStatus();
    static HomePageStyle homePageStyle();
    static std::string bannerPlaceholderImageName();
    static std::string accountPlaceholderImageName();
};

}  // namespace Tradehall
