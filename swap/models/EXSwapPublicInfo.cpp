/*
 * Parses the public-information reply into records and holds the run's contracts, tickers and
 * order book in memory. Contracts and tickers are stored apart and joined by instrument_id when a
 * list is read. setSwapInfo fills the contract map and then rebuilds the sorted index that
 * getSwapInfo searches, and the area filter and the sort both resolve contracts through it.
 * Pointers handed out lead into that storage, so one from getSwapInfo is good until the next
 * setSwapInfo at the latest. A book side stays as delivered until a read with a limit prunes it.
 */
#include "swap/models/EXSwapPublicInfo.hpp"

#include <algorithm>

#include "keelbase/foundation/AmountText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/NumberText.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

// Using the number's own text avoids a round trip through double, so 0.10 keeps its trailing zero.
// A caller can't tell a missing key from an empty text, as both come back empty.
std::string_view exsTextView(const platform::ValueObject& object, std::string_view key) {
    const platform::Value* value = object.find(key);
    if (!value) return {};
    if (const std::string* text = value->string()) return *text;
    if (const platform::ValueNumber* number = value->number()) return number->text;
    return {};
}

std::string exsTextField(const platform::ValueObject& object, std::string_view key) {
    return std::string(exsTextView(object, key));
}

EXPublicInfoModel EXPublicInfoModel::fromDictionary(const platform::ValueObject& o) {
    EXPublicInfoModel m;
    // Copies the text items of a list and drops the others, so an item's place in the result can
    // differ from its place in the reply. A missing key, or one that is no list, leaves the vector
    // empty.
    const auto texts = [&](std::string_view key, std::vector<std::string>& out) {
        if (const auto* list = o.find(key); list && list->array()) {
            for (const auto& item : *list->array())
                if (const auto* text = item.string()) out.push_back(*text);
        }
    };
    if (const auto* list = o.find("contractList"); list && list->array()) {
        for (const auto& item : *list->array())
            if (const auto* object = item.object()) m.contractList.push_back(EXContractsModel::fromDictionary(*object));
    }
    texts("originalCoinList", m.originalCoinList);
    m.wsUrl = exsTextField(o, "wsUrl");
    // Taken only when the reply carries a real number; a time sent as text leaves the field at 0,
    // unlike the text fields, which accept either.
    if (const auto* time = o.find("currentTimeMillis"); time && time->number()) m.currentTimeMillis = time->toDouble();
    texts("marginCoinList", m.marginCoinList);
    if (const auto* languages = o.find("langList"); languages && languages->array()) {
        for (const auto& item : *languages->array())
            if (const auto* object = item.object()) m.langList.push_back(EXSLanguageModel::fromDictionary(*object));
    }
    m.allAmountUrl = exsTextField(o, "allAmountUrl");
    m.contractProInfo = exsTextField(o, "contractProInfo");
    return m;
}

EXSLanguageModel EXSLanguageModel::fromDictionary(const platform::ValueObject& o) {
    EXSLanguageModel m;
    m.id = exsTextField(o, "id");
    m.type = exsTextField(o, "type");
    m.langKey = exsTextField(o, "langKey");
    m.langName = exsTextField(o, "langName");
    m.fileName = exsTextField(o, "fileName");
    m.status = exsTextField(o, "status");
    m.nowFileAddress = exsTextField(o, "nowFileAddress");
    m.backupFileAddress = exsTextField(o, "backupFileAddress");
    m.sort = exsTextField(o, "sort");
    m.brokerId = exsTextField(o, "brokerId");
    m.ctime = exsTextField(o, "ctime");
    m.mtime = exsTextField(o, "mtime");
    if (const platform::Value* selected = o.find("selected")) m.selected = selected->toBool();
    return m;
}

namespace {

std::string rateDisplay(const std::string& rate) {
    return rate.empty() ? std::string("--") : toPercentString(rate, 5, false);
}

}  // namespace

std::string SLPublicMarketInfo::currentFundRateDisplay() const {
    return rateDisplay(currentFundRate);
}

std::string SLPublicMarketInfo::nextFundRateDisplay() const {
    return rateDisplay(nextFundRate);
}

EXSwapPublicInfo& EXSwapPublicInfo::shared() {
    return platform::AppContext::current().get<EXSwapPublicInfo>();
}

