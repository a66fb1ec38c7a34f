/*
 * Keeps the user's favourite contracts in the local store and, in synced mode, on the server. A
 * change is written locally first and then sent as the whole list; a failed request writes the
 * earlier list back. Adds made while not synced are also noted under a second key, and a later
 * synced fetch merges them into the server's list. Replies reach the instance through
 * weak_from_this, so it has to be owned by a shared pointer, or they would be ignored.
 */
#include "swap/markets/EXContractUserVm.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

namespace {

constexpr const char* kUserVmListKey = "contractsCollectionCoinMaySymbols";

// The list exactly as stored, empty ids included.
std::vector<std::string> userVmStoredIds() {
    return platform::UserDefaults::standard().stringArray(kUserVmListKey).value_or(std::vector<std::string>{});
}

std::vector<std::string> userVmLocalAdds() {
    return platform::UserDefaults::standard()
        .stringArray(EXContractUserVm::kLocalAddsKey)
        .value_or(std::vector<std::string>{});
}

void userVmStoreLocalAdds(const std::vector<std::string>& ids) {
    // An empty list is stored as no value at all, which userVmLocalAdds reads back as an empty
    // list.
    if (ids.empty()) {
        EXStoreData::setStoreObjectAndKey(std::nullopt, EXContractUserVm::kLocalAddsKey);
        return;
    }
    platform::Value::Array list;
    for (const auto& id : ids) list.emplace_back(id);
    EXStoreData::setStoreObjectAndKey(platform::Value(std::move(list)), EXContractUserVm::kLocalAddsKey);
}

bool userVmHas(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The favourites arrive as one comma-joined text in "msg", which exsSplitIds takes apart.
struct EXSCommonStringModel {
    std::string msg;
    static EXSCommonStringModel fromDictionary(const platform::ValueObject& object) {
        return {exsTextField(object, "msg")};
    }
};

}  // namespace

bool EXContractUserVm::contractsKnown() {
    return EXSwapPublicInfo::shared().getAllSwapInfo().has_value();
}

void EXContractUserVm::fetchContracts(std::function<void()> landed) {
    disposBag.insert(EXContractNetwork::queryPublicInfo(
        [landed = std::move(landed)](const EXPublicInfoModel&) {
            if (landed) landed();
        },
        {}, false));
}

// The ids 3 and 7 give "3,7". No ids and a single empty id both give an empty text, so the two
// can't be told apart afterwards.
std::string exsJoinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) joined += ',';
        joined += ids[i];
    }
    return joined;
}

// Empty pieces are kept: "3,,7" gives "3", "" and "7", and a trailing comma gives a trailing empty
// id. Callers that want real ids only have to drop the empty ones themselves.
std::vector<std::string> exsSplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        ids.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

bool EXContractUserVm::isSynced() {
    return EXSwapPlatformSDK::shared().activeAccount.has_value() && EXStoreData::storeBool("HAS_OPNE_CONTRACT");
}

std::optional<std::vector<EXSwapItemModel>> EXContractUserVm::getLocalFavoriteList() const {
    return EXSwapPublicInfo::shared().getFavirate(EXStoreData::getCollectionCoinMap());
}

void EXContractUserVm::updateLocalFavorite(const std::vector<std::string>& itemIds) {
    EXStoreData::renewFavorites(itemIds);
}

