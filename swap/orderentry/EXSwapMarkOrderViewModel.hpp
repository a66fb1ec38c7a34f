#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

class EXSBouncedModel;
struct EXCItemCoinModel;

// The figures behind the order form of one contract: the opening and closing
// orders built from the form's inputs, how much can be opened or closed, the
// value limits and the reference price. Everything is read afresh from the
// stores and settings on each call; nothing here sends or shows anything.
// Amounts are decimal texts; a figure that cannot be computed is left out.
class EXSwapMarkOrderViewModel {
public:
    std::function<void()> makerOrderAssetChangeBlock;
    std::function<void()> makerOrderUnitChangeBlock;
    std::optional<EXSwapItemModel> itemModel;
    std::string leverage;
    std::optional<EXContractOrderModel> orderLongModel;
    std::optional<EXContractOrderModel> orderShortModel;
    std::optional<EXContractOrderModel> orderCloseShortModel;
    std::optional<EXContractOrderModel> orderCloseMoreModel;
    // In the current quantity unit.
    std::string canOpenMore = "0";
    std::string canOpenShort = "0";
    std::string canOpenMoreValue = "0";
    std::string canOpenShortValue = "0";
    // Bounds of an order entered as a value.
    std::string openOrderValueMin = "0";
    std::string openOrderValueMax = "0";

    // The user's account in the contract's margin coin.
    const EXCItemCoinModel* asset() const;
    // Its available balance at the contract's value precision, zeros kept.
    std::string canUseAmount() const;
    // The balance came as no figure, or the reply did not say whether there
    // is an account: nothing that stands on it can be figured.
    bool balanceUnreadable() const;
    bool isCoin() const;

    // The margin mode stored for the contract.
    BTPositionOpenType leverage_type() const;
    void setLeverage_type(BTPositionOpenType type);

    // The quantity-unit menu: the quantity row, then the value row.
    std::vector<std::shared_ptr<EXSBouncedModel>> getOpenOrderQutryUnit() const;

    // The first long (short) position of the contract; an empty one when none.
    EXSwapPositionModel buyPosition() const;
    EXSwapPositionModel sellPosition() const;

    // The value held and ordered in the contract, both sides together.
    std::string hasOpenedPositionValue(BTPositionType side) const;
    std::string hasOpenedOrderValue(BTContractOrderWay side) const;

    // The closable size of each position, in the current quantity unit.
    std::string canCloseShort() const;
    std::string canCloseMore() const;

    void loadOpenOrder(const std::optional<std::string>& px, const std::optional<std::string>& emptyPx,
                       EXOpponentPriceType opponentType, const std::optional<std::string>& moreQty,
                       const std::optional<std::string>& emptyQty, std::string_view currentPercent,
                       const std::optional<std::string>& perform_px, EXSwapMarketOrderType contractType,
                       EXSwapMarketOrderPriceType priceType, EXSwapPlanOrderPriceType planPriceType, int timeForce,
                       EXOpenOrderType openOrderType);
    // One opening order; refreshes that side's capacity as it goes.
    EXContractOrderModel caculateOpenOrder(BTContractOrderWay side, std::string_view px,
                                           EXOpponentPriceType opponentType, std::string_view qty,
                                           std::string_view currentPercent, std::string_view perform_px,
                                           EXSwapMarketOrderType contractType, EXSwapMarketOrderPriceType priceType,
                                           EXSwapPlanOrderPriceType planPriceType, int timeForce,
                                           EXOpenOrderType openOrderType);
    void getValueOpenOrderMaxMinLimit(std::string_view price);
    // What the leverage tier still allows, as a value and as a quantity;
    // none without a tier for the current leverage. May be negative.
    std::optional<std::string> currentLevelMaximumCanOpenValue(BTContractOrderWay side) const;
    std::optional<std::string> currentLevelMaximumCanOpen(std::string_view px, BTContractOrderWay side) const;
    // The reference price of market orders; empty without any price.
    std::string middleValue() const;

    void loadCloseOrder(const std::optional<std::string>& px, const std::optional<std::string>& emptyPx,
                        const std::optional<std::string>& qty, const std::optional<std::string>& qtyPrecent,
                        EXOpponentPriceType opponentType, const std::optional<std::string>& perform_px,
                        EXSwapMarketOrderType contractType, EXSwapMarketOrderPriceType priceType,
                        EXSwapPlanOrderPriceType planPriceType, int timeForce);
    // One closing order; always a whole number of contracts.
    EXContractOrderModel carculteCloseOrder(BTContractOrderWay side, std::string_view px,
                                            EXOpponentPriceType opponentType, std::string_view qty,
                                            std::string_view perform_px, EXSwapMarketOrderType contractType,
                                            EXSwapMarketOrderPriceType priceType,
                                            EXSwapPlanOrderPriceType planPriceType, int timeForce);

private:
    const EXContractsModel* contract() const;
    std::int64_t contractId() const { return itemModel ? itemModel->instrument_id : 0; }
    std::string canOpenAvailableText(std::string_view amount) const;
    std::string closableText(BTPositionType side) const;
    std::optional<EXSwapPositionModel> position(BTPositionType side) const;
    // Fills what opening and closing orders share: ids, leverage, mode.
    EXContractOrderModel newOrder(EXOpponentPriceType opponentType) const;
    // The price and category of an order, by type.
    void setPriceAndCategory(EXContractOrderModel& order, std::string_view px, std::string_view perform_px,
                             EXSwapMarketOrderType contractType, bool limitPriceOnly, int timeForce) const;
    std::string openedValue() const;

    // Held and ordered value, summed once per build of the opening orders.
    mutable std::optional<std::string> openedValue_;
    bool holdOpenedValue_ = false;
};

}  // namespace Swap
