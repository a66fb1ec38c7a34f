/*
 * Gives a new entity the custom-zone text, looked up at construction.
 */
#include "tradehall/market/CoinEntity.hpp"

#include "tradehall/shell/language/LanguageTools.hpp"

namespace Tradehall {

CoinEntity::CoinEntity() : name(LanguageTools::getString("market_text_customZone")) {}

}  // namespace Tradehall
