#include "swap/chart/COChartItem.hpp"

#include <deque>
#include <unordered_map>

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace Swap {

namespace {

// The run's names of chart values, each given a small id on first use.
struct COChartKeyTable {
    std::unordered_map<std::string, COKeyId> ids;
    std::deque<std::string> names;
};

COChartKeyTable& chartKeyTable() {
    return platform::AppContext::current().get<COChartKeyTable>();
}

}  // namespace

COKeyId chartKeyId(std::string_view key) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& table = chartKeyTable();
    const auto it = table.ids.find(std::string(key));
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
