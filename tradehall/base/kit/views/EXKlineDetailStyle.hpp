#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// The detail screens' theme colour by key ("kline.viewbg", "bText2", ...).
std::shared_ptr<platform::UIColor> klineColor(std::string_view key);

// The rise or fall colour and its light tint as the detail screens read
// their colours: in the global scope, following the user's rise colour.
std::shared_ptr<platform::UIColor> klineRiseFall(bool rises);
std::shared_ptr<platform::UIColor> klineRiseFallLight(bool rises);

// A one-line label in a colour of the theme, showing "--" until filled.
std::shared_ptr<platform::UILabel> klineLabel(std::shared_ptr<platform::UIFont> font, std::string_view colourKey,
                                              platform::NSTextAlignment alignment = platform::NSTextAlignment::left);
std::shared_ptr<platform::UILabel> klineLabel(std::shared_ptr<platform::UIFont> font,
                                              std::shared_ptr<platform::UIColor> colour,
                                              platform::NSTextAlignment alignment = platform::NSTextAlignment::left);

// The base and quote coins of a pair name ("BTC/USDT"); a name without one
// "/" gives the whole name for both.
std::pair<std::string, std::string> pairCoins(const std::string& name);
// A coin's display name from the market store, else the name itself.
std::string coinDisplayName(const std::string& coin);

// The width of the screen in points.
double klineScreenWidth();

// The width of a one-line text in a font.
double textWidth(const std::string& text, const std::shared_ptr<platform::UIFont>& font);

}  // namespace Tradehall
