#include "swap/chart/COChartItem.hpp"

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace Swap {

namespace {

// Looks names up by view: a lookup makes no string of its own.
struct COChartKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The run's names of chart values, each given a small id on first use.
struct COChartKeyTable {
    std::unordered_map<std::string, COKeyId, COChartKeyHash, std::equal_to<>> ids;
    std::deque<std::string> names;
    // Tells this run's table from an earlier one at the same address.
    std::uint64_t serial = nextSerial();

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
};

COChartKeyTable& chartKeyTable() {
    return platform::AppContext::current().get<COChartKeyTable>();
}

COKeyId lookUp(COChartKeyTable& table, std::string_view key) {
    const auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    const auto id = static_cast<COKeyId>(table.names.size());
    table.names.emplace_back(key);
    table.ids.emplace(table.names.back(), id);
    return id;
}

}  // namespace

COKeyId chartKeyId(std::string_view key) {
    PLATFORM_DCHECK_MAIN_THREAD();
    return lookUp(chartKeyTable(), key);
}

COKeyId chartKeyId(std::string_view key, COKeyIdMemo& memo) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& table = chartKeyTable();
    if (memo.table == table.serial && memo.key == key) return memo.id;
    memo.id = lookUp(table, key);
    memo.key = key;
    memo.table = table.serial;
    return memo.id;
}

const std::string& chartKeyName(COKeyId id) {
    return chartKeyTable().names.at(id);
}

}  // namespace Swap
