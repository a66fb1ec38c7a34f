#include "swap/markets/EXContractTickerBuffer.hpp"

#include <algorithm>
#include <cstring>

namespace Swap {

void EXContractTickerBuffer::Text::spill(std::string_view text) {
    if (!spilled_) spilled_ = std::make_unique<std::string>();
    *spilled_ = text;
    size_ = kSpilled;
}

void EXContractTickerBuffer::Text::copyTo(std::string& out) const {
    if (size_ == kSpilled) {
        out = *spilled_;
    } else {
        // Cleared and appended: the row's own room is reused without the
        // overlap checks of an assign.
        out.clear();
        out.append(bytes_, size_);
    }
}

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

std::uint32_t EXContractTickerBuffer::entryOf(std::string_view channel) {
    const auto [at, added] = index_.insert(channel, static_cast<std::uint32_t>(states_.size()));
    if (added) {
        states_.emplace_back();
        figures_.emplace_back();
        rowsAt_.push_back(rowsAt_.back());
        waiting_.resize(states_.size());
    }
    return at;
}

void EXContractTickerBuffer::setRows(const std::vector<EXSwapItemModel>& rows) {
    behind_.clear();
    isBehind_.assign(rows.size(), 0);
    rowChannels_.assign(rows.size(), kNoChannel);
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        const auto channel = channelOf(*contract);
        if (!channel.empty()) rowChannels_[i] = entryOf(channel);
    }
    // Each channel's rows in one run, in row order.
    rowsAt_.assign(states_.size() + 1, 0);
    for (const auto channel : rowChannels_)
        if (channel != kNoChannel) ++rowsAt_[channel + 1];
    for (std::size_t c = 0; c < states_.size(); ++c) rowsAt_[c + 1] += rowsAt_[c];
    rows_.resize(rowsAt_.back());
    std::vector<std::uint32_t> filled(rowsAt_.begin(), rowsAt_.end() - 1);
    for (std::size_t i = 0; i < rowChannels_.size(); ++i)
        if (rowChannels_[i] != kNoChannel) rows_[filled[rowChannels_[i]]++] = static_cast<int>(i);
}

void EXContractTickerBuffer::clear() {
    for (std::size_t i = 0; i < waitingCount_; ++i) states_[waiting_[i]].waiting = false;
    waitingCount_ = 0;
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    pass(rows.size());
    std::vector<int> written;
    written.reserve(behind_.size());
    for (const int at : behind_)
        if (isBehind(static_cast<std::size_t>(at))) {
            written.push_back(at);
            settle(rows, static_cast<std::size_t>(at));
        }
    behind_.clear();
    std::sort(written.begin(), written.end());
    return written;
}

void EXContractTickerBuffer::pass(std::size_t rowCount) {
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
    const std::size_t rows = std::min(rowCount, isBehind_.size());
    for (std::size_t i = 0; i < waitingCount_; ++i) {
        const auto channel = waiting_[i];
        auto& state = states_[channel];
        state.waiting = false;
        state.passed ^= 1;
        for (auto r = rowsAt_[channel]; r != rowsAt_[channel + 1]; ++r) {
            const int at = rows_[r];
            const auto row = static_cast<std::size_t>(at);
            if (row >= rows || isBehind_[row]) continue;
            isBehind_[row] = 1;
            behind_.push_back(at);
        }
    }
    waitingCount_ = 0;
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows, std::size_t at) {
    if (at >= isBehind_.size() || !isBehind_[at] || at >= rows.size()) return;
    isBehind_[at] = 0;
    const auto channel = rowChannels_[at];
    const auto& passed = figures_[channel][states_[channel].passed];
    auto& row = rows[at];
    passed.rose.copyTo(row.change_rate);
    passed.close.copyTo(row.last_px);
    passed.vol.copyTo(row.qty24);
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows) {
    for (const int at : behind_) settle(rows, static_cast<std::size_t>(at));
    behind_.clear();
}

}  // namespace Swap
