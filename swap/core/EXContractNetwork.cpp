#include "swap/core/EXContractNetwork.hpp"

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

EXPublicInfoModel EXPublicInfoModel::fromDictionary(const platform::ValueObject& o) {
    EXPublicInfoModel m;
    if (const auto* list = o.find("contractList"); list && list->array()) {
        for (const auto& item : *list->array())
            if (const auto* object = item.object()) m.contractList.push_back(EXContractsModel::fromDictionary(*object));
    }
    if (const auto* time = o.find("currentTimeMillis"); time && time->number()) m.currentTimeMillis = time->toDouble();
    if (const auto* coins = o.find("marginCoinList"); coins && coins->array()) {
        for (const auto& coin : *coins->array())
            if (const auto* text = coin.string()) m.marginCoinList.push_back(*text);
    }
    if (const auto* languages = o.find("langList"); languages && languages->array()) {
        for (const auto& item : *languages->array())
            if (const auto* object = item.object()) m.langList.push_back(EXSLanguageModel::fromDictionary(*object));
    }
    return m;
}

rx::Disposable EXContractNetwork::queryPublicInfo(std::function<void(const EXPublicInfoModel&)> success,
                                                  Failure failure, bool showError) {
    auto request = EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::publicInfo());
    return exs_MJObjectMap<EXPublicInfoModel>(request, showError)
        .subscribe(
            [success](const EXPublicInfoModel& model) {
                auto& store = EXSwapPublicInfo::shared();
                store.setSwapInfo(model.contractList);
                if (model.currentTimeMillis > 0)
                    store.localAndRemoteTimeInterval = model.currentTimeMillis / 1000.0 - platform::RunLoop::wallTime();
                store.marginCoinList = model.marginCoinList;
                store.languages = model.langList;
                EXLanguageTools::shareInstance().tryDownloadCurrentLan();
                if (success) success(model);
            },
            [failure](const rx::Error& error) {
                if (!failure) return;
                const EXSError* contract = EXSError::from(error);
                failure(contract ? std::optional<EXSError>(*contract) : std::nullopt);
            });
}

}  // namespace Swap
