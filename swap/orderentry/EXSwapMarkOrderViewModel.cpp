/*
 * Builds the order entry form's open and close orders from typed text, and works out how much the
 * user can still open or close. Contract, account, position and order data come from shared stores
 * on each call, so the figures follow whatever those stores hold at that moment. `loadOpenOrder`
 * and `loadCloseOrder` each prepare a long and a short order in one pass, going through `newOrder`
 * for the common fields and `setPriceAndCategory` for the price. Opening also refreshes the
 * can-open figures held on this object, capped by the limit for the current leverage. Amounts stay
 * decimal text throughout, with `kNoValue` marking a result that could not be computed.
 */
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXContractsOpenModel.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/ui/EXSBouncedView.hpp"

namespace Swap {

namespace {

// Decimal places kept in intermediate sums, differences and products, before a figure is cut to
// its display or order precision. `middleValue` also falls back to it when the contract gives no
// usable price precision.
constexpr int kEntryDecimals = 12;

std::string entryAdd(std::string_view a, std::string_view b) {
    return bigAdd(a, b, kEntryDecimals, false);
}

// A result the formulas could not compute (a zero divisor) counts as nothing
// to open rather than as a figure.
std::string orNoFigure(std::string value) {
    return value == kNoValue ? std::string("0") : std::move(value);
}

// A typed size as whole contracts, cut down.
std::string entryWholeNumber(std::string_view text) {
    return exs_decimalString(decimalString(text), 0);
}

// Turns an absent field into "0", while a field that is present but empty passes through as empty
// text. The result is a view, so the optional must outlive its use.
std::string_view entryTextOrZero(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view("0");
}

// Maps a side to the text that position records carry in `orderSide`. Any value other than
// `openMore` reads as "SELL", so callers should pass a definite side.
std::string_view entryPositionSide(BTPositionType side) {
    return side == BTPositionType::openMore ? "BUY" : "SELL";
}

}  // namespace

// Null until an item is set, so callers check the result before reading contract fields.
const EXContractsModel* EXSwapMarkOrderViewModel::contract() const {
    return itemModel ? EXSwapPublicInfo::shared().contract(itemModel->instrument_id) : nullptr;
}

// The account is the one for the contract's margin coin, so two contracts with the same margin
// coin share a balance. Null when there is no contract or it names no margin coin.
const EXCItemCoinModel* EXSwapMarkOrderViewModel::asset() const {
    const EXContractsModel* c = contract();
    if (!c || c->margin_coin.empty()) return nullptr;
    return EXSwapPersonInfo::shared().getSwapAssetItem(c->margin_coin);
}

// A missing account and an empty balance both end up as "0", formatted to the contract's value
// precision. Use `balanceUnreadable` to tell a real zero from a balance that could not be read.
std::string EXSwapMarkOrderViewModel::canUseAmount() const {
    // An empty balance shows as zero rather than as nothing.
    const EXCItemCoinModel* account = asset();
    const bool known = account && !account->canUseAmount.empty();
    return toValuePrecision(known ? std::string_view(account->canUseAmount) : std::string_view("0"), contractId(),
                            true);
}

// With no account record the answer comes from the user configuration. With a record, an empty
// balance still counts as readable, because `canUseAmount` shows it as zero; other text must be a
// showable amount that is not negative.
bool EXSwapMarkOrderViewModel::balanceUnreadable() const {
    const EXCItemCoinModel* account = asset();
    if (!account) return SLUserConfig::accountUnreadable();
    return !account->canUseAmount.empty() &&
           !Keelbase::isShowableAmount(account->canUseAmount, Keelbase::AmountSign::nonNegative);
}

bool EXSwapMarkOrderViewModel::isCoin() const {
    return Swap::isCoin();
}

// The margin mode is stored per contract under a key ending in the contract id, so contract 12
// reads "BTLeveageType12". `setLeverage_type` builds the same key, and the spelling must stay
// identical in both or saved choices are no longer found. Nothing stored gives `unKnow`.
BTPositionOpenType EXSwapMarkOrderViewModel::leverage_type() const {
    const auto stored = EXStoreData::stirngObject("BTLeveageType" + std::to_string(contractId()));
    return stored ? makeBTPositionOpenType(*stored) : BTPositionOpenType::unKnow;
}

void EXSwapMarkOrderViewModel::setLeverage_type(BTPositionOpenType type) {
    std::optional<platform::Value> mode;
    // These two modes are stored as the enum's number in text form, so renumbering the enum would
    // change the meaning of saved values. Any other type passes an empty optional to the store.
    if (type == BTPositionOpenType::allType || type == BTPositionOpenType::pursueType)
        mode = platform::Value(std::to_string(static_cast<int>(type)));
    EXStoreData::setStoreObjectAndKey(mode, "BTLeveageType" + std::to_string(contractId()));
}

// Returns the size-by-quantity choice first and the size-by-value choice second. Without an item
// the two come back with their types set but no unit names.
std::vector<std::shared_ptr<EXSBouncedModel>> EXSwapMarkOrderViewModel::getOpenOrderQutryUnit() const {
    auto quantity = EXSBouncedModel::create();
    auto value = EXSBouncedModel::create();
    quantity->openType = EXOpenOrderType::qty;
    value->openType = EXOpenOrderType::value;
    if (!itemModel) return {quantity, value};
    const EXContractsModel* c = contract();
    // A `contractSide` of "0" swaps the two units. With base AAA and quote BBB, such a contract
    // counts quantity in BBB and value in AAA; otherwise quantity is in AAA and value in BBB.
    const bool inverse = c && c->contractSide == "0";
    const std::string coinUnit = c ? (inverse ? c->quote_coin : c->base) : std::string();
    const std::string valueUnit = c ? (inverse ? c->base : c->quote_coin) : std::string();
    // The coin unit applies to quantity when sizes are entered in coin; otherwise the localized
    // contract unit is shown. The value unit is the same in both modes.
    quantity->name = isCoin() ? coinUnit : EXLanguageTools::getString("cp_overview_text9");
    value->name = valueUnit;
    return {quantity, value};
}

// Takes the first record of this contract whose side matches and builds a model from it, so
// changing the result does not touch the store. A contract id of zero or less counts as having no
// position.
std::optional<EXSwapPositionModel> EXSwapMarkOrderViewModel::position(BTPositionType side) const {
    const std::int64_t id = contractId();
    if (id <= 0) return std::nullopt;
    const auto& positions = EXSwapPersonInfo::shared().positionDict;
    const auto found = positions.find(id);
    if (found == positions.end()) return std::nullopt;
    for (const platform::ValueObject& record : found->second)
        if (exsTextView(record, "orderSide") == entryPositionSide(side)) return EXSwapPositionModel::fromDictionary(record);
    return std::nullopt;
}

// With no long position this returns a default model, not an error, so its `pid` is then just the
// default. Use `position` where absence matters.
EXSwapPositionModel EXSwapMarkOrderViewModel::buyPosition() const {
    return position(BTPositionType::openMore).value_or(EXSwapPositionModel{});
}

EXSwapPositionModel EXSwapMarkOrderViewModel::sellPosition() const {
    return position(BTPositionType::openEmpty).value_or(EXSwapPositionModel{});
}

// The side argument is ignored: long and short balances are added together, since the leverage
// limit is measured against both.
std::string EXSwapMarkOrderViewModel::hasOpenedPositionValue(BTPositionType) const {
    // The views do not own their text, so the records must stay unchanged until the sum is taken.
    std::vector<std::string_view> balances;
    const std::int64_t id = contractId();
    const auto& positions = EXSwapPersonInfo::shared().positionDict;
    if (const auto found = positions.find(id); id > 0 && found != positions.end()) {
        balances.reserve(found->second.size());
        for (const platform::ValueObject& record : found->second)
            balances.push_back(exsTextView(record, "positionBalance"));
    }
    return EXFormula::sumValues(balances);
}

std::string EXSwapMarkOrderViewModel::hasOpenedOrderValue(BTContractOrderWay) const {
    std::vector<std::string_view> balances;
    const std::int64_t id = contractId();
    const auto& orders = EXSwapPersonInfo::shared().swapOrderDict;
    if (const auto found = orders.find(id); id > 0 && found != orders.end()) {
        balances.reserve(found->second.size());
        // Orders not marked "OPEN" are left out, so pending closing orders do not use up opening
        // room.
        for (const platform::ValueObject& record : found->second)
            if (exsTextView(record, "open") == "OPEN") balances.push_back(exsTextView(record, "orderBalance"));
    }
    return EXFormula::sumValues(balances);
}

// Value held in positions plus value tied up in pending opening orders: 300 held and 200 ordered
// give 500. The sum is remembered while `loadOpenOrder` holds it; at other times each call reads
// the stores afresh.
std::string EXSwapMarkOrderViewModel::openedValue() const {
    if (holdOpenedValue_ && openedValue_) return *openedValue_;
    std::string value = entryAdd(hasOpenedPositionValue(BTPositionType::unKnow), hasOpenedOrderValue(BTContractOrderWay::unkown));
    if (holdOpenedValue_) openedValue_ = value;
    return value;
}

// Room left under the limit for the current leverage: a limit of 1000 with 300 already opened
// leaves 700. An empty result means no cap is known, which differs from a cap of zero. That
// happens when the table has no entry for exactly this leverage, or when the side is a closing
// one.
std::optional<std::string> EXSwapMarkOrderViewModel::currentLevelMaximumCanOpenValue(BTContractOrderWay side) const {
    const EXContractsModel* c = contract();
    if (!c || c->leverAndMaxValueDic.empty()) return std::nullopt;
    if (side != BTContractOrderWay::buy_OpenLong && side != BTContractOrderWay::sell_OpenShort) return std::nullopt;
    const auto tier = c->leverAndMaxValueDic.find(leverage);
    if (tier == c->leverAndMaxValueDic.end()) return std::nullopt;
    return bigSub(tier->second, openedValue(), kEntryDecimals, false);
}

// Converts the remaining value into an amount at the given price, then into the unit that
// `canOpenAvailableText` uses, so the two can be compared directly. If the amount cannot be
// computed the result is empty and no cap applies.
std::optional<std::string> EXSwapMarkOrderViewModel::currentLevelMaximumCanOpen(std::string_view px,
                                                                                BTContractOrderWay side) const {
    const EXContractsModel* c = contract();
    if (!c) return std::nullopt;
    const auto value = currentLevelMaximumCanOpenValue(side);
    if (!value) return std::nullopt;
    const std::string amount = EXFormula::levelCapAmount(*value, px, *c);
    if (amount == kNoValue) return std::nullopt;
    if (isCoin()) return toVolumePrecision(amount, c->instrument_id, true);
    return orNoFigure(EXFormula::wholeContracts(amount, c));
}

// Gives the amount in coin at the contract's volume precision, or as whole contracts, depending on
// the entry mode.
std::string EXSwapMarkOrderViewModel::canOpenAvailableText(std::string_view amount) const {
    if (isCoin()) return toVolumePrecision(amount, contractId(), false);
    return orNoFigure(EXFormula::wholeContracts(amount, contract()));
}

// Gathers up to three prices: the first bid, the last traded price and the first ask. Sources that
// are missing are skipped, so the formula may receive fewer.
std::string EXSwapMarkOrderViewModel::middleValue() const {
    std::vector<std::string_view> prices;
    prices.reserve(3);
    EXSwapPublicInfo& store = EXSwapPublicInfo::shared();
    // The list stays in a local because `prices` holds views into it until the formula has run.
    const auto bids = store.getBidOrderBooks(10);
    if (bids && !bids->empty()) prices.push_back(bids->front().px);
    if (itemModel) prices.push_back(itemModel->last_px);
    if (!store.orderBooks.sells.empty()) prices.push_back(store.orderBooks.sells.front().px);
    const EXContractsModel* c = contract();
    const int decimals = c && c->pxDecimals >= 0 ? c->pxDecimals : kEntryDecimals;
    return EXFormula::middlePrice(prices, decimals);
}

// Fills the fields that opening and closing orders share. Side, size, price and category are left
// for the caller.
EXContractOrderModel EXSwapMarkOrderViewModel::newOrder(EXOpponentPriceType opponentType) const {
    EXContractOrderModel order;
    order.opponentType = opponentType;
    order.instrument_id = contractId();
    order.leverage = leverage;
    if (itemModel) order.index_px = itemModel->index_px;
    order.position_type = static_cast<int>(leverage_type());
    return order;
}

// Sets the price fields and the category together, as both depend on the order type. Combinations
// that match no branch leave the order's existing values alone.
void EXSwapMarkOrderViewModel::setPriceAndCategory(EXContractOrderModel& order, std::string_view px,
                                                   std::string_view perform_px, EXSwapMarketOrderType contractType,
                                                   bool atLimitPrice, int timeForce) const {
    using Kind = EXSwapMarketOrderType::Kind;
    switch (contractType.kind) {
        case Kind::limited:
            if (atLimitPrice) {
                order.category = BTContractOrderCategory::normal;
                order.px = px;
            }
            break;
        case Kind::market:
            order.category = BTContractOrderCategory::market;
            order.px = middleValue();
            break;
        case Kind::postOnly:
        case Kind::immediateOrCance:
        case Kind::fillOrKill:
            // The typed price is taken when the price type is a limit price; otherwise `px` keeps
            // its earlier value, whatever the time in force.
            if (atLimitPrice) order.px = px;
            // The category follows the time in force, not the type picked.
            if (timeForce == 3) order.category = BTContractOrderCategory::IOC;
            if (timeForce == 2) order.category = BTContractOrderCategory::FOK;
            if (timeForce == 1) order.category = BTContractOrderCategory::postOnly;
            break;
        case Kind::planOrder:
            // A market plan order has no typed execution price, so the middle price stands in for
            // it.
            if (contractType.isMarket) {
                order.category = BTContractOrderCategory::planMarket;
                order.exec_px = middleValue();
            } else {
                order.category = BTContractOrderCategory::plan;
                order.exec_px = perform_px;
            }
            // For plan orders the typed price is the trigger, not the order price. A limit plan
            // typed with 100 and an execution price of 101 gets `triggerPrice` 100 and both `px`
            // and `exec_px` 101. Later calculations on `px` therefore use the execution price.
            order.px = order.exec_px;
            order.triggerPrice = px;
            order.orderCycle = static_cast<int>(EXStoreData::storeInt(EX_DATE_CYCLE));
            break;
        default:
            break;
    }
}

// Builds one opening order and, as a side effect, updates the can-open figures for its side. The
// order is returned even when those figures cannot be worked out.
EXContractOrderModel EXSwapMarkOrderViewModel::caculateOpenOrder(
    BTContractOrderWay side, std::string_view px, EXOpponentPriceType opponentType, std::string_view qty,
    std::string_view currentPercent, std::string_view perform_px, EXSwapMarketOrderType contractType,
    EXSwapMarketOrderPriceType priceType, EXSwapPlanOrderPriceType, int timeForce, EXOpenOrderType openOrderType) {
    EXContractOrderModel order = newOrder(opponentType);
    order.currentPercent = currentPercent;
    order.openOrderType = openOrderType;
    const EXContractsModel* c = contract();
    // Market orders and plan orders executed at market take this path first, so `openOrderType`
    // has no say in how their size is prepared.
    const bool sizedByValue = contractType.kind == EXSwapMarketOrderType::Kind::market ||
                              (contractType.kind == EXSwapMarketOrderType::Kind::planOrder && contractType.isMarket);
    // Quantity sizes end as whole contracts: coin input is converted, while contract input is cut,
    // so 7.9 becomes 7. A limit order sized by value keeps the typed text.
    if (sizedByValue)
        order.qty = marketPriceVolPrecision(qty, contractId());
    else if (openOrderType == EXOpenOrderType::qty)
        order.qty = isCoin() ? orNoFigure(EXFormula::wholeContracts(qty, c)) : entryWholeNumber(qty);
    else
        order.qty = qty;
    order.side = side;
    // This has to run before the figures below, because the open model is built from the order and
    // the value bounds and caps read `order.px`.
    setPriceAndCategory(order, px, perform_px, contractType, priceType == EXSwapMarketOrderPriceType::limitPrice,
                        timeForce);

    const bool isLong = side == BTContractOrderWay::buy_OpenLong;
    if ((isLong || side == BTContractOrderWay::sell_OpenShort) && balanceUnreadable()) {
        (isLong ? canOpenMore : canOpenShort) = kNoValue;
        (isLong ? canOpenMoreValue : canOpenShortValue) = kNoValue;
        // The figures for this side are set to `kNoValue`, not zero, so an unreadable balance is
        // not shown as having nothing to open. The order keeps its size and price but gets no
        // `freezAssets`.
        return order;
    }
    const EXCItemCoinModel* account = asset();
    if (!c || !account) return order;
    EXContractsOpenModel open(order, *c, *account);
    if (openOrderType == EXOpenOrderType::value) getValueOpenOrderMaxMinLimit(order.px);

    // Lowers a figure to its cap when a cap of zero or more is present and smaller: 120 against 80
    // gives 80, while 50 against 80 stays 50.
    const auto capped = [&](std::string figure, const std::optional<std::string>& cap) {
        if (cap && greaterThanOrEqual(*cap, BTZERO) && greaterThan(figure, *cap)) return *cap;
        return figure;
    };
    if (isLong || side == BTContractOrderWay::sell_OpenShort) {
        std::string& quantity = isLong ? canOpenMore : canOpenShort;
        std::string& value = isLong ? canOpenMoreValue : canOpenShortValue;
        // The balance decides the first figure and the leverage limit decides the cap. Both
        // arguments are already in the same unit, coin or contracts.
        quantity = capped(canOpenAvailableText(orNoFigure(isLong ? open.maxOpenLong : open.maxOpenShort)),
                          currentLevelMaximumCanOpen(order.px, side));
        value = capped(orNoFigure(open.maxOpenValue), currentLevelMaximumCanOpenValue(side));
    }
    // The marker becomes empty text here so that it does not travel on inside the order.
    order.freezAssets = open.freezAssets == kNoValue ? std::string() : open.freezAssets;
    return order;
}

void EXSwapMarkOrderViewModel::loadOpenOrder(const std::optional<std::string>& px,
                                             const std::optional<std::string>& emptyPx,
                                             EXOpponentPriceType opponentType,
                                             const std::optional<std::string>& moreQty,
                                             const std::optional<std::string>& emptyQty,
                                             std::string_view currentPercent,
                                             const std::optional<std::string>& perform_px,
                                             EXSwapMarketOrderType contractType, EXSwapMarketOrderPriceType priceType,
                                             EXSwapPlanOrderPriceType planPriceType, int timeForce,
                                             EXOpenOrderType openOrderType) {
    // Both sides read the same held and ordered value: sum it once.
    holdOpenedValue_ = true;
    // Drops any earlier sum, so the first side computes a fresh one and the second reuses it.
    openedValue_.reset();
    orderLongModel = caculateOpenOrder(BTContractOrderWay::buy_OpenLong, entryTextOrZero(px), opponentType,
                                       entryTextOrZero(moreQty), currentPercent, entryTextOrZero(perform_px), contractType,
                                       priceType, planPriceType, timeForce, openOrderType);
    // The short side has its own price and size but shares the percentage, execution price and
    // order type with the long side.
    orderShortModel = caculateOpenOrder(BTContractOrderWay::sell_OpenShort, entryTextOrZero(emptyPx), opponentType,
                                        entryTextOrZero(emptyQty), currentPercent, entryTextOrZero(perform_px), contractType,
                                        priceType, planPriceType, timeForce, openOrderType);
    // Releasing the hold makes later calls to `openedValue` follow the stores again.
    holdOpenedValue_ = false;
    openedValue_.reset();
}

// Turns the contract's smallest order volume and largest limit volume into value bounds at the
// given price, with decimals taken from the contract's money unit. A bound that cannot be computed
// is not overwritten.
void EXSwapMarkOrderViewModel::getValueOpenOrderMaxMinLimit(std::string_view price) {
    const EXContractsModel* c = contract();
    if (!c) return;
    const std::string low = EXFormula::calculateContractValue(c->coinResultVo.minOrderVolume, price, c);
    const std::string high = EXFormula::calculateContractValue(c->coinResultVo.maxLimitVolume, price, c);
    const auto decimals = static_cast<std::int16_t>(EXSTools::decimalValue(c->minOrderMoney_unit));
    if (low != kNoValue) openOrderValueMin = bigAdd(low, "0", decimals, true);
    if (high != kNoValue) openOrderValueMax = bigAdd(high, "0", decimals, false);
}

// The closable size in the unit the user types. In coin mode contracts are multiplied by the face
// value, so 25 contracts of 0.01 give 0.25. No position or an empty volume gives "0".
std::string EXSwapMarkOrderViewModel::closableText(BTPositionType side) const {
    const auto found = position(side);
    const std::string volume = found ? found->canCloseVolume : std::string();
    if (volume.empty()) return "0";
    if (!isCoin()) return volume;
    const EXContractsModel* c = contract();
    if (!c) return "0";
    if (lessThan(volume, BTZERO)) return std::string(BTZERO);
    return bigMul(volume, c->face_value, kEntryDecimals, false);
}

std::string EXSwapMarkOrderViewModel::canCloseShort() const {
    return closableText(BTPositionType::openEmpty);
}

std::string EXSwapMarkOrderViewModel::canCloseMore() const {
    return closableText(BTPositionType::openMore);
}

// Unlike an opening order, this does not touch the can-open figures or set `freezAssets`. The size
// is always brought to contracts, converted from coin or cut to a whole number.
EXContractOrderModel EXSwapMarkOrderViewModel::carculteCloseOrder(BTContractOrderWay side, std::string_view px,
                                                                  EXOpponentPriceType opponentType,
                                                                  std::string_view qty, std::string_view perform_px,
                                                                  EXSwapMarketOrderType contractType,
                                                                  EXSwapMarketOrderPriceType,
                                                                  EXSwapPlanOrderPriceType, int timeForce) {
    EXContractOrderModel order = newOrder(opponentType);
    order.qty = isCoin() ? orNoFigure(EXFormula::wholeContracts(qty, contract())) : entryWholeNumber(qty);
    order.side = side;
    // A closing order takes the typed price whatever the price type.
    setPriceAndCategory(order, px, perform_px, contractType, true, timeForce);
    return order;
}

// Prepares both closing orders: `px` belongs to the buy that closes a short, and `emptyPx` to the
// sell that closes a long.
void EXSwapMarkOrderViewModel::loadCloseOrder(const std::optional<std::string>& px,
                                              const std::optional<std::string>& emptyPx,
                                              const std::optional<std::string>& qty,
                                              const std::optional<std::string>& qtyPrecent,
                                              EXOpponentPriceType opponentType,
                                              const std::optional<std::string>& perform_px,
                                              EXSwapMarketOrderType contractType,
                                              EXSwapMarketOrderPriceType priceType,
                                              EXSwapPlanOrderPriceType planPriceType, int timeForce) {
    std::string shortSize(entryTextOrZero(qty));
    std::string longSize = shortSize;
    // A percentage, when given, replaces the typed size and is applied to each side's own closable
    // amount. It is used as a fraction: "0.5" of 25 contracts gives 12.5, which is later cut to
    // 12. In coin mode the product is a coin amount, which `carculteCloseOrder` converts back to
    // contracts.
    if (qtyPrecent && !qtyPrecent->empty()) {
        shortSize = bigMul(*qtyPrecent, canCloseShort(), kEntryDecimals, false);
        longSize = bigMul(*qtyPrecent, canCloseMore(), kEntryDecimals, false);
    }
    orderCloseShortModel = carculteCloseOrder(BTContractOrderWay::buy_CloseShort, entryTextOrZero(px), opponentType,
                                              shortSize, entryTextOrZero(perform_px), contractType, priceType,
                                              planPriceType, timeForce);
    // Buying closes the short, so the id comes from the sell position; the closing sell below
    // takes its id from the buy position.
    orderCloseShortModel->pid = sellPosition().pid;
    orderCloseMoreModel = carculteCloseOrder(BTContractOrderWay::sell_CloseLong, entryTextOrZero(emptyPx), opponentType,
                                             longSize, entryTextOrZero(perform_px), contractType, priceType,
                                             planPriceType, timeForce);
    orderCloseMoreModel->pid = buyPosition().pid;
}

}  // namespace Swap
