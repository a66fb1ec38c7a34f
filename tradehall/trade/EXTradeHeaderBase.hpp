#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"
#include "tradehall/trade/EXTradeEnums.hpp"

namespace platform {
class UILabel;
class UIColor;
}

namespace Tradehall {

class EXLeverTradeTopBar;
class EXRecommendETFBar;
class TradeCommonOrderArea;
struct EXLeverFinanceBalanceModel;

// The order entry a header holds: the layout it places, and the form that
// buys and the form that sells (one form for both in portrait). The trading
// screen builds its entry layout and hands it in; without one the header
// makes plain order forms.
struct EXTradeHeaderOrderEntry {
    std::shared_ptr<EXTradeAreaBase> area;
    std::shared_ptr<TradeCommonOrderArea> buyForm;
    std::shared_ptr<TradeCommonOrderArea> sellForm;
};

// The leveraged-token explanation under an ETF pair's header.
class EXTradeHeaderFooter : public platform::UIView {
public:
    static std::shared_ptr<EXTradeHeaderFooter> create();
    std::shared_ptr<platform::UILabel> notesLabel;
};

// The upper block of a trading screen: order entry and order book of one
// pair, wired to each other, with the optional margin risk bar, leveraged
// token bar and explanation footer. It works out its own height.
class EXTradeHeaderBase : public platform::UIView {
public:
    CoinMapEntity entity;
    EXTradeOrderType orderType;
    EXTradeHeaderLayout headerLayout;
    std::function<void()> onLeverPanelCallback;

    const std::shared_ptr<EXTradeHeaderFooter>& cmFooter();
    // The margin risk bar and the leveraged-token bar, made on first use; on
    // the landscape page's background, clear over the portrait one.
    const std::shared_ptr<EXLeverTradeTopBar>& topBar();
    const std::shared_ptr<EXRecommendETFBar>& etfJumpBar();
    void setRiskRate(const EXLeverFinanceBalanceModel& balance);
    void resetRiskRate();
    // The leveraged-token bar across the top while the pair has tokens the
    // market lists, hidden otherwise; true while it shows.
    bool placeEtfJumpBar();

    // Points the header needs for the order type, layout and pair.
    static platform::CGFloat headerHeight(EXTradeOrderType orderType, EXTradeHeaderLayout layout,
                                          const CoinMapEntity& pair);

    // The creation hook; subclasses add their areas first and end in this.
    virtual void addEtfNotesFooter();
    // A new pair; subclasses hand it on to their areas.
    virtual void updateEtfNotesFooter(const CoinMapEntity& pair);
    void onLeverActionTapped();

    EXTradeHeaderBase(CoinMapEntity pair, EXTradeOrderType orderType, EXTradeHeaderLayout layout);

protected:
    // The book's first price on each side goes into that side's form, once
    // per pair (a new pair clears the forms' suggestions).
    void bindBookSuggestions(EXTradeAreaBase& book, const EXTradeHeaderOrderEntry& entry);

    rx::DisposeBag disposeBag_;
    std::shared_ptr<EXLeverTradeTopBar> topBar_;
    std::shared_ptr<EXRecommendETFBar> etfJumpBar_;

private:
    std::shared_ptr<platform::UIColor> barBackground() const;
    void applyFooter();
    std::shared_ptr<EXTradeHeaderFooter> cmFooter_;
};

// Symbols of the pair's leveraged tokens that the market store lists.
std::vector<std::string> knownEtfTokens(const CoinMapEntity& pair);
// Writes a book price into a form's price field, as a tapped row does.
void writeBookPrice(TradeCommonOrderArea& form, const std::string& price);
// The margin risk display: "--" below 110 % or for a text that is no number.
void applyRiskRate(EXLeverTradeTopBar& bar, const EXLeverFinanceBalanceModel& balance);
void resetRiskRate(EXLeverTradeTopBar& bar);

}  // namespace Tradehall
