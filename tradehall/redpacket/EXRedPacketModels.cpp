#include "tradehall/redpacket/EXRedPacketModels.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "platform/core/AppContext.hpp"

#include <charconv>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"

namespace Tradehall {

std::string redPacketCoinName(std::string_view symbol) {
    if (symbol.empty()) return {};
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(symbol);
}

std::string redPacketPlainAmount(std::string_view text) {
    // Only what a number parser would read whole: no blanks, no hex, inf or nan.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::string(text);
    const auto value = Keelbase::Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::string(text);
    return Keelbase::ridTail(value->toString());
}

void EXRedPakcetPublicInfoManagerEntity::setCoinSymbol(std::string symbol) {
    coinSymbol = std::move(symbol);
    const auto* coin = EXAppMarketManager::shared()->marketVm->coinNamed(coinSymbol);
    if (!coin || !coin->coin) return;
    const auto& text = coin->coin->showPrecision;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return;
    precision = value;
}

std::string EXRedPakcetPublicInfoManagerEntity::fmsAmount() const {
    // A balance not read is unknown, never a zero.
    if (amount.empty()) return std::string(Keelbase::kNoAmount);
    return Keelbase::amountText(redPacketPlainAmount(amount), precision);
}

EXRedPakcetPublicInfoEntity EXRedPakcetPublicInfoEntity::fromDictionary(const platform::Value::Object& d) {
    auto entity = makeRecord<EXRedPakcetPublicInfoEntity>(d).value_or(EXRedPakcetPublicInfoEntity{});
    if (const auto* list = d.find("symbolList")) {
        for (auto& item : makeRecords<EXRedPakcetPublicInfoManagerEntity>(*list).value_or(
                 std::vector<EXRedPakcetPublicInfoManagerEntity>{}))
            entity.symbolList.push_back(std::make_shared<EXRedPakcetPublicInfoManagerEntity>(std::move(item)));
    }
    return entity;
}

EXRedPakcetPublicInfo& EXRedPakcetPublicInfo::shared() {
    return platform::AppContext::current().get<EXRedPakcetPublicInfo>();
}

void EXRedPakcetPublicInfo::requestPublicInfo(std::function<void()> completion) {
    requestPublicInfo([completion = std::move(completion)](bool fetched) {
        if (fetched && completion) completion();
    });
}

void EXRedPakcetPublicInfo::requestPublicInfo(std::function<void(bool fetched)> completion) {
    auto reply = mapModel<EXRedPakcetPublicInfoEntity>(
        NetWorkService<RedPacketAPIEndPoint>::shared()->request(RedPacketAPIEndPoint::index()));
    disposeBag_.insert(reply.subscribe(
        [this, completion](const EXRedPakcetPublicInfoEntity& fetched) {
            entity = std::make_shared<EXRedPakcetPublicInfoEntity>(fetched);
            if (completion) completion(true);
        },
        [completion](const rx::Error&) {
            if (completion) completion(false);
        }));
}

std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> EXRedPakcetPublicInfo::entryFor(std::string_view coinSymbol) const {
    for (const auto& e : entity->symbolList)
        if (e->coinSymbol == coinSymbol) return e;
    return nullptr;
}

std::string EXSendOutRedPacketHeadEntity::fmsNewCount() const {
    return LanguageTools::getString("redpacket_sendout_invited") + newCount +
           LanguageTools::getString("redpacket_sendout_people") + LanguageTools::getString("redpacket_sendout_regist");
}

std::string EXSendOutRedPacketHeadEntity::fmsAllCount() const {
    return Keelbase::formatWithArguments(LanguageTools::getString("redpacket_sendout_total"), {allCount});
}

std::string EXSendOutRedPacketHeadEntity::fmsGetCount() const {
    return Keelbase::formatWithArguments(LanguageTools::getString("redpacket_sendout_totalPeople"), {getCount});
}

std::string EXReceivedRedPacketEntity::fmsAllCount() const {
    return Keelbase::formatWithArguments(LanguageTools::getString("redpacket_received_num"), {count});
}

std::string redPacketEquivalentFiat(const std::string& amount, const std::string& coinSymbol) {
    const auto rate = EXAppMarketManager::shared()->rateInfo(coinSymbol);
    if (rate.sign.empty()) return {};
    return "\u2248 " + rate.sign +
           Keelbase::fiatFigure(amount.empty() ? "0" : amount, rate.rate, rate.precision, false,
                                Keelbase::AmountSign::nonNegative);
}

EXCreateRedPacketEntity EXCreateRedPacketEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCreateRedPacketEntity>(d).value_or(EXCreateRedPacketEntity{});
}

EXPlatformPEntity EXPlatformPEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXPlatformPEntity>(d).value_or(EXPlatformPEntity{});
}

EXSendOutRedPacketListEntity EXSendOutRedPacketListEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXSendOutRedPacketListEntity>(d).value_or(EXSendOutRedPacketListEntity{});
}

EXSendOutRedPacketHeadEntity EXSendOutRedPacketHeadEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXSendOutRedPacketHeadEntity>(d).value_or(EXSendOutRedPacketHeadEntity{});
}

EXRedPacketDetailEntity EXRedPacketDetailEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXRedPacketDetailEntity>(d).value_or(EXRedPacketDetailEntity{});
}

EXReceivedRedPacketEntity EXReceivedRedPacketEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXReceivedRedPacketEntity>(d).value_or(EXReceivedRedPacketEntity{});
}

EXReceivedRedPacketListEntity EXReceivedRedPacketListEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXReceivedRedPacketListEntity>(d).value_or(EXReceivedRedPacketListEntity{});
}

}  // namespace Tradehall
