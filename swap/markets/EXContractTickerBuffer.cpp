/*
 * Maps rows to ticker channels, ends rounds and copies the passed figures into rows. A channel
 * owns two figure sets, so ending a round only advances a counter: the set written last becomes
 * the one rows read, and the next ticker goes to the other. Rows are matched to channels by index
 * alone, so setRows has to run again whenever the list is reordered or replaced, before the next
 * flush or settle.
 */
#include "swap/markets/EXContractTickerBuffer.hpp"

#include <algorithm>
#include <cstring>

namespace Swap {

std::string& EXContractTickerBuffer::spilled(const Figures& figures, Figure figure) const {
    // The set's number is its distance from the start of figures_, so the reference must point
    // into that vector. Set 5 with kVol (2) gives 3 * 5 + 2 = 17.
    const std::size_t at = 3 * static_cast<std::size_t>(&figures - figures_.data()) + figure;
    if (spilled_.size() <= at) spilled_.resize(3 * figures_.size());
    return spilled_[at];
}

void EXContractTickerBuffer::spill(Figures& figures, Figure figure, std::string_view text) {
    spilled(figures, figure) = text;
    figures.sizes[figure] = Figures::kSpilled;
}

void EXContractTickerBuffer::Figures::copyTo(Figure figure, const EXContractTickerBuffer& buffer,
                                             std::string& out) const {
    if (sizes[figure] == kSpilled) {
        out = buffer.spilled(*this, figure);
    } else {
        Keelbase::writeShortText(out, std::string_view(bytes + kAt[figure], sizes[figure]));
    }
}

std::string EXContractTickerBuffer::channelOf(const EXContractsModel& contract) {
    const std::string symbol = contract.wsSymbol();
    return symbol.empty() ? std::string() : "market_" + symbol + "_ticker";
}

std::uint32_t EXContractTickerBuffer::entryOf(std::string_view channel) {
    // The current size of states_ is the number a new channel gets, so both vectors must grow
    // together with the index: entry 4 owns figure sets 8 and 9. Growing may move them, which is
    // why receive takes its references only after this call.
    const auto [at, added] = index_.insert(channel, static_cast<std::uint32_t>(states_.size()));
    if (added) {
        states_.emplace_back();
        figures_.resize(figures_.size() + 2);
    }
    return at;
}

void EXContractTickerBuffer::setRows(const std::vector<EXSwapItemModel>& rows) {
    rowChannels_.assign(rows.size(), kNoChannel);
    takenRounds_.assign(rows.size(), 0);
    const auto& store = EXSwapPublicInfo::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EXContractsModel* contract = store.getSwapInfo(rows[i].instrument_id);
        if (!contract) continue;
        const auto channel = channelOf(*contract);
        if (channel.empty()) continue;
        rowChannels_[i] = entryOf(channel);
        // What was passed before is given up; what is heard now reaches the row.
        takenRounds_[i] = passedRound(states_[rowChannels_[i]]);
    }
    unsettled_ = false;
}

void EXContractTickerBuffer::clear() {
    if (heardCount_ == 0) return;
    // The round's figures are dropped: each channel heard in it is back at its earlier round.
    for (auto& state : states_)
        if (state.heardRound == round_) {
            // Heard in rounds 3 and 5, with 5 running: the channel returns to round 3, and the
            // flipped bit points at round 3's figures again, which round 5 left untouched.
            state.heardRound = state.earlierRound;
            state.earlierRound = 0;
            state.heardSet ^= 1;
        }
    heardCount_ = 0;
}

std::vector<int> EXContractTickerBuffer::flush(std::vector<EXSwapItemModel>& rows) {
    pass();
    std::vector<int> written;
    if (!unsettled_) return written;
    const std::size_t count = std::min(rows.size(), rowChannels_.size());
    for (std::size_t at = 0; at < count; ++at)
        if (isBehind(at)) {
            written.push_back(static_cast<int>(at));
            settle(rows, at);
        }
    unsettled_ = false;
    return written;
}

void EXContractTickerBuffer::pass() {
    if (heardCount_ == 0) return;
    // A channel heard in round 5 counts as passed once round_ is 6. Without any ticker the round
    // stays open, as ending it would give rows nothing new.
    ++round_;
    heardCount_ = 0;
    unsettled_ = true;
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows, std::size_t at) {
    if (at >= rows.size() || !isBehind(at)) return;
    const auto channel = rowChannels_[at];
    const auto& state = states_[channel];
    takenRounds_[at] = passedRound(state);
    const auto& passed = figures_[2 * channel + passedSet(state)];
    auto& row = rows[at];
    passed.copyTo(kRose, *this, row.change_rate);
    passed.copyTo(kClose, *this, row.last_px);
    passed.copyTo(kVol, *this, row.qty24);
}

void EXContractTickerBuffer::settle(std::vector<EXSwapItemModel>& rows) {
    if (!unsettled_) return;
    for (std::size_t at = 0; at < rows.size(); ++at) settle(rows, at);
    // With fewer rows than were mapped, those past the end may still be behind, so the flag stays
    // up.
    unsettled_ = rows.size() < rowChannels_.size();
}

}  // namespace Swap
