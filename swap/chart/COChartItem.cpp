#include "swap/chart/COChartItem.hpp"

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
};

COChartKeyTable& chartKeyTable() {
    return platform::AppContext::current().get<COChartKeyTable>();
}

}  // namespace

COKeyId chartKeyId(std::string_view key) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& table = chartKeyTable();
    const auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    const auto id = static_cast<COKeyId>(table.names.size());
    table.names.emplace_back(key);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& chartKeyName(COKeyId id) {
    return chartKeyTable().names.at(id);
}

}  // namespace Swap
