#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/NameIndex.hpp"
#include "keelbase/foundation/ShortText.hpp"
#include "swap/models/EXCOStreamRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The newest ticker per stream channel a contract list has heard since its
// last pass, and the exact channel of each of its rows: a ticker reaches the
// rows of its own channel only, never one whose symbol it merely contains.
class EXContractTickerBuffer {
public:
    // The ticker channel of a contract ("market_" + stream symbol + "_ticker");
    // empty for one without a stream symbol.
    static std::string channelOf(const EXContractsModel& contract);

    // Maps the rows' channels; a row whose contract is not stored gets none.
    // Rows still behind their channel (see `pass`) are given up: settle them first.
    void setRows(const std::vector<EXSwapItemModel>& rows);
    // Keeps `ticker` as the newest of its channel. Inline: a list hears its
    // tickers by the hundred between passes, where a call costs as much as
    // the copy; what is rarely needed is out of line.
    void receive(const std::string& channel, const EXCOTickerModel& ticker) {
        // Read before a byte is written: to the compiler a written byte may be any of them.
        const std::string_view close = ticker.close, rose = ticker.rose, vol = ticker.vol;
        std::uint32_t at = guess_;
        if (at == kNoChannel || !index_.named(at, channel)) [[unlikely]]
            at = entryOf(channel);
        if (heard_ != kNoChannel) states_[heard_].next = at;
        heard_ = at;
        auto& state = states_[at];
        guess_ = state.next;
        if (state.heardRound != round_) {
            // The first of this round: the figures heard before are passed by now, so they
            // stay as the passed set and this round writes the other.
            state.earlierRound = state.heardRound;
            state.heardRound = round_;
            state.heardSet ^= 1;
            ++heardCount_;
        }
        auto& heard = figures_[2 * at + state.heardSet];
        heard.put(kClose, close, *this);
        heard.put(kRose, rose, *this);
        heard.put(kVol, vol, *this);
    }
    bool empty() const { return heardCount_ == 0; }
    // The channels heard since the last pass.
    std::size_t size() const { return heardCount_; }
    // Forgets the tickers heard since the last pass.
    void clear();
    // Writes every buffered ticker into its rows (change, last price, volume)
    // and empties the buffer; the indices of the rows written, ascending
    // (with any a pass left behind). Tickers of channels no row has are dropped.
    std::vector<int> flush(std::vector<EXSwapItemModel>& rows);
    // The same pass without writing: the rows flush would write are behind
    // and read their figures from the buffer once settled, so a pass copies
    // no text and only rows read are written. Tickers heard after it reach
    // the rows at the next pass only. A pass touches no channel and no row:
    // it ends the round, and what was heard in it is what rows are behind.
    void pass();
    // Whether a pass gave the row figures it has not taken yet.
    bool isBehind(std::size_t row) const {
        if (row >= rowChannels_.size() || rowChannels_[row] == kNoChannel) return false;
        return passedRound(states_[rowChannels_[row]]) > takenRounds_[row];
    }
    // Writes what the passes gave a row behind into it; a row up to date is left.
    void settle(std::vector<EXSwapItemModel>& rows, std::size_t at);
    // The same for every row behind.
    void settle(std::vector<EXSwapItemModel>& rows);
    // Whether any row may be behind: a pass gave figures since every row was last settled.
    bool behind() const { return unsettled_; }

private:
    static constexpr std::uint32_t kNoChannel = ~std::uint32_t{0};
    enum Figure : std::uint8_t { kClose, kRose, kVol };
    // One ticker's three texts kept in place, in one cache line: a list hears
    // 300 channels between passes, and a receive then writes one line, not
    // two. Most texts are a few characters and are copied in a few word
    // moves, with no call and no allocation; a longer one goes to a string
    // of the buffer's own, kept for the next.
    struct alignas(64) Figures {
        void put(Figure figure, std::string_view text, EXContractTickerBuffer& buffer) {
            if (text.size() > kRoom[figure]) [[unlikely]] {
                buffer.spill(*this, figure, text);
                return;
            }
            sizes[figure] = static_cast<std::uint8_t>(text.size());
            Keelbase::copyShortText(bytes + kAt[figure], text.data(), text.size());
        }
        void copyTo(Figure figure, const EXContractTickerBuffer& buffer, std::string& out) const;

        static constexpr std::uint8_t kSpilled = 0xFF;
        // Each text's room and where it starts: a change ("-0.0123") is shorter than a price or a volume.
        static constexpr std::size_t kRoom[3] = {23, 15, 23};
        static constexpr std::size_t kAt[3] = {0, 23, 38};
        std::uint8_t sizes[3] = {};
        char bytes[61];
    };
    static_assert(sizeof(Figures) == 64);
    // Keeps a text longer than its room in the channel's spilled strings.
    [[gnu::noinline]] void spill(Figures& figures, Figure figure, std::string_view text);
    std::string& spilled(const Figures& figures, Figure figure) const;
    // What a receive touches of a channel, apart from its texts, so that the
    // 300 channels of a list share a few cache lines. Rounds are counted by
    // passes: figures heard in a round are passed once it ends.
    struct State {
        // The channel heard right after this one last time: a stream hands
        // its batch over channel by channel in much the same order each time.
        std::uint32_t next = kNoChannel;
        // The round of the last ticker, and of the one before that round (0 for none).
        std::uint32_t heardRound = 0;
        std::uint32_t earlierRound = 0;
        // The figure set the last round heard wrote; the other holds the earlier round's.
        std::uint8_t heardSet = 0;
    };
    // The round whose figures rows are given now, and the set that holds them.
    std::uint32_t passedRound(const State& state) const {
        return state.heardRound != round_ ? state.heardRound : state.earlierRound;
    }
    std::uint8_t passedSet(const State& state) const {
        return state.heardRound != round_ ? state.heardSet : static_cast<std::uint8_t>(state.heardSet ^ 1);
    }
    // Finds or adds the channel's entry: the path of a guess gone wrong.
    [[gnu::noinline]] std::uint32_t entryOf(std::string_view channel);

    // Per channel heard or shown: its state and its two figure sets (at 2 x
    // its entry). Entries stay between flushes, so a ticker's texts are
    // written over in place rather than made anew.
    std::vector<State> states_;
    std::vector<Figures> figures_;
    // Texts past their room, by figure set and figure (3 a set), made on the first.
    mutable std::vector<std::string> spilled_;
    // Channel name to its entry: tickers arrive by the hundred between
    // passes and each must find its channel without allocating.
    Keelbase::NameIndex index_;
    // The round now (from 1), and how many channels it heard.
    std::uint32_t round_ = 1;
    std::size_t heardCount_ = 0;
    // The channel heard last, and the one guessed to come next.
    std::uint32_t heard_ = kNoChannel;
    std::uint32_t guess_ = kNoChannel;
    // Each mapped row's channel (kNoChannel for none), and the round of the
    // figures it holds: behind while its channel's passed round is later.
    std::vector<std::uint32_t> rowChannels_;
    std::vector<std::uint32_t> takenRounds_;
    bool unsettled_ = false;
};

}  // namespace Swap
