/*
 * Builds the suggestions offered for favourites and parses the hot list of the pair search. The
 * two list builders read stores already held in memory, the market catalogue for spot pairs and
 * the public contract information for contracts, and turn up to six entries into pre-selected
 * items. Nothing is requested or stored here, so the result is as complete as those stores are at
 * the time of the call.
 */
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/core/models/contract/ContractPublicInfoManager.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

constexpr std::size_t kRecommendedPairs = 6;

// "BTC/USDT" -> "btcusdt".
std::string recommendIndexOf(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c != '/') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::vector<Keelbase::RecommendItemPtr> EXFavoriteRecommend::getCoinRecommandList() {
    std::vector<Keelbase::RecommendItemPtr> items;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        // Tested before the filter, so hidden pairs do not use up places: if the first two of ten
        // are hidden, pairs three to eight are offered.
        if (items.size() == kRecommendedPairs) break;
        if (pair->isShow != "1") continue;
        auto item = std::make_shared<Keelbase::RecommendItem>();
        item->index = recommendIndexOf(pair->name);
        item->attrtitle =
            Keelbase::getCoinMapAttr(pair->showName, Keelbase::ThemeLabel::colorLite(), Keelbase::ThemeFont::HeadBold(),
                                     Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::SecondaryRegular());
        // The long name may be empty; the shown name then keeps the line filled.
        item->subtitle = pair->longName.empty() ? pair->showName : pair->longName;
        item->isSelected = true;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<Keelbase::RecommendItemPtr> EXFavoriteRecommend::getSwapRecommandList() {
    std::vector<Keelbase::RecommendItemPtr> items;
    const auto& info = ContractPublicInfoManager::shared().publicinfo;
    if (!info) return items;
    // Holds pointers into publicinfo, so that must not be replaced until the items are built.
    // Contracts of all markets are pooled first, which makes the six a choice across markets and
    // not per market.
    std::vector<const ContractContentModel*> contracts;
    for (const auto& [market, list] : info->resultMarketModels) {
        for (const auto& contract : list) contracts.push_back(&contract);
    }
    // A weight that is no number sorts after every numbered one.
    const auto weight = [](const ContractContentModel* c) {
        return integerText(c->sort).value_or(std::numeric_limits<int>::max());
    };
    // Weights 3, x, 1, 3 for A, B, C, D give C, A, D, B: the stable sort keeps A ahead of D.
    std::stable_sort(contracts.begin(), contracts.end(),
                     [&](const auto* a, const auto* b) { return weight(a) < weight(b); });
    // The size test is needed: with fewer than six contracts, resize would add null pointers that
    // the loop below dereferences.
    if (contracts.size() > kRecommendedPairs) contracts.resize(kRecommendedPairs);
    for (const auto* contract : contracts) {
        auto item = std::make_shared<Keelbase::RecommendItem>();
        item->index = contract->id;
        item->attrtitle = Keelbase::getSwapCoinMapAttr(
            contract->symbol, Keelbase::ThemeLabel::colorLite(), Keelbase::themeHNBoldFont(16),
            Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::SecondaryRegular());
        item->subtitle = contract->symbol;
        item->sigle = true;
        item->isSelected = true;
        items.push_back(std::move(item));
    }
    return items;
}

EXSearchRecommedModel EXSearchRecommedModel::fromDictionary(const platform::Value::Object& d) {
    EXSearchRecommedModel model;
    const platform::Value* list = d.find("recommendSymbolList");
    // A missing key or a value that is no array gives an empty list, and entries that are no
    // objects are skipped without failing the rest.
    if (!list || !list->array()) return model;
    for (const auto& entry : *list->array()) {
        if (entry.object()) model.recommendSymbolList.push_back(EXHomeTicker::fromDictionary(*entry.object()));
    }
    return model;
}

}  // namespace Tradehall
