#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXAppMarketModel.hpp"

namespace Tradehall {

// Coins under the first character of their name, keys in ascending order.
using EXCoinGroups = std::map<std::string, CoinListList, std::less<>>;

// The first character of a name (a whole UTF-8 sequence), case kept; "" for "".
std::string coinGroupKey(std::string_view name);

// The coins, in their order, under their keys; with allowed names only those
// named exactly so, with none every coin.
EXCoinGroups groupCoins(const CoinListList& coins, const std::vector<std::string>& allowedNames);

// The list logic of the coin picker: the grouped full list, and the search
// over it by the text a coin is listed under. Holds no view.
class EXCoinSearchList {
public:
    void setGroups(EXCoinGroups groups);
    // Keeps, group by group, the coins whose `showName` (their `name` when
    // that is empty) contains the text ignoring case. Empty text keeps none.
    void reloadList(const std::string& text);

    const EXCoinGroups& allCoins() const { return allCoins_; }
    const std::vector<std::string>& alphaKeys() const { return alphaKeys_; }
    const EXCoinGroups& searchRstCoins() const { return searchRstCoins_; }
    const std::vector<std::string>& searchAlphas() const { return searchAlphas_; }
    const std::string& searchKey() const { return searchKey_; }

    // The sections on show: the search result while there is search text,
    // else the full list.
    const std::vector<std::string>& sections() const;
    const CoinListList& rows(int section) const;
    CoinListPtr entry(int section, int row) const;

private:
    EXCoinGroups allCoins_;
    std::vector<std::string> alphaKeys_;
    // Per key, the lower-cased text each coin is searched by.
    std::map<std::string, std::vector<std::string>, std::less<>> folded_;
    EXCoinGroups searchRstCoins_;
    std::vector<std::string> searchAlphas_;
    std::string searchKey_;
};

// The hot coins reply: names joined with ",".
struct EXHotCoinModel : EXBaseModel {
    std::string hotCoin;

    static EXHotCoinModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHotCoinModel, (EXBaseModel), (hotCoin))

// The names of a hot-coin text in their places, empty pieces kept; none for "".
std::vector<std::string> hotCoinPieces(const std::string& hotCoin);
// Rows of three hot coins, and the height of the header that holds them.
int hotCoinRows(std::size_t count);
double hotCoinHeaderHeight(std::size_t count);

}  // namespace Tradehall
