#pragma once

#include <memory>

#include "tradehall/trade/EXTradeHeaderBase.hpp"

namespace Tradehall {

class TradeDepthAreaH;

// The landscape trade header: the two-table book across the full width over
// a buy form and a sell form side by side. A tapped level writes its price
// into both forms; the best ask pre-fills the buy form, the best bid the sell form.
class EXTradeHeaderH : public EXTradeHeaderBase {
public:
    static std::shared_ptr<EXTradeHeaderH> create(const CoinMapEntity& pair, EXTradeOrderType orderType,
                                                  EXTradeHeaderOrderEntry entry = {});
    EXTradeHeaderH(const CoinMapEntity& pair, EXTradeOrderType orderType, EXTradeHeaderOrderEntry entry);

    const std::shared_ptr<EXTradeAreaBase>& orderArea() const { return entry_.area; }
    const std::shared_ptr<TradeCommonOrderArea>& orderBuyArea() const { return entry_.buyForm; }
    const std::shared_ptr<TradeCommonOrderArea>& orderSellArea() const { return entry_.sellForm; }
    const std::shared_ptr<TradeDepthAreaH>& depthArea() const { return depthArea_; }

    void addEtfNotesFooter() override;
    void updateEtfNotesFooter(const CoinMapEntity& pair) override;
    void layoutEtfJumpBar();

private:
    EXTradeHeaderOrderEntry entry_;
    std::shared_ptr<TradeDepthAreaH> depthArea_;
};

}  // namespace Tradehall
