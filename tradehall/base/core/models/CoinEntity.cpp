/*
 * Gives a new chip its default title, looked up once at construction.
 */
#include "tradehall/base/core/models/CoinEntity.hpp"

#include "keelbase/foundation/LocalizedText.hpp"

namespace Tradehall {

CoinEntity::CoinEntity() : name(Keelbase::localized("market_text_customZone")) {}

}  // namespace Tradehall
