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
    auto found = latest_.find(channel);
    if (found == latest_.end()) found = latest_.emplace(channel, Latest{}).first;
    auto& latest = found->second;
    latest.close = ticker.close;
    latest.rose = ticker.rose;
    latest.vol = ticker.vol;
    if (latest.waiting) return;
    latest.waiting = true;
    waiting_.emplace_back(&found->first, &latest);
}

void EXContractTickerBuffer::clear() {
    for (auto& [channel, latest] : waiting_) latest->waiting = false;
    waiting_.clear();
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    std::vector<int> changed;
    changed.reserve(waiting_.size());
    for (auto& [channel, latest] : waiting_) {
        latest->waiting = false;
        auto found = rowsByChannel_.find(*channel);
        if (found == rowsByChannel_.end()) continue;
        for (const int index : found->second) {
            if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
            auto& row = rows[static_cast<std::size_t>(index)];
            row.change_rate = latest->rose;
            row.last_px = latest->close;
            row.qty24 = latest->vol;
            changed.push_back(index);
        }
    }
    waiting_.clear();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

}  // namespace Swap
