#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// One contract of the contract public information.
struct ContractContentModel : EXBaseModel {
    std::string symbol;
    std::string pricePrecision;
    std::string settleTime;    // "2024-06-28 16:00:00"
    std::string contractType;  // "0" perpetual, "1" this week, "2" next week, "3" month, "4" quarter
    std::string minOrderVolume;
    std::string openPrice;
    std::string sort;
    std::string maxOrderVolume;
    std::string baseSymbol;
    std::string maxLeverageLevel;
    std::string leverTypes;  // "10,20,50"
    std::string contractName;
    std::string id;
    std::string minMargin;
    std::string quoteSymbol;
    std::vector<std::string> leverTypes_arr;
    std::string currentPrice = "--";
    platform::UIColorPtr rose_Color;

    ContractContentModel();

    // Also splits the choices into `leverTypes_arr` ("" gives one empty choice).
    void setLeverTypes(std::string value);
    // Cut toward zero to the price precision (4 places without one) and
    // zero-filled; "--" stays as it is.
    void setCurrentPrice(std::string value);

    // The price precision; 8 when it is not an integer.
    int getPriceDecimal() const;
    // The localised kind of the contract, with month and day of settlement
    // for the dated kinds.
    std::string getContractTitle() const;
    std::string getContractName() const;
    // Month and day of the settlement time: "0628".
    std::string getSettleTime() const;

    // By key name, then the derived fields of the keys the dictionary set.
    static ContractContentModel fromDictionary(const platform::Value::Object& dict);
};
BOOST_DESCRIBE_STRUCT(ContractContentModel, (EXBaseModel),
                      (symbol, pricePrecision, settleTime, contractType, minOrderVolume, openPrice, sort,
                       maxOrderVolume, baseSymbol, maxLeverageLevel, leverTypes, contractName, id, minMargin,
                       quoteSymbol, leverTypes_arr, currentPrice))

// One coin of the contract side; the inherited `key` is the coin code.
class ContractCoinListModel : public SuperEntityOf<ContractCoinListModel> {
public:
    std::string showPrecision;
    void setEntityWithDict(const platform::Value::Object& d) override;

    BOOST_DESCRIBE_CLASS(ContractCoinListModel, (SuperEntityOf<ContractCoinListModel>), (showPrecision), (), ())
};

// The contract switches as sent.
class ContactSwitchModel : public SuperEntityOf<ContactSwitchModel> {
public:
    std::string is_more_position;
    void setEntityWithDict(const platform::Value::Object& d) override;

    BOOST_DESCRIBE_CLASS(ContactSwitchModel, (SuperEntityOf<ContactSwitchModel>), (is_more_position), (), ())
};

struct ChildSceneItem : EXBaseModel {
    std::string item;
    std::string langTxt;
};
BOOST_DESCRIBE_STRUCT(ChildSceneItem, (EXBaseModel), (item, langTxt))

// One kind of contract account record the journal filters by.
struct SceneItem : EXBaseModel {
    std::string item;  // the code the journal request sends
    std::string langTxt;
    std::vector<ChildSceneItem> childItem;
};
BOOST_DESCRIBE_STRUCT(SceneItem, (EXBaseModel), (item, langTxt, childItem))

struct item {
    std::string name;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(item, (), (name, id))

struct lanItem {
    std::string defLan;
    std::vector<item> lanList;
};
BOOST_DESCRIBE_STRUCT(lanItem, (), (defLan, lanList))

// The application's own form of the contract public information.
struct ContractPublicInfo {
    using Markets = std::vector<ContractContentModel>;

    std::string marketSymbol;
    platform::Value::Object coinList;
    std::vector<ContractCoinListModel> coinListModel;
    std::optional<lanItem> lan;
    ContactSwitchModel switchModel;
    platform::Value::Object switch1;  // the server's "switch"
    Markets marketItems;
    std::map<std::string, Markets> marketModels;
    std::vector<std::pair<std::string, Markets>> resultMarketModels;
    std::vector<SceneItem> sceneList;
    std::optional<platform::Value::Object> market;

    // Each also rebuilds what derives from it.
    void setCoinList(platform::Value::Object value);
    void setSwitch1(platform::Value::Object value);
    // Per market key, its contracts sorted by kind as text; keys missing from
    // the new value keep their earlier list. None changes nothing else.
    void setMarket(std::optional<platform::Value::Object> value);

    static ContractPublicInfo fromDictionary(const platform::Value::Object& dict);
    // Nothing when the text is not a JSON object.
    static std::optional<ContractPublicInfo> fromJson(std::string_view text);
};

}  // namespace Tradehall
