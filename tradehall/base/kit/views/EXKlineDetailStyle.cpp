#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIColor> klineColor(std::string_view key) {
    return Keelbase::UIColorEx().named(key);
}

std::shared_ptr<platform::UIColor> klineRiseFall(bool rises) {
    return Keelbase::RiseFallColor::color(rises, Keelbase::UIColorEx());
}

std::shared_ptr<platform::UIColor> klineRiseFallLight(bool rises) {
    return Keelbase::RiseFallColor::light(rises, Keelbase::UIColorEx());
}

std::shared_ptr<platform::UILabel> klineLabel(std::shared_ptr<platform::UIFont> font, std::string_view colourKey,
                                              platform::NSTextAlignment alignment) {
    return klineLabel(std::move(font), klineColor(colourKey), alignment);
}

std::shared_ptr<platform::UILabel> klineLabel(std::shared_ptr<platform::UIFont> font,
                                              std::shared_ptr<platform::UIColor> colour,
                                              platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(colour));
    label->setTextAlignment(alignment);
    label->setText("--");
    return label;
}

std::pair<std::string, std::string> pairCoins(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos || name.find('/', slash + 1) != std::string::npos) return {name, name};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

std::string coinDisplayName(const std::string& coin) {
    if (coin.empty()) return coin;
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (entry && entry->coin && !entry->coin->showName.empty()) return entry->coin->showName;
    return coin;
}

double klineScreenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
}

double textWidth(const std::string& text, const std::shared_ptr<platform::UIFont>& font) {
    platform::NSTextAttributes attributes;
    attributes.font = font;
    return platform::boundingRectWithSize(text, {1e6, 1e6}, 0, attributes).size.width;
}

}  // namespace Tradehall
