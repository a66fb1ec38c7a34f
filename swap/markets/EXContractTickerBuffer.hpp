#pragma once

#include <cstdint>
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
    // Keeps `ticker` as the newest of its channel.
    void receive(const std::string& channel, const EXCOTickerModel& ticker);
    bool empty() const { return waiting_.empty(); }
    std::size_t size() const { return waiting_.size(); }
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
        void assign(const std::string& text);
        void copyTo(std::string& out) const;

    private:
        static constexpr std::size_t kRoom = 23;
        static constexpr std::uint8_t kSpilled = 0xFF;
        std::uint8_t size_ = 0;
        char bytes_[kRoom];
        std::unique_ptr<std::string> spilled_;
    };
    struct Figures {
        Text close, rose, vol;
    };
    // One entry per channel heard or shown: its rows and what a flush writes
    // of its newest ticker. Entries stay between flushes, so a ticker's
    // texts are written over in place rather than made anew.
    // What a receive or a pass touches comes first.
    struct Channel {
        bool waiting = false;
        // Of the two figure sets, the one the last pass gave the rows; a
        // ticker writes the other, and a pass turns them round.
        std::uint8_t passed = 0;
        // The channel heard right after this one last time: a stream hands
        // its batch over channel by channel in much the same order each time.
        std::uint32_t next = kNoChannel;
        // Beside the flags, which a pass reads with it.
        std::vector<int> rows;
        Figures figures[2];
    };
    std::uint32_t entryOf(std::string_view channel);

    std::vector<Channel> channels_;
    // Channel name to its entry: tickers arrive by the hundred between
    // passes and each must find its channel without allocating.
    Keelbase::NameIndex index_;
    // The channels with a ticker since the last flush, in arrival order.
    std::vector<std::uint32_t> waiting_;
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
