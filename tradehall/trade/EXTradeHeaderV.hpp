#pragma once

#include <memory>

#include "tradehall/trade/EXTradeHeaderBase.hpp"

namespace Tradehall {

class TradeDepthArea;

// The portrait trade header: the order entry at the left beside the
// single-column book; a tapped level writes its price into the form and the
// book's best prices pre-fill an empty price once per pair and side.
class EXTradeHeaderV : public EXTradeHeaderBase {
public:
    static std::shared_ptr<EXTradeHeaderV> create(const CoinMapEntity& pair, EXTradeOrderType orderType,
                                                  EXTradeHeaderOrderEntry entry = {});
    EXTradeHeaderV(const CoinMapEntity& pair, EXTradeOrderType orderType, EXTradeHeaderOrderEntry entry);

    const std::shared_ptr<EXTradeAreaBase>& orderArea() const { return entry_.area; }
    // The one form of the entry area.
    const std::shared_ptr<TradeCommonOrderArea>& orderCommonArea() const { return entry_.buyForm; }
    const std::shared_ptr<TradeDepthArea>& depthArea() const { return depthArea_; }

    void addEtfNotesFooter() override;
    void updateEtfNotesFooter(const CoinMapEntity& pair) override;
    void addAreas();
    void layoutEtfJumpBar();

private:
    EXTradeHeaderOrderEntry entry_;
    std::shared_ptr<TradeDepthArea> depthArea_;
};


}  // namespace Tradehall
