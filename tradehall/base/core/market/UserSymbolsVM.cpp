/*
 * Keeps the favourite pairs of the device and of the logged-in account in step. A change is
 * written to the device list first and then sent to the server; a fetch brings the account's list
 * back, and applyServerReply either lets it replace the device list or merges the two, as the
 * reply's status says. No comparison is made until the market catalogue has loaded. Whether the
 * account's list is known, and the signal that the device list was rewritten, sit in the
 * AppContext, so a fetch by one instance is seen by the others.
 */
#include "tradehall/base/core/market/UserSymbolsVM.hpp"

#include <algorithm>
#include <set>

#include "libs/rx/Observable.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Status.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

namespace Tradehall {

namespace {

constexpr const char* kAddedKey = "kline_tip_addCollectionSuccess";
constexpr const char* kRemovedKey = "kline_tip_removeCollectionSuccess";

void showFavouriteToast(const char* key) {
    XUserDefaultUI::shared().showSuccess(key);
}

// The comma depends on the text so far, not on the position: {"a", "b"} gives "a,b", an empty list
// gives "", and an empty first symbol adds no comma.
std::string joinedSymbols(const std::vector<std::string>& symbols) {
    std::string out;
    for (const auto& symbol : symbols) {
        if (!out.empty()) out += ',';
        out += symbol;
    }
    return out;
}

// The catalogue's form of a symbol, or nothing when the catalogue does not list it.
std::optional<std::string> resolvedSymbol(const std::string& symbol) {
    const CoinMapPtr* pair = EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(symbol);
    if (!pair) return std::nullopt;
    return (*pair)->symbol;
}

// Keeps the order and any duplicates of the listed symbols and drops the others, so callers that
// need unique symbols must filter the result themselves.
std::vector<std::string> resolvedList(const std::vector<std::string>& symbols) {
    std::vector<std::string> out;
    for (const auto& symbol : symbols) {
        if (auto resolved = resolvedSymbol(symbol)) out.push_back(*resolved);
    }
    return out;
}

// Overwrites the whole list. A failed save is only handed to reportFailure, so callers carry on as
// if it had worked.
void storeDeviceList(const std::vector<std::string>& symbols) {
    platform::Value::Array list;
    for (const auto& symbol : symbols) list.emplace_back(symbol);
    platform::reportFailure(XUserDefault::setObject(platform::Value(std::move(list)), "collectionCoinMap"),
                            "save the favourites");
}

bool catalogueLoaded() {
    return !EXAppMarketManager::shared()->marketVm->marketList.empty();
}

MapOptions withoutToast() {
    MapOptions options;
    options.showToast = false;
    return options;
}

std::shared_ptr<NetWorkService<AppAPIEndPoint>> favouritesService() {
    return NetWorkService<AppAPIEndPoint>::shared();
}

}  // namespace

namespace {

struct DeviceListFetches {
    rx::PublishSubject<rx::Unit> fetched;
    // The account's list was answered in this run, and its latest fetch
    // neither failed nor brought a reply that is none.
    bool known = false;
};

void setServerListLost(bool lost) {
    platform::AppContext::current().get<DeviceListFetches>().known = !lost;
}

}  // namespace

const rx::PublishSubject<rx::Unit>& UserSymbolsVM::deviceListFetched() {
    return platform::AppContext::current().get<DeviceListFetches>().fetched;
}

// Without a saved login token there is no account list to lose, so the answer is false whatever
// `known` holds.
bool UserSymbolsVM::serverListLost() {
    return savedLoginToken() && !platform::AppContext::current().get<DeviceListFetches>().known;
}

std::shared_ptr<UserSymbolsVM> UserSymbolsVM::userSymbolsVm() {
    return platform::AppContext::current().getShared<UserSymbolsVM>(create);
}

void UserSymbolsVM::updateFavorites(UserSymbolsAction action, const std::vector<CoinMapEntity>& pairs,
                                    std::function<void(bool)> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The completion may be left out, and calling an empty std::function throws, so every path
    // goes through this check.
    const auto complete = [completion](bool ok) {
        if (completion) completion(ok);
    };
    std::weak_ptr<UserSymbolsVM> weak = weak_from_this();
    const bool loggedIn = savedLoginToken().has_value();

    if (action == UserSymbolsAction::replace) {
        std::vector<std::string> symbols;
        for (const auto& pair : pairs) symbols.push_back(pair.symbol);
        // Written before the login check and the request, so the new list stands when logged out
        // and also when the server fails.
        storeDeviceList(symbols);
        if (!loggedIn) return complete(true);
        mapModel<EXVoidModel>(favouritesService()->request(AppAPIEndPoint::updateAllSymbol(joinedSymbols(symbols))),
                              withoutToast())
            .subscribe([complete](const EXVoidModel&) { complete(true); },
                       [complete](const rx::Error&) { complete(false); })
            .disposed(disposBag);
        return;
    }

    // Adding and removing use the first pair only; an empty vector gives an empty symbol instead
    // of reading a missing element.
    const std::string symbol = pairs.empty() ? std::string() : pairs.front().symbol;
    // A replace has already returned above, so whatever is not an add is a remove.
    const bool adding = action == UserSymbolsAction::add;
    if (adding) {
        XUserDefault::addCollectionSymbol(symbol);
    } else {
        XUserDefault::removeCollectionCoin(symbol);
    }
    const char* toast = adding ? kAddedKey : kRemovedKey;
    if (!loggedIn) {
        showFavouriteToast(toast);
        return complete(true);
    }
    // The first argument tells the server what to do: "1" adds and "2" removes, while the merge in
    // applyServerReply sends "0" with a whole list.
    mapModel<EXVoidModel>(favouritesService()->request(AppAPIEndPoint::update_symbol(adding ? "1" : "2", symbol)),
                          withoutToast())
        .subscribe(
            [weak, complete, toast](const EXVoidModel&) {
                // Once the view model is gone, neither the toast nor the completion runs.
                if (!weak.lock()) return;
                showFavouriteToast(toast);
                complete(true);
            },
            [complete](const rx::Error&) { complete(false); })
        .disposed(disposBag);
}

// There is no completion: a rewritten device list is announced through deviceListFetched and
// didComplete, and a fetch that changes nothing announces nothing.
void UserSymbolsVM::fetchFavorites() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!savedLoginToken()) return;
    std::weak_ptr<UserSymbolsVM> weak = weak_from_this();
    auto service = favouritesService();
    service->plugin->needLoading = false;
    service->request(AppAPIEndPoint::listSymbal())
        .subscribe(
            [weak](const NetResponse& reply) {
                auto self = weak.lock();
                if (!self) return;
                // An undecoded reply still needs its raw body parsed, while a decoded one already
                // carries its value; both paths end in applyServerReply.
                if (!reply.decoded) return self->applyServerList(reply.body);
                if (reply.json) self->applyServerReply(*reply.json);
            },
            [](const rx::Error& error) {
                // The flag lives in the AppContext, so this callback needs no view model.
                setServerListLost(true);
                platform::log(platform::LogLevel::Info, "error--" + error.message);
            })
        .disposed(disposBag);
}

