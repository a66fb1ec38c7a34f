#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/format/EXDecimalHandler.hpp"
#include "tradehall/base/core/market/EXHomeSymbolHash.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace platform {
class UIColor;
}

namespace Tradehall {

struct EXTickerModel;

// A stream ticker's raw figures as the home rows take them. Shared between
// the 2-second buffer and every row of the pair, so a row takes one without
// copying its texts; nothing changes one once it is handed out.
struct EXHomeRawTicker {
    std::string amount, close, high, low, open, rose, vol;

    static std::shared_ptr<const EXHomeRawTicker> of(const EXTickerModel& ticker);
};
using EXHomeRawTickerPtr = std::shared_ptr<const EXHomeRawTicker>;
// One cycle's tickers by pair.
using EXHomeTickers = std::unordered_map<std::string, EXHomeRawTickerPtr, EXHomeSymbolHash, EXHomeSymbolEqual>;

// The contract ticker behind a contract row, as far as the row needs it.
struct EXSwapItemModel {
    std::string symbol;
    // The 24-hour quantity as the contract stream last gave it.
    std::string qty24;
};

// What a ticker row asks of the contract framework: a contract price at the
// contract's precision.
class EXHomeTickerPrecision {
public:
    virtual ~EXHomeTickerPrecision() = default;
    virtual std::string toPricePrecision(const std::string& price, std::int64_t contractId) = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXHomeTickerPrecision& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXHomeTickerPrecision> install(std::shared_ptr<EXHomeTickerPrecision> impl);
};

using ScopedTickerPrecision = platform::ScopedSeam<EXHomeTickerPrecision>;

// What settling or drawing many rows in one pass would otherwise look up for
// each row: the fiat rate of each quote coin (by name in the store), the
// change colours and other theme colours (by key in the theme). Made for one
// pass, as all may change after.
class EXHomeRowLookups {
public:
    // A quote coin's rate with its digits read once.
    struct Rate {
        EXRateInfo info;
        EXDecimalHandler::PlainRate plain;
    };
    const Rate& rate(std::string_view quote);
    const std::shared_ptr<platform::UIColor>& changeColor(double change);
    const std::shared_ptr<platform::UIColor>& themeColor(std::string_view key);

private:
    std::vector<std::pair<std::string, Rate>> rates_;
    std::vector<std::pair<std::string, std::shared_ptr<platform::UIColor>>> themeColors_;
    // By Keelbase::RiseFall: rise, fall, flat.
    std::array<std::shared_ptr<platform::UIColor>, 3> changeColors_;
    std::array<bool, 3> changeColorsRead_{};
};

// One ticker row of the home page: a spot pair or a contract, its figures as
// display texts, the change with its colour, the price in the user's fiat and
// the tag of its base coin. Completes itself from the market catalogue after
// a fill and takes stream tickers in place.
//
// No home cell draws amount, high, low, open or vol: a settle keeps their raw
// texts and they are made on first read through amountText() and the rest.
// Read them through those; the fields hold what a fill gave and what was last
// read, and are written by nothing but the fill.
struct EXHomeTicker : EXBaseModel {
    std::int64_t contract_id = 0;
    std::string symbol;
    mutable std::string amount;
    mutable std::string high;
    mutable std::string vol;
    mutable std::string low;
    std::string rose;
    std::string close;
    mutable std::string open;
    std::string name;
    std::string showName;
    std::string rmb;
    int app_serial_number = -1;
    int precision = 2;
    int volprecision = 2;
    float rose1 = 0;
    std::string volume;
    double doubleClose = 0;
    std::string marketTag;
    double marketTagWidth = 0;
    std::string coinName;

    // Not filled from dictionaries.
    std::optional<EXSwapItemModel> itemModel;
    std::shared_ptr<platform::UIColor> backColor;
    std::shared_ptr<platform::UIColor> color;

    EXHomeTicker();