void EXSwapPublicInfo::setSwapInfo(const std::vector<EXContractsModel>& contracts) {
    // Destroys the old contracts, and with them what the entries in places point to; no lookup may
    // run until index() has been called below.
    contracts_.byId.clear();
    for (const auto& contract : contracts) {
        contracts_.byId.insert_or_assign(contract.instrument_id, contract);
        // A pair needs both coins. When several contracts name the same margin coin, the last one
        // in the list decides its original coin.
        if (!contract.marginCoin.empty() && !contract.originalCoin.empty())
            maiginOrignPair[contract.marginCoin] = contract.originalCoin;
    }
    contracts_.index();
}

void EXSwapPublicInfo::Contracts::index() {
    // The map is walked in ascending id, which leaves places sorted as the binary search in find
    // needs. Map nodes stay put while they exist, so the stored addresses hold until contracts are
    // removed or replaced.
    places.clear();
    places.reserve(byId.size());
    for (auto& [id, contract] : byId) places.emplace_back(id, &contract);
}

EXContractsModel* EXSwapPublicInfo::Contracts::find(std::int64_t id) const {
    const auto found = std::lower_bound(places.begin(), places.end(), id,
                                        [](const auto& entry, std::int64_t wanted) { return entry.first < wanted; });
    // lower_bound stops at the first id that is not smaller, which need not be the one wanted:
    // with ids 3, 7 and 9, a search for 5 lands on 7, and the comparison turns that into null.
    return found == places.end() || found->first != id ? nullptr : found->second;
}

std::optional<std::vector<EXContractsModel>> EXSwapPublicInfo::getAllSwapInfo() const {
    if (contracts_.byId.empty()) return std::nullopt;
    std::vector<EXContractsModel> all;
    all.reserve(contracts_.byId.size());
    for (const auto& [id, contract] : contracts_.byId) all.push_back(contract);
    return all;
}

std::optional<std::vector<EXSwapItemModel>> EXSwapPublicInfo::getAllSwapTickers() const {
    if (contracts_.byId.empty()) return std::nullopt;
    std::vector<EXSwapItemModel> all;
    all.reserve(contracts_.byId.size());
    // The rows are built from the contracts and not read from tickers_, so a contract that has had
    // no ticker yet is listed too.
    for (const auto& [id, contract] : contracts_.byId) all.push_back(contract.transToSwapModel());
    return all;
}

const EXContractsModel* EXSwapPublicInfo::getSwapInfo(std::int64_t instrumentId) const {
    return contracts_.find(instrumentId);
}

EXContractsModel* EXSwapPublicInfo::getSwapInfo(std::int64_t instrumentId) {
    return contracts_.find(instrumentId);
}

const EXContractsModel* EXSwapPublicInfo::getContractsModelWithMarginCoin(const std::string& marginCoin) const {
    // Walks the contracts in ascending id, so the lowest id wins when several match.
    for (const auto& [id, contract] : contracts_.byId)
        if (contract.margin_coin == marginCoin) return &contract;
    return nullptr;
}

void EXSwapPublicInfo::setMarketTickers(const std::vector<EXSwapItemModel>& tickers) {
    // Merges into what is there: contracts absent from this batch keep their earlier row, while a
    // row that is present replaces the old one whole, empty fields included.
    for (const auto& ticker : tickers) tickers_.insert_or_assign(ticker.instrument_id, ticker);
}

const EXSwapItemModel* EXSwapPublicInfo::getTicker(std::int64_t instrumentId) const {
    const auto found = tickers_.find(instrumentId);
    return found == tickers_.end() ? nullptr : &found->second;
}

std::optional<std::vector<EXSwapItemModel>> EXSwapPublicInfo::getFavirate(const std::vector<std::string>& ids) const {
    // Only an empty request gives none. A request whose ids are all unknown gives an empty list,
    // and a repeated id gives its row again.
    if (ids.empty()) return std::nullopt;
    std::vector<EXSwapItemModel> items;
    for (const auto& text : ids) {
        const auto id = platform::NumberText::parseInt64(text);
        if (!id) continue;
        if (const auto* ticker = getTicker(*id)) items.push_back(*ticker);
    }
    return items;
}