void UserSymbolsVM::applyServerList(const std::string& body) {
    const auto parsed = platform::json::parse(body);
    if (!parsed) {
        setServerListLost(true);
        return;
    }
    applyServerReply(*parsed);
}

void UserSymbolsVM::applyServerReply(const platform::Value& reply) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const platform::Value* parsed = &reply;
    // A reply that is none leaves the account's list unknown.
    setServerListLost(true);
    if (!parsed->isObject()) return;
    const platform::Value* data = parsed->object()->find("data");
    if (!data || !data->isObject()) return;
    std::vector<std::string> server;
    // Missing symbols count as an empty list, not as a bad reply: with status "1" and a device
    // list of {A}, the device list is then emptied.
    if (const platform::Value* symbols = data->find("symbols"); symbols && symbols->isArray()) {
        for (const auto& entry : *symbols->array()) {
            if (entry.string()) server.push_back(*entry.string());
        }
    }
    const platform::Value* statusValue = data->find("sync_status");
    const std::string status = statusValue && statusValue->string() ? *statusValue->string() : std::string();
    if (status != "1" && status != "0") return;
    // Reached only by a reply with a data object and a known status; each earlier return leaves
    // the list marked as lost.
    setServerListLost(false);

    if (!catalogueLoaded()) {
        // Before the catalogue loads every symbol reads as unlisted, and
        // reconciling would wipe device-only favourites for good: fetch again
        // once it is there.
        if (waitingForCatalogue_) return;
        // Allows one waiting subscription per view model, however many replies arrive meanwhile.
        // It is cleared before the new fetch, so that fetch's reply could wait again.
        waitingForCatalogue_ = true;
        std::weak_ptr<UserSymbolsVM> weak = weak_from_this();
        EXAppMarketManager::shared()
            ->onMarketPublish.filter([](const bool& published) { return published; })
            .take(1)
            .subscribe([weak](const bool&) {
                auto self = weak.lock();
                if (!self) return;
                self->waitingForCatalogue_ = false;
                self->fetchFavorites();
            })
            .disposed(disposBag);
        return;
    }

    // Both sides are brought to the catalogue's form of a symbol, or the same pair in two
    // spellings would count as two.
    const std::vector<std::string> device = resolvedList(XUserDefault::getCollectionCoinMap());
    // With "1" the server's list wins and symbols found only on the device are dropped; with "0"
    // the two lists are joined.
    if (status == "1") {
        std::set<std::string> serverSet;
        std::vector<std::string> listed;
        for (const auto& symbol : server) {
            auto resolved = resolvedSymbol(symbol);
            // An unlisted server symbol enters the set as "". With server {A, X}, X unlisted, and
            // device {A}, the sets differ and the list is rewritten as {A}.
            serverSet.insert(resolved.value_or(""));
            if (resolved) listed.push_back(*resolved);
        }
        // Sets are compared, so a difference in order or duplicates alone rewrites nothing and
        // signals nothing.
        if (serverSet == std::set<std::string>(device.begin(), device.end())) return;
        // Stored before the signal, because listeners may read the device list as soon as they are
        // told.
        storeDeviceList(listed);
        deviceListFetched().onNext(rx::Unit{});
        if (didComplete) didComplete();
        return;
    }

    const std::vector<std::string> serverListed = resolvedList(server);
    const std::set<std::string> serverSet(serverListed.begin(), serverListed.end());
    std::vector<std::string> merged;
    std::set<std::string> seen;
    // Device symbols come first and keep their order: device {A, B} and server {B, C} merge to {A,
    // B, C}, and only A is left to upload.
    for (const auto* list : {&device, &serverListed}) {
        for (const auto& symbol : *list) {
            if (seen.insert(symbol).second) merged.push_back(symbol);
        }
    }
    std::vector<std::string> deviceOnly;
    std::set<std::string> uploaded;
    for (const auto& symbol : device) {
        if (!serverSet.contains(symbol) && uploaded.insert(symbol).second) deviceOnly.push_back(symbol);
    }
    storeDeviceList(merged);
    deviceListFetched().onNext(rx::Unit{});
    if (didComplete) didComplete();
    // The outcome is ignored, since the device already holds the merged list. With nothing to
    // upload, the request still goes out with an empty text.
    favouritesService()
        ->request(AppAPIEndPoint::update_symbol("0", joinedSymbols(deviceOnly)))
        .subscribe([](const NetResponse&) {}, [](const rx::Error&) {})
        .disposed(disposBag);
}

}  // namespace Tradehall
