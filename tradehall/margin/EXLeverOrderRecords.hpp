#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"

namespace Tradehall {

// The user's open margin orders: the spot reply's shape, only `orderList` read.
struct EXLeverCurrentModel : EXCurrentEntrustArr {
    static EXLeverCurrentModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverCurrentModel, (EXCurrentEntrustArr), ())

// One page of finished margin orders.
struct EXLeverageHistoryModel : EXBaseModel {
    std::vector<EXLeverageHistoryDetailModel> orderList;

    static EXLeverageHistoryModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverageHistoryModel, (EXBaseModel), (orderList))

// The same page in the shape with a total beside its orders.
struct EXLeverHistoryEntrustArr : EXBaseModel {
    std::string count;
    std::vector<EXLeverageHistoryDetailModel> orders;

    static EXLeverHistoryEntrustArr fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverHistoryEntrustArr, (EXBaseModel), (count, orders))

}  // namespace Tradehall
