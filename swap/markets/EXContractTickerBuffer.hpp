#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/NameIndex.hpp"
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
        auto& heard = figures_[at][state.passed ^ 1];
        heard.close.assign(close);
        heard.rose.assign(rose);
        heard.vol.assign(vol);
        if (state.waiting) return;
        state.waiting = true;
        // Room for every channel was made when it was added.
        waiting_[waitingCount_++] = at;
    }
    bool empty() const { return waitingCount_ == 0; }
    std::size_t size() const { return waitingCount_; }
    void clear();
    // Writes every buffered ticker into its rows (change, last price, volume)
    // and empties the buffer; the indices of the rows written, ascending
    // (with any a pass left behind). Tickers of channels no row has are dropped.
    std::vector<int> flush(std::vector<EXSwapItemModel>& rows);
    // The same pass without writing: the rows flush would write are marked as
    // behind and read their figures from the buffer once settled, so a pass
    // copies no text and only rows read are written. Tickers heard after it
    // reach the rows at the next pass only. `rowCount` is that of the rows
    // last mapped.
    void pass(std::size_t rowCount);
    // Whether a pass gave the row figures it has not taken yet.
    bool isBehind(std::size_t row) const { return row < isBehind_.size() && isBehind_[row] != 0; }
    // Writes what the passes gave a row behind into it; a row up to date is left.
    void settle(std::vector<EXSwapItemModel>& rows, std::size_t at);
    // The same for every row behind.
    void settle(std::vector<EXSwapItemModel>& rows);
    bool behind() const { return !behind_.empty(); }

private:
    static constexpr std::uint32_t kNoChannel = ~std::uint32_t{0};
    // A ticker text kept in place. Most are a few characters and are copied
    // in a few word moves, with no call and no allocation; a longer one goes
    // to a string of its own, kept for the next.
    class Text {
    public:
        void assign(std::string_view text) {
            if (text.size() > kRoom) [[unlikely]] {
                spill(text);
                return;
            }
            size_ = static_cast<std::uint8_t>(text.size());
            copyShort(bytes_, text.data(), text.size());
        }
        void copyTo(std::string& out) const;

    private:
        static constexpr std::size_t kRoom = 23;
        static constexpr std::uint8_t kSpilled = 0xFF;
        // Copies `size` bytes (at most 23) by words, overlapping at the end.
        static void copyShort(char* to, const char* from, std::size_t size) {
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
        void spill(std::string_view text);
        std::uint8_t size_ = 0;
        char bytes_[kRoom];
        std::unique_ptr<std::string> spilled_;
    };
    struct Figures {
        Text close, rose, vol;
    };
    // What a receive and a pass touch of a channel, apart from its texts, so
    // that the 300 channels of a list share a few cache lines.
    struct State {
        // The channel heard right after this one last time: a stream hands
        // its batch over channel by channel in much the same order each time.
        std::uint32_t next = kNoChannel;
        bool waiting = false;
        // Of the two figure sets, the one the last pass gave the rows; a
        // ticker writes the other, and a pass turns them round.
        std::uint8_t passed = 0;
    };
    // Finds or adds the channel's entry: the path of a guess gone wrong.
    [[gnu::noinline]] std::uint32_t entryOf(std::string_view channel);

    // Per channel heard or shown: its state, its two figure sets, and its
    // rows (`rowsAt_[c]` to `rowsAt_[c + 1]` in `rows_`). Entries stay
    // between flushes, so a ticker's texts are written over in place
    // rather than made anew.
    std::vector<State> states_;
    std::vector<std::array<Figures, 2>> figures_;
    std::vector<std::uint32_t> rowsAt_{0};
    std::vector<int> rows_;
    // Channel name to its entry: tickers arrive by the hundred between
    // passes and each must find its channel without allocating.
    Keelbase::NameIndex index_;
    // The channels with a ticker since the last flush, in arrival order:
    // the first `waitingCount_`, in room for every channel.
    std::vector<std::uint32_t> waiting_;
    std::size_t waitingCount_ = 0;
    // The channel heard last, and the one guessed to come next.
    std::uint32_t heard_ = kNoChannel;
    std::uint32_t guess_ = kNoChannel;
    // Each mapped row's channel (kNoChannel for none), and the rows behind
    // their channel's passed figures, each once, marked in `isBehind_`.
    std::vector<std::uint32_t> rowChannels_;
    std::vector<int> behind_;
    std::vector<char> isBehind_;
};

}  // namespace Swap
