/*
 * Runs the account side of the contract API: the account check, user settings, margin changes,
 * balances, positions and transaction records. Settings changes report a plain bool, queries hand
 * over mapped models, and the margin change runs under the caller's money action. A position or
 * asset reply passes through handleResult, which updates EXSwapPrivateConfig and EXSwapPersonInfo
 * before the caller's closure runs, so that closure can read the stores.
 */
#include <memory>

#include "platform/core/Log.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractNetworkPerform.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

// Counts the first request too: attempts 1 and 2 may be followed by another, attempt 3 may not.
constexpr int kHasAccountAttempts = 3;

void printAccountError(const std::string& what, const rx::Error& error) {
    platform::log(platform::LogLevel::Info, what + " failed: " + error.message);
}

// Each attempt is a new request, started from the error closure of the one before and without a
// pause. Both closures hold their own copy of `completion`, because either of them may be the one
// to call it.
void askHasAccount(int attempt, std::function<void(EXSHasContractAccount)> completion) {
    auto request = EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::getUserConfig(0));
    exs_MJObjectMap<SLUserConfig>(request, true)
        .subscribe(
            [completion](const SLUserConfig& config) {
                // Any text but "1", an empty one included, counts as no account. Only a failed
                // request leads to `unknown`, so callers can tell "no" from "not known".
                if (completion)
                    completion(config.openContract == "1" ? EXSHasContractAccount::yes : EXSHasContractAccount::no);
            },
            [attempt, completion](const rx::Error& error) {
                const EXSError* contract = EXSError::from(error);
                // The login has ended: asking again would only log out again.
                const bool loginEnded = contract && contract->custom == EXSCustomNetworkError::ExpireTokenError;
                // An error without an EXSError leaves loginEnded false, so it is retried like any
                // other failure.
                if (!loginEnded && attempt < kHasAccountAttempts) {
                    askHasAccount(attempt + 1, completion);
                    return;
                }
                // Reached after the third failure, or at once when the login has ended. Earlier
                // failures are neither reported nor logged.
                if (completion) completion(EXSHasContractAccount::unknown);
                printAccountError("queryUserHasOpenAccount", error);
            });
}

// Turns an empty text into an absent one, which the endpoint then leaves out of the request.
std::optional<std::string> givenText(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

void EXContractNetwork::queryUserHasOpenAccount(std::function<void(EXSHasContractAccount)> completion) {
    askHasAccount(1, std::move(completion));
}

void EXContractNetwork::getUserConfig() {
    if (!EXSwapPlatformSDK::shared().activeAccount) return;
    const auto& store = EXSwapPublicInfo::shared();
    const auto contracts = store.getAllSwapInfo();
    // Without a contract list there is no id to ask for, so nothing is sent.
    if (!contracts) return;
    // The first contract, in the stored order, that has a ticker.
    for (const auto& contract : *contracts) {
        if (!store.tickers().contains(contract.instrument_id)) continue;
        auto request =
            EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::getUserConfig(contract.instrument_id));
        // The success closure is empty because mapping the reply to SLUserConfig is what stores
        // the settings. A failure is only logged, and the former settings stay.
        exs_MJObjectMap<SLUserConfig>(request, true)
            .subscribe([](const SLUserConfig&) {},
                       [](const rx::Error& error) { printAccountError("getUserConfig", error); });
        // Ends the search after one request; when no contract has a ticker the loop runs out and
        // nothing is sent.
        return;
    }
}

void EXContractNetwork::queryUserConfig(std::int64_t id, std::function<void(const SLUserConfig&)> success,
                                        Failure failure) {
    contractnet::performMapped<SLUserConfig>(EXContractApiEndPoint::getUserConfig(id), true, std::move(success),
                                             std::move(failure));
}

void EXContractNetwork::receiveCoupon(Completion completion) {
    contractnet::performCompletion(EXContractApiEndPoint::receiveCoupon(), std::move(completion), false);
}

void EXContractNetwork::editUserConfig(std::int64_t id, const std::string& positionModel, const std::string& coUnit,
                                       const std::string& expiredTime, const std::optional<std::string>& priceType,
                                       Completion completion) {
    // The three texts go through givenText, the price type does not: a present but empty price
    // type is still sent, so a caller that means "unchanged" must pass nullopt.
    contractnet::performCompletion(
        EXContractApiEndPoint::editUserConfig(id, givenText(positionModel), givenText(coUnit), givenText(expiredTime),
                                              priceType),
        std::move(completion), false);
}

void EXContractNetwork::creatContractAccount(const std::string& token, Completion completion) {
    contractnet::performCompletion(EXContractApiEndPoint::createContractAccount(token), std::move(completion), false);
}

