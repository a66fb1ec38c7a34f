#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The personal centre's banner items and the fee-deduction data ("user/pc_banner").
struct PersonCenterBanner : EXBaseModel {
    std::vector<CmsAppDataItem> cmsAppDataListPcBanner;
    // "1" while fees are paid with the deduction coin.
    std::string fee_trade_status;
    std::string coin;
    std::string rate;
    // "1" when the fee deduction is offered.
    std::string is_open;

    static PersonCenterBanner fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(PersonCenterBanner, (EXBaseModel),
                      (cmsAppDataListPcBanner, fee_trade_status, coin, rate, is_open))

// The count of unread messages, as text.
struct EXNoReadEntity : EXBaseModel {
    std::string noReadMsgCount = "0";

    static EXNoReadEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXNoReadEntity, (EXBaseModel), (noReadMsgCount))

}  // namespace Tradehall
