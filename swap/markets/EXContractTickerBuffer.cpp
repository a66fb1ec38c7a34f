#include "swap/markets/EXContractTickerBuffer.hpp"

#include <algorithm>
#include <cstring>

namespace Swap {

namespace {

// Copies `size` bytes (at most 23) by words, overlapping at the end; `to`
// has room for 23.
void copyShort(char* to, const char* from, std::size_t size) {
    const auto move = [&]<typename Word>(Word, std::size_t at) {
        Word word;
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    if (size >= 8) {
        move(std::uint64_t{}, 0);
        if (size > 16) move(std::uint64_t{}, 8);
        move(std::uint64_t{}, size - 8);
    } else if (size >= 4) {
        move(std::uint32_t{}, 0);
        move(std::uint32_t{}, size - 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

}  // namespace

// Inline: called three times a ticker, where a call costs as much as the copy.
inline void EXContractTickerBuffer::Text::assign(const std::string& text) {
    if (text.size() <= kRoom) {
        size_ = static_cast<std::uint8_t>(text.size());
        copyShort(bytes_, text.data(), text.size());
        return;
    }
    if (!spilled_) spilled_ = std::make_unique<std::string>();
    *spilled_ = text;
    size_ = kSpilled;
}

void EXContractTickerBuffer::Text::copyTo(std::string& out) const {
    if (size_ == kSpilled) {
        out = *spilled_;
    } else {
        out.assign(bytes_, size_);
    }
}

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

std::uint32_t EXContractTickerBuffer::entryOf(std::string_view channel) {
    const auto [at, added] = index_.insert(channel, static_cast<std::uint32_t>(channels_.size()));
    if (added) channels_.emplace_back();
    return at;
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
        const auto at = entryOf(channel);
        channels_[at].rows.push_back(static_cast<int>(i));
        rowChannels_[i] = at;
    }
}

void EXContractTickerBuffer::receive(const std::string& channel, const EXCOTickerModel& ticker) {
    // The guess is checked by name, so a wrong one costs only the lookup it skips.
    std::uint32_t at = guess_;
    if (at == kNoChannel || !index_.named(at, channel)) at = entryOf(channel);
    if (heard_ != kNoChannel) channels_[heard_].next = at;
    heard_ = at;
    auto& entry = channels_[at];
    guess_ = entry.next;
    auto& heard = entry.figures[entry.passed ^ 1];
    heard.close.assign(ticker.close);
    heard.rose.assign(ticker.rose);
    heard.vol.assign(ticker.vol);
    if (entry.waiting) return;
    entry.waiting = true;
    waiting_.push_back(at);
}

void EXContractTickerBuffer::clear() {
    for (const auto index : waiting_) channels_[index].waiting = false;
    waiting_.clear();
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
    for (const auto index : waiting_) {
        auto& entry = channels_[index];
        entry.waiting = false;
        entry.passed ^= 1;
        for (const int at : entry.rows) {
            const auto row = static_cast<std::size_t>(at);
            if (row >= rows || isBehind_[row]) continue;
            isBehind_[row] = 1;
            behind_.push_back(at);
        }
    }
    waiting_.clear();
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows, std::size_t at) {
    if (at >= isBehind_.size() || !isBehind_[at] || at >= rows.size()) return;
    isBehind_[at] = 0;
    const auto& figures = channels_[rowChannels_[at]];
    const auto& passed = figures.figures[figures.passed];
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
