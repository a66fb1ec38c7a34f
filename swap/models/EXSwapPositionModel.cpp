#include "swap/models/EXSwapPositionModel.hpp"

#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

BTPositionOpenType makeBTPositionOpenType(std::string_view raw) {
    if (raw == "1") return BTPositionOpenType::allType;
    if (raw == "2") return BTPositionOpenType::pursueType;
    return BTPositionOpenType::unKnow;
}

std::string introduce(BTPositionOpenType type) {
    if (type == BTPositionOpenType::allType) return ex_localized("cp_contract_setting_text1");
    if (type == BTPositionOpenType::pursueType) return ex_localized("cp_contract_setting_text2");
    return {};
}

EXSwapPositionModel EXSwapPositionModel::fromDictionary(const platform::ValueObject& o) {
    EXSwapPositionModel m;
    const auto integer = [&o](std::string_view key) -> std::int64_t {
        const platform::Value* value = o.find(key);
        return value && (value->isNumber() || value->isString()) ? value->toInt64() : 0;
    };
    m.instrument_id = integer("contractId");
    m.pid = integer("id");
    m.cur_qty = exsTextField(o, "positionVolume");
    if (auto volume = exsTextField(o, "volume"); !volume.empty()) m.cur_qty = volume;
    m.canCloseVolume = exsTextField(o, "canCloseVolume");
    m.avg_open_px = exsTextField(o, "openAvgPrice");
    m.im = exsTextField(o, "holdAmount");
    m.index_px = exsTextField(o, "indexPrice");
    m.keepRate = exsTextField(o, "keepRate");
    m.maxFeeRate = exsTextField(o, "maxFeeRate");
    m.realizedAmount = exsTextField(o, "realizedAmount");
    m.unRealizedAmount = exsTextField(o, "unRealizedAmount");
    m.leverageLevel = exsTextField(o, "leverageLevel");
    m.openAmount = exsTextField(o, "openAmount");
    m.positionBalance = exsTextField(o, "positionBalance");
    m.contractName = exsTextField(o, "contractName");
    m.orderSide = exsTextField(o, "orderSide");
    m.position_type = static_cast<int>(makeBTPositionOpenType(exsTextField(o, "positionType")));
    if (m.orderSide == "BUY") m.side = BTPositionType::openMore;
    if (m.orderSide == "SELL") m.side = BTPositionType::openEmpty;
    return m;
}

EXSwapPositionModel EXSwapPositionModel::localCalculate(const std::vector<EXPricelistModel>& pricelist) const {
    EXSwapPositionModel position = *this;
    const bool latest = EXStoreData::storeBool("EXS_IS_NEWPRICE");
    const EXPricelistModel* match = nullptr;
    for (const auto& entry : pricelist) {
        const std::string& price = latest ? entry.priceModel.lastPrice : entry.priceModel.tagPrice;
        if (price.empty() || !greaterThan(price, "0")) continue;
        if (entry.icon != contractName) continue;
        match = &entry;
        break;
    }
    if (!match) return position;
    position.index_px = match->priceModel.tagPrice;
    const auto* contract = EXSwapPublicInfo::shared().contract(instrument_id);
    if (!contract) return position;
    const std::string& p = latest ? match->priceModel.lastPrice : match->priceModel.tagPrice;
    position.userPreferencesPrice = p;
    constexpr std::int16_t kDecimals = 12;
    const bool isLong = side == BTPositionType::openMore;
    std::string profit;
    if (contract->contractSide == "0") {
        const std::string value = bigMul(cur_qty, contract->face_value, kDecimals, false);
        const std::string atOpen = bigDiv(value, avg_open_px, kDecimals, false);
        const std::string atPrice = bigDiv(value, p, kDecimals, false);
        profit = isLong ? bigSub(atOpen, atPrice, kDecimals, false) : bigSub(atPrice, atOpen, kDecimals, false);
    } else {
        const std::string move =
            isLong ? bigSub(p, avg_open_px, kDecimals, false) : bigSub(avg_open_px, p, kDecimals, false);
        profit = bigMul(bigMul(bigMul(move, cur_qty, kDecimals, false), contract->face_value, kDecimals, false),
                        contract->marginRate, kDecimals, false);
    }
    position.openRealizedAmount = profit;
    position.returnRate = bigDiv(profit, openAmount, kDecimals, false);
    return position;
}

}  // namespace Swap
