/*
 * Builds made-up yet repeatable market details for a pair or coin. Names are hashed, and
 * remainders of the hash are scaled into prices, leverage, amounts and dates, so nothing is stored
 * and no clock or random source is read. Net value and introduction upper-case their names before
 * hashing, so letter case makes no difference there. Adjustments hash the symbol as given together
 * with a row index, which lets a page be built without its predecessors.
 */
#include "exchange-sim/market/PairInfo.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

#include <boost/json.hpp>

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// FNV-1a: the same figures for the same name in every run.
std::uint64_t pairInfoHash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits
    // of the hash for non-ASCII names.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string pairInfoDecimals(double value, int places) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

std::string pairInfoUpper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A fixed instant, so adjustment and publication times repeat too.
constexpr std::int64_t kPairInfoLatestMs = 1700000000000;

// The leverage before lies in 2.50 to 3.49 and is brought back to 3, scaling the contract value by
// 3 / before. With h % 500000 = 100, before is 2.50 and the value goes from 10010.00 to 12012.00.
// Each index lies one hour further back, so index 0 is the newest.
json::object etfAdjustment(const std::string& symbol, int index) {
    const std::uint64_t h = pairInfoHash(symbol + "#" + std::to_string(index));
    const double before = 2.5 + static_cast<double>(h % 100) / 100.0;
    const double contractValue = 10000.0 + static_cast<double>(h % 500000) / 10.0;
    // Drops a four-letter quote such as USDT: "btc3lusdt" gives "BTC3L". A symbol of four
    // characters or fewer is kept whole.
    const std::string base =
        symbol.size() > 4 ? pairInfoUpper(symbol.substr(0, symbol.size() - 4)) : pairInfoUpper(symbol);
    return json::object{{"symbol", symbol},
                        {"base", base},
                        {"quote", "USDT"},
                        {"netValue", pairInfoDecimals(1.0 + static_cast<double>(h % 9000) / 1000.0, 6)},
                        {"beforeContractValue", pairInfoDecimals(contractValue, 2)},
                        {"afterContractValue", pairInfoDecimals(contractValue * 3.0 / before, 2)},
                        {"beforeLever", pairInfoDecimals(before, 2)},
                        {"afterLever", "3.00"},
                        {"type", index % 5 == 0 ? "2" : "1"},
                        {"adjustTime", std::to_string(kPairInfoLatestMs - static_cast<std::int64_t>(index) * 3600000)}};
}

}  // namespace

std::optional<json::object> PairInfo::netValue(const std::string& baseName, const std::string& quoteName) {
    const std::string base = pairInfoUpper(baseName);
    const std::string quote = pairInfoUpper(quoteName);
    if (base.empty() || quote.empty()) return std::nullopt;
    // The slash keeps pairs apart whose joined names would be equal, such as AB/C and A/BC.
    const std::uint64_t h = pairInfoHash(base + "/" + quote);
    // The price runs from 0.5 to 10.4999 and the leverage from 2.80 to 3.20. A remainder of 12345
    // gives 1.7345, written "1.734500".
    const double value = 0.5 + static_cast<double>(h % 100000) / 10000.0;
    const double lever = 2.8 + static_cast<double>(h % 41) / 100.0;
    return json::object{{"marketName", base + "/" + quote},
                        {"price", pairInfoDecimals(value, 6)},
                        {"realLeverValue", pairInfoDecimals(lever, 2)},
                        {"maxLeverValue", "3"}};
}

json::object PairInfo::adjustments(const std::string& symbol, int page, int pageSize) {
    pageSize = std::clamp(pageSize, 1, 100);
    page = std::max(1, page);
    json::array records;
    // Page 5 of size 10 covers indexes 40 to 44, as the total cuts it short. Page 6 starts at 50
    // and comes back empty, still with the full count.
    for (int i = (page - 1) * pageSize; i < std::min(page * pageSize, kAdjustmentCount); ++i)
        records.push_back(etfAdjustment(symbol, i));
    return json::object{{"count", kAdjustmentCount}, {"etfPositionRecordList", std::move(records)}};
}

std::optional<json::object> PairInfo::introduction(const std::string& coinName, bool chinese) {
    const std::string coin = pairInfoUpper(coinName);
    if (coin.empty()) return std::nullopt;
    const std::uint64_t h = pairInfoHash(coin);
    // Goes back 0 to 2999 whole days from the fixed instant.
    const std::int64_t published = kPairInfoLatestMs - static_cast<std::int64_t>(h % 3000) * 86400000;
    std::string lower = coin;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return json::object{
        {"id", static_cast<std::int64_t>(h % 10000)},
        {"coinSymbol", coin},
        {"symbolName", coin + (chinese ? " 代币" : " Token")},
        {"publishTime", std::to_string(published)},
        {"publishTimeStr", ""},
        {"publishAmount", std::to_string(21000000 + h % 1000000000)},
        {"currencyAmount", std::to_string(19000000 + h % 900000000)},
        {"officialUrl", "https://" + lower + ".example.org"},
        {"blockchainUrl", "https://explorer.example.org/" + lower},
        {"introduction",
         chinese ? coin + " 是在本交易所交易的数字资产。" : coin + " is a digital asset traded on this exchange."},
        {"ctime", std::to_string(published)},
        {"mtime", std::to_string(kPairInfoLatestMs)},
    };
}

}  // namespace ExchangeSim
