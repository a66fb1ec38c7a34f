#include "swap/markets/EXContractTickerBuffer.hpp"

#include <algorithm>
#include <cstring>

namespace Swap {

namespace {

__extension__ using Wide = unsigned __int128;

// Two words folded through one wide product.
std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const auto product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A channel's hash, sixteen bytes a step: names are long and alike
// ("market_" ... "_ticker"), and a byte-wise hash costs more than the rest
// of a receive.
std::size_t channelHash(std::string_view text) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    constexpr std::uint64_t kOther = 0xD6E8FEB86659FD93ull;
    std::uint64_t hash = text.size() ^ kOther;
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 16; p += 16, left -= 16) {
        std::uint64_t first, second;
        std::memcpy(&first, p, 8);
        std::memcpy(&second, p + 8, 8);
        hash = fold(first ^ kOdd ^ hash, second ^ kOther);
    }
    std::uint64_t first = 0, second = 0;
    std::memcpy(&first, p, std::min<std::size_t>(left, 8));
    if (left > 8) std::memcpy(&second, p + 8, left - 8);
    return static_cast<std::size_t>(fold(hash ^ first ^ kOdd, second ^ kOther ^ hash));
}

}  // namespace

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

void EXContractTickerBuffer::grow() {
    std::vector<Slot> slots(slots_.empty() ? 64 : slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        std::size_t at = channels_[i].hash & mask;
        while (slots[at].entry != 0) at = (at + 1) & mask;
        slots[at] = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(channels_[i].hash >> 32)};
    }
    slots_ = std::move(slots);
}

EXContractTickerBuffer::Channel& EXContractTickerBuffer::entryOf(std::string_view channel) {
    const std::size_t hash = channelHash(channel);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask; slots_[at].entry != 0; at = (at + 1) & mask) {
            if (slots_[at].tag != tag) continue;
            auto& entry = channels_[slots_[at].entry - 1];
            if (entry.hash == hash && entry.nameSize == channel.size() &&
                std::memcmp(names_.data() + entry.nameAt, channel.data(), channel.size()) == 0)
                return entry;
        }
    }
    if ((channels_.size() + 1) * 2 > slots_.size()) grow();
    auto& entry = channels_.emplace_back();
    entry.hash = hash;
    entry.nameAt = static_cast<std::uint32_t>(names_.size());
    entry.nameSize = static_cast<std::uint32_t>(channel.size());
    names_.append(channel);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = {static_cast<std::uint32_t>(channels_.size()), tag};
    return entry;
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