    // Setting a contract ticker takes its symbol; none leaves the symbol.
    void setItemModel(std::optional<EXSwapItemModel> item);
    void afterFill();
    // Takes a stream ticker and formats it at once.
    void updateModelWithTicker(const EXTickerModel& ticker, EXHomeRowLookups* lookups = nullptr);
    void updateModelWithTicker(EXHomeRawTickerPtr ticker, EXHomeRowLookups* lookups = nullptr);
    // Takes a stream ticker raw: the home page takes one for every row each
    // cycle but formats only the rows it draws, through settle(). The row
    // keeps the shared ticker itself; the one it already took takes nothing.
    void takeTicker(const EXTickerModel& ticker);
    void takeTicker(EXHomeRawTickerPtr ticker);
    // Formats the ticker taken last; a figure whose raw text and precision are
    // those it was last formatted from keeps its text.
    void settle(EXHomeRowLookups* lookups = nullptr);
    bool isSettled() const { return !taken_; }
    // Changes whenever a settle, a fill or showFrom changes what the row
    // shows, and differs between rows made apart: a cell bound to this row at
    // this generation still shows it as it is.
    std::uint64_t shownGeneration() const { return shownGeneration_; }
    // The undrawn figures, made from the last settled ticker when first read.
    const std::string& amountText() const {
        settleFigures();
        return amount;
    }
    const std::string& highText() const {
        settleFigures();
        return high;
    }
    const std::string& lowText() const {
        settleFigures();
        return low;
    }
    const std::string& openText() const {
        settleFigures();
        return open;
    }
    const std::string& volText() const {
        settleFigures();
        return vol;
    }
    // Makes the undrawn figures now, for whatever reads the fields themselves
    // (an export).
    void settleFigures() const;
    // Takes another row's shown fields, without the texts it keeps to format
    // the next ticker: a cell showing a row never formats it. Undrawn figures
    // the other row has not made yet come as raw texts, made here if read.
    void showFrom(const EXHomeTicker& other);
    void handleRmbDisplay(const std::vector<std::string>& parts);
    void handleDataCommonWay();
    void handleDataNewContractWay();
    void handleDataContractWay();
    // The kit's cut texts of a ticker's change times 100 at two places and
    // of a price at its precision, zeros kept; plain unsigned figures are
    // cut as text, the rest by the decimal arithmetic.
    static std::string changeTimes100(std::string_view raw);
    // A stream ticker's change as the row shows it ("+1.53%", "0.00%", "--"),
    // written over `text`, with its value when the text reads as one. A plain
    // figure, a minus allowed, is cut as text; changeTextByDecimal is the
    // general way, which every other text takes.
    static std::optional<float> writeChangeText(std::string& text, std::string_view raw);
    static std::optional<float> changeTextByDecimal(std::string& text, std::string_view raw, bool padded = true);
    static std::string priceText(std::string_view raw, int precision);
    // The kit's rounded figure of a volume or price at its precision, trailing
    // zeros dropped: a plain unsigned figure is cut as text.
    static std::string figureText(std::string_view raw, int precision);
    // Shortened to at most six characters while a point is left to cut at.
    static std::string dealRose(std::string text);

    static EXHomeTicker fromDictionary(const platform::Value::Object& d);

private:
    void applyChange(const std::string& raw, bool padded, EXHomeRowLookups* lookups = nullptr);
    // The close and its value at the row's precision, from a ticker's raw close.
    void writePrice(std::string_view raw);

    std::uint64_t shownGeneration_ = nextShownGeneration();
    static std::uint64_t nextShownGeneration();

    // The ticker taken and not yet formatted, and the one formatted last,
    // whose undrawn figures are made from it when read.
    EXHomeRawTickerPtr taken_;
    EXHomeRawTickerPtr settled_;
    // The precisions the drawn figures were last made at (their raw texts are
    // settled_'s), and the texts then made: a text set since by anything else
    // is made again.
    struct DrawnPrecisions {
        int precision = 0;
        int volprecision = 0;
    };
    struct DrawnTexts {
        std::string rose, close;
    };
    DrawnPrecisions formatted_;
    DrawnTexts made_;
    // The digits of made_.close as the cut wrote them, so its fiat value is
    // worked out without reading the text again; none when not cut as text.
    std::optional<Keelbase::PlainDecimal> closeDigits_;
    // The fiat value's inputs when it was last worked out, and the text then made.
    struct FiatMade {
        std::string quote, close, rate, sign, rmb;
        // The price's digits when it was made from them; `close` is then unused.
        std::optional<Keelbase::PlainDecimal> closeDigits;
        int precision = 0;
        bool known = false;
    };
    FiatMade fiat_;
    // Whether it wrote the fiat value.
    bool settleFiat(EXHomeRowLookups* lookups);
    // A fill makes the texts anew, so it forgets both.
    bool formattedKnown_ = false;

    // The undrawn figures: the precisions of the last settle (its raw texts
    // are settled_'s), what their texts were last made from, and the texts then made.
    struct UndrawnFigures {
        std::string amount, high, low, open, vol;
        int precision = 0;
        int volprecision = 0;
    };
    int undrawnPrecision_ = 0;
    int undrawnVolprecision_ = 0;
    mutable UndrawnFigures undrawnFrom_;
    mutable UndrawnFigures undrawnMade_;
    mutable bool undrawnKnown_ = false;
    mutable bool undrawnDue_ = false;
};
BOOST_DESCRIBE_STRUCT(EXHomeTicker, (EXBaseModel),
                      (contract_id, symbol, amount, high, vol, low, rose, close, open, name, showName, rmb,
                       app_serial_number, precision, volprecision, rose1, volume, doubleClose, marketTag,
                       marketTagWidth, coinName))

}  // namespace Tradehall
