#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "swap/models/EXCOBaseModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace platform {
class NSMutableAttributedString;
}

namespace Keelbase {
struct RecommendItem;
}

namespace Swap {

struct EXSwapItemModel;

// The area a contract is listed under.
enum class BTContract_Block_Type {
    CONTRACT_BLOCK_UNKOWN = 0,
    CONTRACT_BLOCK_USDT = 1,
    CONTRACT_BLOCK_INVERSE = 2,
    CONTRACT_BLOCK_STAND = 3,
    CONTRACT_BLOCK_SIMULATION = 4,
    CONTRACT_BLOCK_ALL = 5
};
std::optional<BTContract_Block_Type> makeBTContract_Block_Type(int raw);
std::string introduce(BTContract_Block_Type type);

enum class EXContractArea { unknow, USDT, inverse, stand, simulation };
std::string introduce(EXContractArea area);
EXContractArea generateBy(BTContract_Block_Type blockType);

// The order limits and precisions of one contract.
struct EXCoinResultVoModel : EXCOBaseModel {
    std::string minOrderVolume, minOrderMoney, maxMarketVolume, maxMarketMoney, maxLimitVolume, maxLimitMoney,
        priceRange, symbolPricePrecision, marginCoinPrecision;
    std::vector<std::string> depth;  // order-book precision choices, each a count of decimals
};
BOOST_DESCRIBE_STRUCT(EXCoinResultVoModel, (EXCOBaseModel),
                      (minOrderVolume, minOrderMoney, maxMarketVolume, maxMarketMoney, maxLimitVolume, maxLimitMoney,
                       priceRange, symbolPricePrecision, marginCoinPrecision, depth))

// The definition of one perpetual contract as the public information lists
// it. Decimal values are decimal texts. The derived fields are computed once,
// when a fill completes; the leverage tables and the ladder are written later
// by the screens that load them.
struct EXContractsModel : EXCOBaseModel {
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"instrument_id", "id"},
                                                                                     {"base_coin", "multiplierCoin"},
                                                                                     {"quote_coin", "quote"},
                                                                                     {"face_value", "multiplier"}};

    std::int64_t instrument_id = 0;  // -1 stands for every contract in the market lists
    std::string symbol;
    std::string contractName;
    std::string face_value;  // the amount of base_coin one contract stands for
    std::string marginCoin;
    std::string originalCoin;
    std::string maxLever;
    std::string minLever;
    std::string base;
    std::string base_coin;
    std::string quote_coin;
    std::string contractType;
    std::string contractShowType;
    std::string capitalFrequency;  // funding interval in whole hours
    std::string capitalStartTime;  // hour of the day of the first funding
    std::string settlementFrequency;
    std::string marginRate;
    std::string deliveryKind;
    EXCoinResultVoModel coinResultVo;
    std::string subSymbol;     // its symbol in stream channel names
    std::string contractSide;  // "0" for an inverse contract
    std::int64_t sort = 0;
    std::string contractOtherName;
    std::string classification;  // "1" USDT, "2" standard, "3" inverse, "4" simulation

    // Derived when a fill completes.
    BTContract_Block_Type area = BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN;
    std::string margin_coin;
    bool is_reverse = false;
    std::string px_unit;     // price step, "0.01"
    std::string qty_unit;    // quantity step, the contract size
    std::string value_unit;  // value step in the margin coin
    std::string minOrderMoney_unit;
    std::vector<double> pointTimeArr;  // today's funding times, seconds since 1970
    // The decimals behind px_unit, value_unit and the contract size, read once
    // here so no cell parses them again; -1 when the contract gives none.
    int pxDecimals = -1;
    int valueDecimals = -1;
    int qtyDecimals = 0;
    // The decimals the quantity formatters read from qty_unit; -1 until filled.
    int qtyUnitDecimals = -1;

    // Written by the screens that load them.
    std::map<std::string, std::string> leverAndMaxCoinDic;
    std::map<std::string, std::string> leverAndMaxValueDic;
    std::vector<EXContractLadderItem> ladderList;

    void afterFill();

    BTContract_Block_Type areaDesc() const;
    bool isReverse() const { return contractSide == "0"; }
    const std::string& openValueUnit() const { return marginCoin; }
    std::string deliveryKindIntroduce() const;
    std::string wsSymbol() const { return subSymbol; }
    int qtyPrecision() const { return qtyDecimals; }
    std::string showName() const;
    std::shared_ptr<platform::NSMutableAttributedString> nameAttrStr() const;
    EXSwapItemModel transToSwapModel() const;
    std::vector<std::string> depthPrecisions() const;

    // Funding times: today's list, the next one after server time, the
    // seconds until it from server time, and its countdown text.
    std::vector<double> getPointTimeArr() const;
    std::optional<double> nextRateTime() const;
    std::optional<double> intervalForNextRateTime() const;
    std::string currentCountdownValue() const;
    // ("HH:mm" of the next funding, of the one after it), or two empty texts.
    std::pair<std::string, std::string> currentAndNextRateTime() const;

    // Up to six contracts of the store by ascending sort, all selected.
    static std::vector<std::shared_ptr<Keelbase::RecommendItem>> getSwapRecommandList();

    static EXContractsModel fromDictionary(const platform::ValueObject& object);
};
BOOST_DESCRIBE_STRUCT(EXContractsModel, (EXCOBaseModel),
                      (instrument_id, symbol, contractName, face_value, marginCoin, originalCoin, maxLever, minLever,
                       base, base_coin, quote_coin, contractType, contractShowType, capitalFrequency, capitalStartTime,
                       settlementFrequency, marginRate, deliveryKind, coinResultVo, subSymbol, contractSide, sort,
                       contractOtherName, classification))

}  // namespace Swap
