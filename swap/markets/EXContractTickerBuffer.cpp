#include "swap/markets/EXContractTickerBuffer.hpp"

namespace Swap {

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

EXContractTickerBuffer::Channel& EXContractTickerBuffer::entryOf(std::string_view channel) {
    const auto [at, added] = index_.insert(channel, static_cast<std::uint32_t>(channels_.size()));
    if (added) channels_.emplace_back();
    return channels_[at];
}

void EXContractTickerBuffer::setRows(const std::vector<EXSwapItemModel>& rows) {
    for (auto& entry : channels_) entry.rows.clear();
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        const auto channel = channelOf(*contract);
        if (!channel.empty()) entryOf(channel).rows.push_back(static_cast<int>(i));
    }
}

void EXContractTickerBuffer::receive(const std::string& channel, const EXCOTickerModel& ticker) {
    auto& entry = entryOf(channel);
    entry.close = ticker.close;
    entry.rose = ticker.rose;
    entry.vol = ticker.vol;
    if (entry.waiting) return;
    entry.waiting = true;
    waiting_.push_back(static_cast<std::uint32_t>(&entry - channels_.data()));
}

void EXContractTickerBuffer::clear() {
    for (const auto index : waiting_) channels_[index].waiting = false;
    waiting_.clear();
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    written_.assign(rows.size(), 0);
    std::size_t count = 0;
    for (const auto index : waiting_) {
        auto& entry = channels_[index];
        entry.waiting = false;
        for (const int at : entry.rows) {
            if (at < 0 || static_cast<std::size_t>(at) >= rows.size()) continue;
            auto& row = rows[static_cast<std::size_t>(at)];
            // Copied, not swapped: the texts are short enough to live inside
            // the strings, where a copy is one move and a swap three.
            row.change_rate = entry.rose;
            row.last_px = entry.close;
            row.qty24 = entry.vol;
            count += written_[static_cast<std::size_t>(at)] == 0;
            written_[static_cast<std::size_t>(at)] = 1;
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
