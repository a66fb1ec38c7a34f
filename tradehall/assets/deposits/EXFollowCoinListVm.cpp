/*
 * Holds the choice among a coin's chains and fetches the help text for them. create copies the
 * first chain into chosen, titles gives one label per chain, and choose moves the choice by the
 * same index. load goes through the shared EXGetFollowCoinVm, whose completion brings back a model
 * or nothing, and onChange fires only after help text has been stored.
 */
#include "tradehall/assets/deposits/EXFollowCoinListVm.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

EXGetFollowCoinVm& EXGetFollowCoinVm::shared() {
    return platform::AppContext::current().get<EXGetFollowCoinVm>();
}

void EXGetFollowCoinVm::fetchFollowCoins(const std::string& symbol,
                                         std::function<void(std::optional<EXFollowCoinModel>)> completion) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    // The subscription lives in this shared object's bag, not in the caller's, so a completion can
    // run after the screen that asked is gone.
    disposeBag.insert(mapModel<EXFollowCoinModel>(service->request(AppAPIEndPoint::getCost(symbol)))
                          .subscribe(
                              [completion](const EXFollowCoinModel& model) {
                                  if (completion) completion(model);
                              },
                              [completion](const rx::Error&) {
                                  if (completion) completion(std::nullopt);
                              }));
}

std::string chainDisplayName(const CoinListEntity& chain) {
    return chain.mainChainName.empty() ? std::string() : walletCoinName(chain.mainChainName);
}

std::shared_ptr<EXFollowCoinListVm> EXFollowCoinListVm::create(std::vector<CoinListPtr> chains, std::string symbol) {
    auto vm = std::make_shared<EXFollowCoinListVm>();
    vm->chains = std::move(chains);
    vm->symbol = std::move(symbol);
    if (!vm->chains.empty() && vm->chains.front()) vm->chosen = *vm->chains.front();
    return vm;
}

std::vector<std::string> EXFollowCoinListVm::titles() const {
    std::vector<std::string> out;
    // A null chain still adds an empty title, so title i keeps standing for chains[i] and can be
    // passed to choose.
    for (const auto& chain : chains) out.push_back(chain ? chainDisplayName(*chain) : std::string());
    return out;
}

bool EXFollowCoinListVm::choose(std::size_t index) {
    if (index >= chains.size()) return false;
    chosenIndex = index;
    if (chains[index]) chosen = *chains[index];
    return true;
}

void EXFollowCoinListVm::load() {
    std::weak_ptr<EXFollowCoinListVm> weak = weak_from_this();
    EXGetFollowCoinVm::shared().fetchFollowCoins(symbol, [weak](std::optional<EXFollowCoinModel> model) {
        auto self = weak.lock();
        // After a failed request the model is empty: helpText keeps its old value and onChange
        // stays silent.
        if (!self || !model) return;
        self->helpText = model->mainChainNameTip;
        if (self->onChange) self->onChange();
    });
}

}  // namespace Tradehall
