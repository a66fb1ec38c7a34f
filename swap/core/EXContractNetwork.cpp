#include "swap/core/EXContractNetwork.hpp"

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

// Maps `request` with the first mapper, hands the record to `success` and the
// error to `failure`; the subscription is returned for the caller to keep or drop.
template <typename Model>
rx::Disposable performMapped(const EXContractApiEndPoint& endpoint, bool showError,
                             std::function<void(const Model&)> success, EXContractNetwork::Failure failure) {
    auto request = EXSNetWorkService::networkApi()->request(endpoint);
    return exs_MJObjectMap<Model>(request, showError)
        .subscribe(
            [success = std::move(success)](const Model& model) {
                if (success) success(model);
            },
            [failure = std::move(failure)](const rx::Error& error) {
                if (failure) failure(EXContractNetwork::contractError(error));
            });
}

template <typename Model>
void performCustom(const EXContractApiEndPoint& endpoint, std::function<void(const Model&)> success,
                   EXContractNetwork::Failure failure) {
    auto request = EXSNetWorkService::networkApi()->request(endpoint);
    exs_customObjectMap<Model>(request, true)
        .subscribe(
            [success = std::move(success)](const Model& model) {
                if (success) success(model);
            },
            [failure = std::move(failure)](const rx::Error& error) {
                if (failure) failure(EXContractNetwork::contractError(error));
            });
}

}  // namespace

std::optional<EXSError> EXContractNetwork::contractError(const rx::Error& error) {
    const EXSError* contract = EXSError::from(error);
    return contract ? std::optional<EXSError>(*contract) : std::nullopt;
}

rx::Disposable EXContractNetwork::queryPublicInfo(std::function<void(const EXPublicInfoModel&)> success,
                                                  Failure failure, bool showError) {
    auto stored = [success = std::move(success)](const EXPublicInfoModel& model) {
        auto& store = EXSwapPublicInfo::shared();
        store.infoModel = model;
        // An empty contract list keeps the contracts, clock and coins of before.
        if (!model.contractList.empty()) {
            store.setSwapInfo(model.contractList);
            if (model.currentTimeMillis > 0)
                store.localAndRemoteTimeInterval = model.currentTimeMillis / 1000.0 - platform::RunLoop::wallTime();
            store.marginCoinList = model.marginCoinList;
        }
        store.languages = model.langList;
        EXLanguageTools::shareInstance().tryDownloadCurrentLan();
        if (success) success(model);
    };
    return performMapped<EXPublicInfoModel>(EXContractApiEndPoint::publicInfo(), showError, std::move(stored),
                                            std::move(failure));
}

rx::Disposable EXContractNetwork::getPriceList(std::function<void(const std::vector<EXPricelistModel>&)> success,
                                               Failure failure) {
    auto entries = [success = std::move(success)](const EXSCommonAryModel& reply) {
        auto list = exsPriceEntries(reply.dictAry);
        if (!list.empty() && success) success(list);
    };
    return performMapped<EXSCommonAryModel>(EXContractApiEndPoint::price_list(), true, std::move(entries),
                                            std::move(failure));
}

void EXContractNetwork::querySymboRatelist(std::function<void(const EXSymboRateList&)> success, Failure failure) {
    performCustom<EXSymboRateList>(EXContractApiEndPoint::symbol_rate_list(), std::move(success), std::move(failure));
}

void EXContractNetwork::getLadderInfo(std::int64_t contractId, std::function<void(const EXContractLadderInfo&)> success,
                                      Failure failure) {
    performMapped<EXContractLadderInfo>(EXContractApiEndPoint::getLadderInfo(contractId), true, std::move(success),
                                        std::move(failure));
}

void EXContractNetwork::queryLeverMaginInfo(std::int64_t contractId,
                                            std::function<void(const EXLeverMarginData&)> success, Failure failure) {
    performCustom<EXLeverMarginData>(EXContractApiEndPoint::leverMagrinInfo(contractId), std::move(success),
                                     std::move(failure));
}

void EXContractNetwork::queryRiskBalanceList(const std::string& coinSymbol, int page, int limit,
                                             std::function<void(const EXSInstranceModel&)> success, Failure failure) {
    performMapped<EXSInstranceModel>(EXContractApiEndPoint::riskBalanceList(coinSymbol, page, limit), true,
                                     std::move(success), std::move(failure));
}

void EXContractNetwork::queryRiskBalanceAccount(const std::string& coinSymbol,
                                                std::function<void(const EXSInstrunceblanceAmountModel&)> success,
                                                Failure failure) {
    performMapped<EXSInstrunceblanceAmountModel>(EXContractApiEndPoint::get_risk_account(coinSymbol), true,
                                                 std::move(success), std::move(failure));
}

void EXContractNetwork::queryFundingRateList(std::int64_t contractId, int page, int limit,
                                             std::function<void(const EXSFundingRateModel&)> success, Failure failure) {
    performMapped<EXSFundingRateModel>(EXContractApiEndPoint::fundingRateList(contractId, page, limit), true,
                                       std::move(success), std::move(failure));
}

}  // namespace Swap