void EXContractNetwork::changeMarginMode(std::int64_t id, SLMarginMode currentMode, Completion completion) {
    // Cross goes out as "1" and any other mode as "2".
    contractnet::performCompletion(
        EXContractApiEndPoint::changeMarginMode(currentMode == SLMarginMode::cross ? "1" : "2", id),
        std::move(completion), true);
}

void EXContractNetwork::editLeverageValue(const std::string& value, std::int64_t id, Completion completion) {
    contractnet::performCompletion(EXContractApiEndPoint::editLeverage(value, id), std::move(completion), true);
}

bool EXContractNetwork::changePositionMargin(Keelbase::MoneyAction& action, std::int64_t id, std::int64_t positionId,
                                             const std::string& amount, const std::string& type,
                                             Completion completion) {
    // Two results must be kept apart: a false return means the action was held and nothing was
    // sent, while completion(false) reports a failed request. The error itself is dropped.
    // `completion` is copied into both closures, since moving it into one would leave the other
    // empty.
    return contractnet::performMoney<EXSVoidModel>(
        action, EXContractApiEndPoint::changePositionMargin(id, positionId, amount, type),
        [completion](const EXSVoidModel&) {
            if (completion) completion(true);
        },
        [completion](const std::optional<EXSError>&) {
            if (completion) completion(false);
        });
}

rx::Disposable EXContractNetwork::getUserPositionOrAsset(bool onlyAccount, const std::optional<std::string>& marginCoin,
                                                         std::optional<bool> isNew,
                                                         std::function<void(const EXSPositionOrAssetModel&)> success,
                                                         Failure failure) {
    const std::string only = onlyAccount ? "1" : "0";
    // An absent `isNew` counts as false and takes the getUserPositionOrAsset endpoint.
    auto endpoint = isNew.value_or(false) ? EXContractApiEndPoint::getUserPositionOrAsset_new(only, marginCoin)
                                          : EXContractApiEndPoint::getUserPositionOrAsset(only, marginCoin);
    auto handled = [onlyAccount, success = std::move(success)](const EXSPositionOrAssetModel& model) {
        handleResult(model, onlyAccount);
        if (success) success(model);
    };
    return contractnet::performMapped<EXSPositionOrAssetModel>(endpoint, true, std::move(handled), std::move(failure));
}

// Balances are merged and positions are replaced. A coin missing from the reply keeps its former
// entry in swapAssetDict, and of two accounts with the same symbol the later one wins.
void EXContractNetwork::handleResult(const EXSPositionOrAssetModel& model, bool onlyAccount) {
    EXSwapPrivateConfig::shared().profitUrl = model.assetUiUrl;
    auto& person = EXSwapPersonInfo::shared();
    for (const auto& account : model.accountList) {
        const std::string coin = exsTextField(account, "symbol");
        EXCItemCoinModel item;
        item.canUseAmount = exsTextField(account, "canUseAmount");
        item.totalAmount = exsTextField(account, "totalAmount");
        item.unRealizedAmount = exsTextField(account, "unRealizedAmount");
        item.originalCoin = exsTextField(account, "originalCoin");
        item.coin_code = coin;
        person.swapAssetDict[coin] = std::move(item);
    }
    // The stored positions must stay untouched here, as an account-only query is no statement
    // about them.
    if (onlyAccount) return;
    // Built aside and then moved in whole, so a contract whose last position was closed
    // disappears, and an empty list clears the store. Positions of contracts 7, 9 and 7 give two
    // records under 7, in reply order, and one under 9.
    std::map<std::int64_t, EXSwapPersonInfo::Records> grouped;
    for (const auto& position : model.positionList) {
        const platform::Value* id = position.find("instrument_id");
        // The id may come as a number or as text. A missing id or one of another kind becomes 0,
        // and the check below drops that position, as it does for negative ids.
        const std::int64_t contractId = id && (id->isNumber() || id->isString()) ? id->toInt64() : 0;
        if (contractId > 0) grouped[contractId].push_back(position);
    }
    person.positionDict = std::move(grouped);
}

void EXContractNetwork::getTransactionRecordList(
    const EXSQueryTransactionRecordList& model,
    std::function<void(const std::vector<EXContractAssetRecordModel>&)> success, Failure failure) {
    // Hands over only the record list of the reply; an empty list still reaches `success`, so the
    // caller can show that there are no records.
    auto list = [success = std::move(success)](const EXContractAssetRecordsModel& records) {
        if (success) success(records.transList);
    };
    contractnet::performMapped<EXContractAssetRecordsModel>(EXContractApiEndPoint::getTransactionRecordList(model),
                                                            true, std::move(list), std::move(failure));
}

}  // namespace Swap