// When not synced, the callback runs before this method returns; otherwise it waits for the
// server's reply. Callers must cope with both orders.
void EXContractUserVm::getFavoriteList(ListCallback callback) {
    if (!isSynced()) {
        if (callback) callback(getLocalFavoriteList(), false);
        return;
    }
    std::weak_ptr<EXContractUserVm> weak = weak_from_this();
    auto request = EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::contract_optional_list());
    exs_MJObjectMap<EXSCommonStringModel>(request, true)
        .subscribe(
            [weak, callback](const EXSCommonStringModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                platform::log(platform::LogLevel::Debug, "contract_optional_list = " + reply.msg);
                auto ids = exsSplitIds(reply.msg);
                // What was kept while logged out joins the server's list once, and goes up with it.
                auto pending = userVmLocalAdds();
                // Only ids the server lacks stay pending: with 3 and 7 from the server and 7 and 9
                // noted here, 9 is left and the merged list is 3, 7, 9.
                std::erase_if(pending, [&](const std::string& id) { return id.empty() || userVmHas(ids, id); });
                if (pending.empty()) {
                    // The server already has every noted id, so the notes have done their work and
                    // nothing needs sending.
                    userVmStoreLocalAdds({});
                } else {
                    // An empty server list splits into one empty id; left in, it would send ",9"
                    // rather than "9".
                    std::erase_if(ids, [](const std::string& id) { return id.empty(); });
                    ids.insert(ids.end(), pending.begin(), pending.end());
                    // Until the server has them they stay waiting for the next fetch.
                    self->send(ids, ids, [](bool done) {
                        if (done) userVmStoreLocalAdds({});
                    });
                }
                // The merged list is stored and shown without waiting for the send above. That
                // send got the same list as its fallback, so a failure does not take the merged
                // ids off the device.
                EXStoreData::renewFavorites(ids);
                if (callback) callback(EXSwapPublicInfo::shared().getFavirate(ids), false);
            },
            [weak, callback](const rx::Error&) {
                // The stored list is left as it is; the flag lets the caller tell this from having
                // no favourites.
                if (weak.lock() && callback) callback(std::nullopt, true);
            })
        .disposed(disposBag);
}

void EXContractUserVm::handleCoFavorite(EXContractFavoritesActionType actionType,
                                        const std::vector<std::string>& swapIds, std::function<void(bool)> callback) {
    const bool synced = isSynced();
    // Read ahead of the store calls below, since this copy is what send writes back when the
    // request fails.
    const auto before = userVmStoredIds();
    if (actionType == EXContractFavoritesActionType::other) {
        EXStoreData::renewFavorites(swapIds);
        if (!synced) {
            if (callback) callback(true);
            return;
        }
        send(swapIds, before, std::move(callback));
        return;
    }
    // Single actions use the first id only; further ones are ignored.
    if (swapIds.empty()) return;
    const std::string& id = swapIds.front();
    if (actionType == EXContractFavoritesActionType::singleAdd) {
        EXStoreData::collectionCoinMap(id);
    } else {
        EXStoreData::cancelCollectionCoinMap(id);
    }
    if (!synced) {
        // Kept for the merge at the next login; a removal takes its add back.
        auto adds = userVmLocalAdds();
        // Erasing before adding keeps an id from being noted twice. With 3 and 7 noted, adding 3
        // again gives 7, 3, while removing 3 leaves 7.
        std::erase(adds, id);
        if (actionType == EXContractFavoritesActionType::singleAdd && !id.empty()) adds.push_back(id);
        userVmStoreLocalAdds(adds);
        tip(actionType);
        if (callback) callback(true);
        return;
    }
    std::weak_ptr<EXContractUserVm> weak = weak_from_this();
    // The list is read again after the change, because the request replaces the server's list as a
    // whole rather than adding or removing one id.
    send(EXStoreData::getCollectionCoinMap(), before, [weak, actionType, callback](bool done) {
        auto self = weak.lock();
        // In synced mode the success message waits for the server's answer; without sync it is
        // shown at once above.
        if (done && self) self->tip(actionType);
        if (callback) callback(done);
    });
}

// `ids` is what the server should hold, `before` what the device returns to if it fails. The
// request sits in disposBag, so dropping the instance ends it, and `done` is then not called.
void EXContractUserVm::send(const std::vector<std::string>& ids, std::vector<std::string> before,
                            std::function<void(bool)> done) {
    std::weak_ptr<EXContractUserVm> weak = weak_from_this();
    auto request =
        EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::contract_optional_set(exsJoinIds(ids)));
    exs_MJObjectMap<EXSVoidModel>(request, true)
        .subscribe(
            [weak, done](const EXSVoidModel&) {
                if (weak.lock() && done) done(true);
            },
            [weak, done, before = std::move(before)](const rx::Error&) {
                if (!weak.lock()) return;
                // A refused change does not stay on the device: the stars and the server keep agreeing.
                EXStoreData::renewFavorites(before);
                // Called after the store is put back, so a callback that reads the favourites sees
                // the restored list.
                if (done) done(false);
            })
        .disposed(disposBag);
}

void EXContractUserVm::tip(EXContractFavoritesActionType actionType) const {
    EXAlert::showSuccess(EXLanguageTools::getString(actionType == EXContractFavoritesActionType::singleDelete
                                                        ? "kline_tip_removeCollectionSuccess"
                                                        : "kline_tip_addCollectionSuccess"));
}

}  // namespace Swap
