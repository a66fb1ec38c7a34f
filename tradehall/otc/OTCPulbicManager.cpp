/*
 * Holds the OTC configuration and derives the default coin and the filter sections from it.
 * fetchPublicInfo() goes through vm_, and success and failure end in the same event, with
 * publicInfoFailed telling them apart. The filter methods read publicInfo at each call and cache
 * nothing, so a section built before the event keeps the old choices until it is built again.
 */
#include "tradehall/otc/OTCPulbicManager.hpp"

#include <algorithm>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

std::string otcUpper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

EXFilterItemPtr otcFilterItem(const std::string& text, const std::string& value) {
    auto item = EXFilterItem::create();
    item->text = text;
    item->valueKey = value;
    return item;
}

EXFilterDataModelPtr otcChoiceSection(const std::string& leftKey, const std::string& titleKey,
                                      std::vector<EXFilterItemPtr> items) {
    auto section = EXFilterDataModel::create();
    section->leftKey = leftKey;
    section->title = LanguageTools::getString(titleKey);
    section->filterType = AppFilterStyle::fold;
    section->items = std::move(items);
    return section;
}

}  // namespace

bool EXOTCPublicInfo::payCoinsMixed() const {
    const auto shown = std::count_if(paycoins.begin(), paycoins.end(), [](const auto& p) { return p.hide == "0"; });
    // With "hide" values 0, 0, 1 the count is 2 of 3 and the answer is true; 3 of 3, 0 of 3 and an
    // empty list all give false.
    return shown > 0 && static_cast<std::size_t>(shown) < paycoins.size();
}

std::shared_ptr<OTCPulbicManager> OTCPulbicManager::shared() {
    return platform::AppContext::current().getShared<OTCPulbicManager>(
        [] { return std::make_shared<OTCPulbicManager>(); });
}

void OTCPulbicManager::fetchPublicInfo() {
    std::weak_ptr<OTCPulbicManager> weak = weak_from_this();
    vm_.fetch(
           [weak](const EXOTCPublicInfo& info) {
               if (auto self = weak.lock()) self->applyPublicInfo(info);
           },
           [weak] {
               auto self = weak.lock();
               if (!self) return;
               // publicInfo keeps the last record received. The flag is set before the post, so
               // observers of the event already see it.
               self->publicInfoFailed = true;
               eventbus::EventBus::shared().post(AppEvent::onOtcPublicInfoUpdated);
           })
        .disposed(disposebag);
}

void OTCPulbicManager::applyPublicInfo(EXOTCPublicInfo info) {
    // Stored first: observers of the event read the new record.
    publicInfo = std::move(info);
    publicInfoFailed = false;
    eventbus::EventBus::shared().post(AppEvent::onOtcPublicInfoUpdated);
}

CoinListEntity OTCPulbicManager::defaultOtcCoin() const {
    const auto& coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
    // Both sides are upper-cased, so "usdt" finds "USDT". The search passes over null entries, and
    // a null first entry leads to the empty coin rather than a dereference.
    const auto wanted = otcUpper(publicInfo.defaultCoin);
    for (const auto& coin : coins)
        if (coin && otcUpper(coin->name) == wanted) return *coin;
    if (!coins.empty() && coins.front()) return *coins.front();
    return CoinListEntity{};
}

std::vector<EXFilterItemPtr> OTCPulbicManager::payCoinFilterItems() const {
    std::vector<EXFilterItemPtr> items;
    // There is no "ALL" row here, unlike payments and countries, so the list is empty until a
    // record with pay coins arrives.
    for (const auto& coin : publicInfo.paycoins) items.push_back(otcFilterItem(coin.title, coin.key));
    return items;
}

EXFilterDataModelPtr OTCPulbicManager::payCoinFilterSection() const {
    return otcChoiceSection("payCoin", "filter_fold_currencyType", payCoinFilterItems());
}

EXFilterDataModelPtr OTCPulbicManager::paymentFilterSection() const {
    // The "ALL" row does not depend on the record, so the section offers one choice even before a
    // reply.
    std::vector<EXFilterItemPtr> items{otcFilterItem(LanguageTools::getString("common_action_sendall"), "ALL")};
    for (const auto& p : publicInfo.payments) items.push_back(otcFilterItem(p.title, p.key));
    return otcChoiceSection("payments", "filter_fold_payMethod", std::move(items));
}

std::vector<EXFilterItemPtr> OTCPulbicManager::countryFilterItems() const {
    std::vector<EXFilterItemPtr> items{otcFilterItem(LanguageTools::getString("common_action_sendall"), "ALL")};
    // Countries are identified by numberCode, matching the section's leftKey, where the other two
    // lists use key.
    for (const auto& c : publicInfo.countryNumberInfo) items.push_back(otcFilterItem(c.title, c.numberCode));
    return items;
}

EXFilterDataModelPtr OTCPulbicManager::countryFilterSection() const {
    return otcChoiceSection("numberCode", "filter_fold_country", countryFilterItems());
}

EXOTCPublicInfo EXOTCPublicInfo::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that yields no record becomes a default one, so the result does not tell a
    // failed conversion from an empty record.
    return makeRecord<EXOTCPublicInfo>(d).value_or(EXOTCPublicInfo{});
}

OTCAccountModel OTCAccountModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<OTCAccountModel>(d).value_or(OTCAccountModel{});
}

}  // namespace Tradehall
