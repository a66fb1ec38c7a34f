/*
 * Keeps named text entries in a key-value store under the data directory and reads some of them
 * back as lists or numbers. Reads go through string() and writes through setString(), so the check
 * for a store that did not open sits in those two. clearAll works on the store directly from a
 * background queue and passes its result to reportClearResult, which returns to the main queue.
 */
#include "tradehall/base/core/stores/EXAppCache.hpp"

#include <charconv>
#include <cmath>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"

namespace Tradehall {

EXAppCache& EXAppCache::shared() {
    return platform::AppContext::current().get<EXAppCache>(
        [] { return std::make_shared<EXAppCache>(KeyValueCache::open(platform::Folders::dataDirectory(), kName)); });
}

std::optional<std::string> EXAppCache::string(std::string_view key) const {
    if (!store) return std::nullopt;
    return store->string(key);
}

void EXAppCache::setString(std::string_view key, std::string_view text) const {
    if (store) store->set(key, text);
}

std::optional<std::vector<std::string>> EXAppCache::hotCoins() const {
    auto text = string("appHotCoinCache");
    if (!text) return std::nullopt;
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto comma = text->find(',', start);
        // With no comma left, comma - start is still at least the remaining length, so substr
        // takes the rest as the last piece. "BTC,,ETH" gives "BTC", "" and "ETH"; an empty text
        // gives one empty piece.
        out.push_back(text->substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void EXAppCache::saveAdGuideShowTime() const {
    const auto seconds = static_cast<long long>(std::floor(platform::RunLoop::wallTime()));
    setString("appAdGuideShowTime", std::to_string(seconds));
}

std::optional<double> EXAppCache::appAdGuideShowTime() const {
    auto text = string("appAdGuideShowTime");
    if (!text || text->empty()) return std::nullopt;
    double value = 0;
    const char* end = text->data() + text->size();
    auto [p, ec] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" reads as 12 with p short
    // of the end and is refused here.
    if (ec != std::errc() || p != end) return std::nullopt;
    return value;
}

void EXAppCache::clearAll(std::function<void(bool)> completion) const {
    // The task holds its own reference to the store instead of this; a null store reports false.
    auto target = store;
    platform::DispatchQueue::global().async([target, completion = std::move(completion)]() mutable {
        const bool ok = target && target->removeAll();
        reportClearResult(ok, std::move(completion));
    });
}

void EXAppCache::reportClearResult(bool ok, std::function<void(bool)> completion) {
    platform::DispatchQueue::main().async([ok, completion = std::move(completion)] {
        if (completion) completion(ok);
    });
}

}  // namespace Tradehall
