#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/market/ContractWsDepthModel.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"

namespace platform {
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// SLOT for the order books. What the trading screen asks of a book: show the
// latest price and the latest frame, mark the user's open orders, follow the
// depth step and, in portrait, the book mode; forget the old pair's frame and
// best prices on a pair switch. The portrait and landscape books join here;
// until then this plain book of five asks over five bids stands in for both.
class EXTradeBookSlot : public EXTradeAreaBase {
public:
    static constexpr std::size_t kRowsPerSide = 5;

    static std::shared_ptr<EXTradeBookSlot> create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                   EXTradeHeaderLayout layout);

    // The frame last shown, kept to redraw when the open orders change.
    std::optional<ContractWsDepthModel> storedDepth;
    // The user's open-order prices, marked on the rows they fall on.
    std::vector<std::string> orderPrices;
    int depthScale = 0;
    // Portrait book mode: 0 both sides, 1 bids only, 2 asks only.
    int pankouType = 0;
    // Rows shown: asks from the highest of the five down, then bids from the best.
    std::vector<std::shared_ptr<EXDepthEntity>> askRows;
    std::vector<std::shared_ptr<EXDepthEntity>> bidRows;
    // A tapped row's price, placeholders excepted.
    std::function<void(const std::string&)> onPriceTapped;

    virtual void updateNowPrice(const EXKlineTictModel& ticker);
    virtual void updateDepth(const ContractWsDepthModel& depth);
    virtual void redrawStoredDepth();
    // A new pair: its rows are placeholders until its own frame arrives.
    virtual void clearBook();
    virtual void refreshDepthScaleTitle() {}
    virtual void setPankouType(int type) { pankouType = type; }
    void setEntity(const CoinMapEntity& pair);

    bool isTopRowBlank() const;
    bool isFirstEntryBlank() const { return isTopRowBlank(); }
    // The rows drawn so far (a count for whoever wants to see redraws).
    int redraws = 0;

    void onCreate() override;
    using EXTradeAreaBase::EXTradeAreaBase;

private:
    void drawRows();

    std::shared_ptr<platform::UILabel> priceLabel_;
    std::vector<std::shared_ptr<platform::UILabel>> rowLabels_;
};

}  // namespace Tradehall
