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
    behind_.clear();
    isBehind_.assign(rows.size(), 0);
    rowChannels_.assign(rows.size(), kNoChannel);
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        const auto channel = channelOf(*contract);
        if (channel.empty()) continue;
        auto& entry = entryOf(channel);
        entry.rows.push_back(static_cast<int>(i));
        rowChannels_[i] = static_cast<std::uint32_t>(&entry - channels_.data());
    }
}

void EXContractTickerBuffer::receive(const std::string& channel, const EXCOTickerModel& ticker) {
    auto& entry = entryOf(channel);
    auto& heard = entry.figures[entry.passed ^ 1];
    heard.close = ticker.close;
    heard.rose = ticker.rose;
    heard.vol = ticker.vol;
    if (entry.waiting) return;
    entry.waiting = true;
    waiting_.push_back(static_cast<std::uint32_t>(&entry - channels_.data()));
}

void EXContractTickerBuffer::clear() {
    for (const auto index : waiting_) channels_[index].waiting = false;
    waiting_.clear();
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    auto changed = pass(rows.size());
    settle(rows);
    return changed;
}

std::vector<int> EXContractTickerBuffer::pass(std::size_t rowCount) {
    // Rows settled one by one stay listed, and may be listed again, until the
    // list outgrows the rows: then each row still behind is kept once.
    if (behind_.size() >= 2 * isBehind_.size() + 16) {
        std::erase_if(behind_, [&](int at) {
            auto& mark = isBehind_[static_cast<std::size_t>(at)];
            if (mark != 1) return true;
            mark = 2;
            return false;
        });
        for (const int at : behind_) isBehind_[static_cast<std::size_t>(at)] = 1;
    }
    written_.assign(rowCount, 0);
    std::size_t count = 0;
    for (const auto index : waiting_) {
        auto& entry = channels_[index];
        entry.waiting = false;
        entry.passed ^= 1;
        for (const int at : entry.rows) {
            if (at < 0 || static_cast<std::size_t>(at) >= rowCount) continue;
            const auto row = static_cast<std::size_t>(at);
            count += written_[row] == 0;
            written_[row] = 1;
            if (row < isBehind_.size() && !isBehind_[row]) {
                isBehind_[row] = 1;
                behind_.push_back(at);
            }
        }
    }
    waiting_.clear();
    std::vector<int> changed;
    changed.reserve(count);
    for (std::size_t i = 0; i < written_.size() && changed.size() < count; ++i)
        if (written_[i]) changed.push_back(static_cast<int>(i));
    return changed;
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows, std::size_t at) {
    if (at >= isBehind_.size() || !isBehind_[at] || at >= rows.size()) return;
    isBehind_[at] = 0;
    const auto& figures = channels_[rowChannels_[at]];
    const auto& passed = figures.figures[figures.passed];
    auto& row = rows[at];
    row.change_rate = passed.rose;
    row.last_px = passed.close;
    row.qty24 = passed.vol;
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows) {
    for (const int at : behind_) settle(rows, static_cast<std::size_t>(at));
    behind_.clear();
}

}  // namespace Swap
