#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXSCoinMapEntity.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class NSMutableAttributedString;
}

namespace Tradehall {

// The reply of the rate request: one table per language or fiat code.
struct CoinRateEntity : EXBaseModel {
    platform::Value::Object rate;

    static CoinRateEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(CoinRateEntity, (EXBaseModel), (rate))

// One coin, or one chain of a coin that lives on several chains.
struct CoinListEntity : EXBaseModel {
    std::string showPrecision = "0";
    std::string otcOpen;
    std::string depositOpen;
    std::string icon;
    std::string name;
    int sort = 0;
    std::string tokenBase;
    std::string tagType;
    std::string showName;
    std::string isOvercharge = "0";
    platform::Value::Object isOverchargeMsg;
    std::string mainChainType;
    std::string mainChainSymbol;
    std::string mainChainName;
    std::string coinTag;
    std::string withdrawOpen;
    std::string originCoin;
    std::string longName;

    // The overcharge message in the server language; "" when missing or not text.
    std::string getOverchargeMsg() const;
};
BOOST_DESCRIBE_STRUCT(CoinListEntity, (EXBaseModel),
                      (showPrecision, otcOpen, depositOpen, icon, name, sort, tokenBase, tagType, showName,
                       isOvercharge, isOverchargeMsg, mainChainType, mainChainSymbol, mainChainName, coinTag,
                       withdrawOpen, originCoin, longName))

// One trading pair: the framework's record, shared with the contract screens.
using CoinMapEntity = Swap::EXSCoinMapEntity;
using Swap::doubleText;
using Swap::integerText;
using Swap::splitText;

// The coin records of the pair's quote and base coin in the market store's
// catalogue; a default record when the store has none.
CoinListEntity marketEntity(const CoinMapEntity& pair);
CoinListEntity coinListEntity(const CoinMapEntity& pair);
// A margin pair's title: its shown name, a blank and its multiple with "X";
// the name alone for a pair the catalogue gives no multiple.
std::string marginPairTitle(const std::string& shownName, const CoinMapEntity& pair);
// The ETF notice of a text key with the ETF's names highlighted; empty when
// the pair lacks its base, multiple or side.
std::shared_ptr<platform::NSMutableAttributedString> getETFNotesAttributes(const CoinMapEntity& pair,
                                                                           const std::string& key);

}  // namespace Tradehall
