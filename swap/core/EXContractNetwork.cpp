/*
 * Sends the contract API's public queries and hands each reply to the caller's closures as a typed
 * model. A query pairs an endpoint from EXContractApiEndPoint with the reply type it is to be
 * mapped to, and most of them leave the sending to the contractnet templates. Only queryPublicInfo
 * writes shared state here: it fills EXSwapPublicInfo first and calls the caller afterwards, so
 * that closure can already read the new store.
 */
#include "swap/core/EXContractNetwork.hpp"

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXContractNetworkPerform.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

// Copies the contract error out of the stream error, so the result does not depend on how long
// `error` lives. An error that carries no EXSError gives nullopt, so every failure closure must
// cope with an empty argument.
std::optional<EXSError> EXContractNetwork::contractError(const rx::Error& error) {
    const EXSError* contract = EXSError::from(error);
    return contract ? std::optional<EXSError>(*contract) : std::nullopt;
}

rx::Disposable EXContractNetwork::queryPublicInfo(std::function<void(const EXPublicInfoModel&)> success,
                                                  Failure failure, bool showError) {
    auto stored = [success = std::move(success)](const EXPublicInfoModel& model) {
        auto& store = EXSwapPublicInfo::shared();
        // Replaced on every reply, even one with an empty contract list, so infoModel can be newer
        // than the contracts kept beside it.
        store.infoModel = model;
        // An empty contract list keeps the contracts, clock and coins of before.
        if (!model.contractList.empty()) {
            store.setSwapInfo(model.contractList);
            // Server time minus device time, in seconds; dividing by 1000.0 keeps the
            // milliseconds. With a server clock of 1700000005500 and a device clock of
            // 1700000000.0 the interval is 5.5, to be added to device time. A clock of zero or
            // less leaves the former interval in place.
            if (model.currentTimeMillis > 0)
                store.localAndRemoteTimeInterval = model.currentTimeMillis / 1000.0 - platform::RunLoop::wallTime();
            store.marginCoinList = model.marginCoinList;
        }
        // Outside the contract check, so an empty language list does replace the former one.
        store.languages = model.langList;
        EXLanguageTools::shareInstance().tryDownloadCurrentLan();
        if (success) success(model);
    };
    return contractnet::performMapped<EXPublicInfoModel>(EXContractApiEndPoint::publicInfo(), showError,
                                                         std::move(stored), std::move(failure));
}

rx::Disposable EXContractNetwork::getPriceList(std::function<void(const std::vector<EXPricelistModel>&)> success,
                                               Failure failure) {
    // When no entry is usable neither closure runs, so a caller must not rely on one of them to
    // end a waiting state.
    auto entries = [success = std::move(success)](const EXSCommonAryModel& reply) {
        auto list = exsPriceEntries(reply.dictAry);
        if (!list.empty() && success) success(list);
    };
    return contractnet::performMapped<EXSCommonAryModel>(EXContractApiEndPoint::price_list(), true, std::move(entries),
                                                         std::move(failure));
}

void EXContractNetwork::queryPublicMarketInfo(const std::string& symbol, std::int64_t contractId,
                                              std::function<void(const SLPublicMarketInfo&)> success, Failure failure) {
    // Subscribes by itself and keeps no disposable, so the caller cannot cancel. The closures can
    // run after the asking screen has gone and must not hold bare references to it.
    auto request =
        EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::publicMarketInfo(symbol, contractId));
    exs_MJObjectMap(request, true)
        .subscribe(
            [success = std::move(success)](const platform::ValueObject& object) {
                // Filled from a fresh record each time, so no value of an earlier contract carries
                // over.
                SLPublicMarketInfo info;
                mapper::fill(info, object);
                if (success) success(info);
            },
            [failure = std::move(failure)](const rx::Error& error) {
                if (failure) failure(contractError(error));
            });
}

void EXContractNetwork::querySymboRatelist(std::function<void(const EXSymboRateList&)> success, Failure failure) {
    contractnet::performCustom<EXSymboRateList>(EXContractApiEndPoint::symbol_rate_list(), std::move(success),
                                                std::move(failure));
}

void EXContractNetwork::getLadderInfo(std::int64_t contractId, std::function<void(const EXContractLadderInfo&)> success,
                                      Failure failure) {
    contractnet::performMapped<EXContractLadderInfo>(EXContractApiEndPoint::getLadderInfo(contractId), true,
                                                     std::move(success), std::move(failure));
}

void EXContractNetwork::queryLeverMaginInfo(std::int64_t contractId,
                                            std::function<void(const EXLeverMarginData&)> success, Failure failure) {
    contractnet::performCustom<EXLeverMarginData>(EXContractApiEndPoint::leverMagrinInfo(contractId),
                                                  std::move(success), std::move(failure));
}

void EXContractNetwork::queryRiskBalanceList(const std::string& coinSymbol, int page, int limit,
                                             std::function<void(const EXSInstranceModel&)> success, Failure failure) {
    // Page and limit are passed on as given; the caller keeps them in range and counts the pages.
    contractnet::performMapped<EXSInstranceModel>(EXContractApiEndPoint::riskBalanceList(coinSymbol, page, limit), true,
                                                  std::move(success), std::move(failure));
}

void EXContractNetwork::queryRiskBalanceAccount(const std::string& coinSymbol,
                                                std::function<void(const EXSInstrunceblanceAmountModel&)> success,
                                                Failure failure) {
    contractnet::performMapped<EXSInstrunceblanceAmountModel>(EXContractApiEndPoint::get_risk_account(coinSymbol), true,
                                                              std::move(success), std::move(failure));
}

void EXContractNetwork::queryFundingRateList(std::int64_t contractId, int page, int limit,
                                             std::function<void(const EXSFundingRateModel&)> success, Failure failure) {
    contractnet::performMapped<EXSFundingRateModel>(EXContractApiEndPoint::fundingRateList(contractId, page, limit),
                                                    true, std::move(success), std::move(failure));
}

}  // namespace Swap
