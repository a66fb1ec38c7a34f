#pragma once

#include <memory>
#include <vector>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"

namespace Tradehall {

// The spot pairs an empty favourites list offers: the first six listed pairs
// of the catalogue, all pre-selected, each keyed by its symbol form.
class EXFavoriteRecommend {
public:
    static std::vector<Keelbase::RecommendItemPtr> getCoinRecommandList();
    // The contracts an empty contract favourites list offers: the first six
    // of the stored contract information by sort weight (equal weights in
    // stored order), all pre-selected, each keyed by its contract id.
    static std::vector<Keelbase::RecommendItemPtr> getSwapRecommandList();
};

// The hot list of the pair search ("common/recommend_symbol"), in the
// server's order.
struct EXSearchRecommedModel {
    std::vector<EXHomeTicker> recommendSymbolList;

    static EXSearchRecommedModel fromDictionary(const platform::Value::Object& d);
};

}  // namespace Tradehall
