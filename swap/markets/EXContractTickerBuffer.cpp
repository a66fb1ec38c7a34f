#include "swap/markets/EXContractTickerBuffer.hpp"

namespace Swap {

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

void EXContractTickerBuffer::setRows(const std::vector<EXSwapItemModel>& rows) {
    for (auto& [channel, entry] : channels_) entry.rows.clear();
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        auto channel = channelOf(*contract);
        if (!channel.empty()) channels_[std::move(channel)].rows.push_back(static_cast<int>(i));
    }
}

void EXContractTickerBuffer::receive(const std::string& channel, const EXCOTickerModel& ticker) {
    auto found = channels_.find(channel);
    if (found == channels_.end()) found = channels_.emplace(channel, Channel{}).first;
    auto& entry = found->second;
    entry.close = ticker.close;
    entry.rose = ticker.rose;
    entry.vol = ticker.vol;
    if (entry.waiting) return;
    entry.waiting = true;
    waiting_.push_back(&entry);
}

void EXContractTickerBuffer::clear() {
    for (auto* entry : waiting_) entry->waiting = false;
    waiting_.clear();
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    written_.assign(rows.size(), 0);
    std::size_t count = 0;
    for (auto* entry : waiting_) {
        entry->waiting = false;
        const EXSwapItemModel* first = nullptr;
        for (const int index : entry->rows) {
            if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) continue;
            auto& row = rows[static_cast<std::size_t>(index)];
            if (!first) {
                // The entry's texts are written anew before it waits again, so
                // they trade places with the row's instead of being copied.
                row.change_rate.swap(entry->rose);
                row.last_px.swap(entry->close);
                row.qty24.swap(entry->vol);
                first = &row;
            } else {
                row.change_rate = first->change_rate;
                row.last_px = first->last_px;
                row.qty24 = first->qty24;
            }
            count += written_[static_cast<std::size_t>(index)] == 0;
            written_[static_cast<std::size_t>(index)] = 1;
        }
    }
    waiting_.clear();
    std::vector<int> changed;
    changed.reserve(count);
    for (std::size_t i = 0; i < written_.size() && changed.size() < count; ++i)
        if (written_[i]) changed.push_back(static_cast<int>(i));
    return changed;
}

}  // namespace Swap
