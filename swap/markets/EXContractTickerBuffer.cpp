#include "swap/markets/EXContractTickerBuffer.hpp"

#include <algorithm>

namespace Swap {

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

void EXContractTickerBuffer::setRows(const std::vector<EXSwapItemModel>& rows) {
    rowsByChannel_.clear();
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        auto channel = channelOf(*contract);
        if (!channel.empty()) rowsByChannel_[std::move(channel)].push_back(static_cast<int>(i));
    }
}

void EXContractTickerBuffer::receive(const std::string& channel, const EXCOTickerModel& ticker) {
    latest_.insert_or_assign(channel, ticker);
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    std::vector<int> changed;
    changed.reserve(latest_.size());
    for (auto& [channel, ticker] : latest_) {
        auto found = rowsByChannel_.find(channel);
        if (found == rowsByChannel_.end()) continue;
        for (const int index : found->second) {
            if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
            auto& row = rows[static_cast<std::size_t>(index)];
            row.change_rate = ticker.rose;
            row.last_px = ticker.close;
            row.qty24 = ticker.vol;
            changed.push_back(index);
        }
    }
    latest_.clear();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

}  // namespace Swap
