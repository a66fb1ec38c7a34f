#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Keelbase {
class Decimal;
}  // namespace Keelbase

namespace platform {
class UIColor;
class UIFont;
class NSAttributedString;
}  // namespace platform

namespace Tradehall {

class EXAppMarketVM;
struct EXRateInfo;

// The colours a row's change can take in the current theme, read once for a
// pass over many rows instead of once per row.
struct CoinDetailsChangeColours {
    std::shared_ptr<platform::UIColor> rise;
    std::shared_ptr<platform::UIColor> fall;
    std::shared_ptr<platform::UIColor> flat;

    static CoinDetailsChangeColours current();
};

// The colours and fonts of a row's laid-out name, taken on the main thread so
// that a list build can lay names out on a worker without reading the theme.
struct CoinDetailsNameStyle {
    std::shared_ptr<platform::UIColor> baseColor;
    std::shared_ptr<platform::UIFont> baseFont;
    std::shared_ptr<platform::UIColor> quoteColor;
    std::shared_ptr<platform::UIFont> quoteFont;
    // The colour of a row without a change yet.
    std::shared_ptr<platform::UIColor> neutralColor;

    // The name style of a row made from the catalogue (regular quote) or
    // filled from a ticker dictionary (medium quote), in the current theme.
    static CoinDetailsNameStyle catalogueStyle();
    static CoinDetailsNameStyle dictionaryStyle();
};

// The row record of every spot market list: one pair with its display texts,
// the change colours and its laid-out name. Rows change on the main thread
// only once a list holds them.
class CoinDetailsEntity : public SuperEntityOf<CoinDetailsEntity> {
public:
    static std::shared_ptr<CoinDetailsEntity> create() { return std::make_shared<CoinDetailsEntity>(); }
    CoinDetailsEntity();
    // A row whose colours come from a style taken earlier (no theme read).
    explicit CoinDetailsEntity(const CoinDetailsNameStyle& style);

    int app_serial_number = -1;
    std::string symbol;
    std::string name;
    std::string amount = "--";
    std::string close = "--";
    std::string high = "--";
    std::string low = "--";
    std::string open = "--";
    std::string rose = "--";
    std::string vol = "--";
    int precision = 2;
    int volprecision = 2;
    // The change as a ratio (0.0153 for +1.53 %) whichever way the row was
    // filled, so that change sorts compare like with like.
    float rose1 = 0;
    std::shared_ptr<platform::UIColor> color;
    std::string rmb;
    std::shared_ptr<platform::UIColor> backColor;
    double doubleClose = 0;
    double nameWidth = 0;
    std::shared_ptr<platform::NSAttributedString> nameAttrStr;
    std::string marketTag;
    // Filled by the row view that measures the tag.
    double marketTagWidth = 0;
    double doubleSort = 1000.0;

    // Applies one stream ticker; the name fields stay as they are.
    void updateModelWithTicker(const EXTickerModel& ticker);
    // The same with the fiat rate of the row's quote coin already looked up:
    // a pass over a list's rows asks the market store once, not per row.
    void updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate);
    // The same with the change colours looked up too.
    void updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate,
                               const CoinDetailsChangeColours& colours);
    // The same with the rate read too (`Keelbase::operandOfText(rate.rate)`):
    // a pass reads it once per quote coin, not per row.
    void updateModelWithTicker(const EXTickerModel& ticker, const EXRateInfo& rate, const Keelbase::Decimal& rateFactor,
                               const CoinDetailsChangeColours& colours);
    // The quote coin of the name ("USDT" of "BTC/USDT"); empty without a "/".
    std::string_view quoteCoin() const;
    // Fills the texts from a ticker dictionary ("amount", "close", ...), then
    // lays out the name. Symbol, name and precisions must be set before.
    void setEntityWithDict(const platform::Value::Object& d) override;
    // Lays out the name and finds the tag from the shared market store.
    void handleNameAndTags();
    // The same from a given catalogue and style; safe on a worker when the
    // catalogue is a copy no one changes.
    void layoutName(const EXAppMarketVM& catalogue, const CoinDetailsNameStyle& style);
    // The name as base and quote in two fonts without the "/", built anew on
    // every read.
    std::shared_ptr<platform::NSAttributedString> nameAttr() const;

    BOOST_DESCRIBE_CLASS(CoinDetailsEntity, (SuperEntityOf<CoinDetailsEntity>),
                         (app_serial_number, symbol, name, amount, close, high, low, open, rose, vol, precision,
                          volprecision, rose1, rmb, doubleClose, nameWidth, marketTag, marketTagWidth, doubleSort),
                         (), ())

private:
    void applyChangeColour(float change);
    void applyTickerTexts(const EXTickerModel& ticker, const EXRateInfo& rate, const Keelbase::Decimal& rateFactor);
    void updateFiatValue();
    void updateFiatValue(const EXRateInfo& rate);
};

using CoinDetailsList = std::vector<std::shared_ptr<CoinDetailsEntity>>;

}  // namespace Tradehall
