/*
 * Groups coins by the first character of their name and searches them by their listed text.
 * setGroups() stores the groups with a folded copy of each text, reloadList() fills a second set
 * of groups from it, and sections(), rows() and entry() read one set or the other depending on the
 * search text. The remaining functions split the hot-coin text and size its header.
 */
#include "tradehall/assets/EXCoinSearchList.hpp"

#include <algorithm>
#include <unordered_set>

#include "tradehall/assets/EXAssetRowFilter.hpp"

namespace Tradehall {

namespace {

// rows() returns a reference, so a missing section needs an empty list that outlives the call.
const CoinListList& noCoins() {
    static const CoinListList none;
    return none;
}

std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string coinGroupKey(std::string_view name) {
    if (name.empty()) return {};
    // The cast matters where char is signed: lead byte 0xE4 would turn negative and count as one
    // byte instead of three.
    return std::string(name.substr(0, std::min(name.size(), utf8SequenceLength(static_cast<unsigned char>(name[0])))));
}

EXCoinGroups groupCoins(const CoinListList& coins, const std::vector<std::string>& allowedNames) {
    // Holds views into allowedNames, valid only during this call.
    const std::unordered_set<std::string_view> allowed(allowedNames.begin(), allowedNames.end());
    EXCoinGroups groups;
    for (const auto& coin : coins) {
        if (!coin) continue;
        if (!allowed.empty() && !allowed.contains(coin->name)) continue;
        groups[coinGroupKey(coin->name)].push_back(coin);
    }
    return groups;
}

// An active search keeps its earlier result until reloadList() runs again.
void EXCoinSearchList::setGroups(EXCoinGroups groups) {
    allCoins_ = std::move(groups);
    alphaKeys_.clear();
    folded_.clear();
    for (const auto& [key, coins] : allCoins_) {
        alphaKeys_.push_back(key);
        auto& texts = folded_[key];
        texts.reserve(coins.size());
        // Position i here must match coin i of the group, as reloadList() pairs them by index.
        for (const auto& coin : coins) texts.push_back(assetSearchFolded(coin->showName.empty() ? coin->name : coin->showName));
    }
}

void EXCoinSearchList::reloadList(const std::string& text) {
    searchAlphas_.clear();
    searchRstCoins_.clear();
    searchKey_ = text;
    if (text.empty()) return;
    const std::string key = assetSearchFolded(text);
    for (const auto& [letter, coins] : allCoins_) {
        const auto& texts = folded_.find(letter)->second;
        CoinListList kept;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            if (texts[i].find(key) != std::string::npos) kept.push_back(coins[i]);
        }
        // Groups without a match are left out, so no search section is empty.
        if (kept.empty()) continue;
        searchAlphas_.push_back(letter);
        searchRstCoins_.emplace(letter, std::move(kept));
    }
}

const std::vector<std::string>& EXCoinSearchList::sections() const {
    return searchKey_.empty() ? alphaKeys_ : searchAlphas_;
}

const CoinListList& EXCoinSearchList::rows(int section) const {
    const auto& keys = sections();
    if (section < 0 || static_cast<std::size_t>(section) >= keys.size()) return noCoins();
    // Must follow the same test as sections(), or keys and groups would come from different lists.
    const auto& groups = searchKey_.empty() ? allCoins_ : searchRstCoins_;
    auto it = groups.find(keys[static_cast<std::size_t>(section)]);
    return it == groups.end() ? noCoins() : it->second;
}

CoinListPtr EXCoinSearchList::entry(int section, int row) const {
    const auto& list = rows(section);
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(row)];
}

std::vector<std::string> hotCoinPieces(const std::string& hotCoin) {
    std::vector<std::string> pieces;
    if (hotCoin.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        const auto comma = hotCoin.find(',', start);
        // "BTC,,ETH" gives "BTC", "" and "ETH".
        pieces.push_back(hotCoin.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

int hotCoinRows(std::size_t count) {
    // Rounds up: 3 coins take (3 + 2) / 3 = 1 row, 4 take 2.
    return static_cast<int>((count + 2) / 3);
}

double hotCoinHeaderHeight(std::size_t count) {
    const int rows = hotCoinRows(count);
    // Gaps lie only between rows: 4 coins give 60 + 51 + 10 + 20 = 141.
    return rows * 30.0 + 51 + (rows - 1) * 10.0 + 20;
}

EXHotCoinModel EXHotCoinModel::fromDictionary(const platform::Value::Object& d) {
    // A reply that cannot be read gives a default record.
    return makeRecord<EXHotCoinModel>(d).value_or(EXHotCoinModel{});
}

}  // namespace Tradehall