std::optional<std::vector<EXSwapItemModel>> EXSwapPublicInfo::getTickersWithArea(BTContract_Block_Type area) const {
    using B = BTContract_Block_Type;
    if (area == B::CONTRACT_BLOCK_ALL) {
        // A single made-up row that stands for the whole market; its id is the value of
        // kAllContractsId and belongs to no stored ticker.
        EXSwapItemModel all;
        all.instrument_id = -1;
        return std::vector<EXSwapItemModel>{all};
    }
    std::vector<EXSwapItemModel> items;
    for (const auto& [id, ticker] : tickers_) {
        if (area != B::CONTRACT_BLOCK_UNKOWN) {
            const auto* contract = getSwapInfo(id);
            // A ticker whose contract is not stored has no known area, so it is left out of a
            // specific area but still appears under UNKOWN.
            if (!contract || contract->area != area) continue;
        }
        items.push_back(ticker);
    }
    // The map already walks them by ascending id.
    if (items.empty()) return std::nullopt;
    return items;
}

std::optional<std::vector<EXSwapItemModel>> EXSwapPublicInfo::getSortTickers(BTContract_Block_Type area) const {
    auto items = getTickersWithArea(area);
    if (!items) return std::nullopt;
    // One lookup per row, not two per comparison.
    std::vector<std::pair<const EXContractsModel*, EXSwapItemModel>> keyed;
    keyed.reserve(items->size());
    // std::move is only a cast here, so the id is read before emplace_back moves the row out of
    // items.
    for (auto& item : *items) keyed.emplace_back(getSwapInfo(item.instrument_id), std::move(item));
    // The rows arrive by ascending id, and a stable sort keeps that order between contracts with
    // the same sort value.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (!a.first || !b.first) return a.second.instrument_id < b.second.instrument_id;
        return a.first->sort < b.first->sort;
    });
    items->clear();
    for (auto& [contract, item] : keyed) items->push_back(std::move(item));
    return items;
}

std::vector<BTContract_Block_Type> EXSwapPublicInfo::getSortAreaArray() {
    using B = BTContract_Block_Type;
    // The order in which the areas are offered; ALL and UNKOWN are selectors for
    // getTickersWithArea and are not part of it.
    return {B::CONTRACT_BLOCK_USDT, B::CONTRACT_BLOCK_STAND, B::CONTRACT_BLOCK_INVERSE, B::CONTRACT_BLOCK_SIMULATION};
}

void EXSwapPublicInfo::setOrderBookAsks(std::optional<std::vector<EXOrderBookModel>> levels) {
    orderBooks.sells = levels ? std::move(*levels) : std::vector<EXOrderBookModel>{};
}

void EXSwapPublicInfo::setOrderBookBids(std::optional<std::vector<EXOrderBookModel>> levels) {
    orderBooks.buys = levels ? std::move(*levels) : std::vector<EXOrderBookModel>{};
}

namespace {

std::optional<std::vector<EXOrderBookModel>> readSide(std::vector<EXOrderBookModel>& side, std::size_t n) {
    // Copies the side without the level check, so a caller asking for everything can receive
    // levels that a limited read would drop.
    if (n == 0) return side;
    if (side.empty()) return std::nullopt;
    // A level without a positive price and amount ("inf", "-5.00", "NaN") is no level.
    std::erase_if(side, [](const EXOrderBookModel& level) { return !Keelbase::isBookLevel(level.px, level.qty); });
    if (side.size() <= n) return side;
    // One level more than asked for: with n = 5 and 8 usable levels, 6 are returned. The size
    // check above guarantees that the extra level exists.
    return std::vector<EXOrderBookModel>(side.begin(), side.begin() + static_cast<std::ptrdiff_t>(n + 1));
}

}  // namespace

std::optional<std::vector<EXOrderBookModel>> EXSwapPublicInfo::getAskOrderBooks(std::size_t n) {
    return readSide(orderBooks.sells, n);
}

std::optional<std::vector<EXOrderBookModel>> EXSwapPublicInfo::getBidOrderBooks(std::size_t n) {
    return readSide(orderBooks.buys, n);
}

void EXSwapPublicInfo::clearOrderBooks() {
    orderBooks.sells.clear();
    orderBooks.buys.clear();
}

}  // namespace Swap
