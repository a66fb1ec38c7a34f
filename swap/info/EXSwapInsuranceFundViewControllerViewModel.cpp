/*
 * Loads the insurance fund of one margin coin and prepares its balance, chart points and history
 * rows as text. changeCoin is the entry: it announces the coin, looks up the original coin the
 * requests need, and sends two requests under one shared ticket. Each reply is checked against
 * that ticket, formatted with the decimals of the coin held in coin_, and passed on through
 * onBalance or onHistory. The formatting functions are static and read contract data from
 * EXSwapPublicInfo at the time of the call.
 */
#include "swap/info/EXSwapInsuranceFundViewControllerViewModel.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/foundation/NumberText.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

std::string fundCoinPrecision(const std::optional<std::string>& coin) {
    return coin ? EXSwapInsuranceFundViewControllerViewModel::marginPrecision(*coin) : std::string("0");
}

// Without a coin there are no decimals to apply, so the amount passes through unchanged instead of
// being cut to whole units.
std::string fundBalanceText(const std::string& amount, const std::optional<std::string>& coin) {
    return coin ? EXSwapInsuranceFundViewControllerViewModel::amountText(amount, fundCoinPrecision(coin)) : amount;
}

// One cell per balance of the history, in reply order, its time in `format`.
std::vector<EXContractInfoDetailCellModel> fundBalanceCells(const EXSInstranceModel& model,
                                                            const std::optional<std::string>& coin,
                                                            std::string_view format) {
    std::vector<EXContractInfoDetailCellModel> cells;
    cells.reserve(model.brokenLineList.size());
    for (const auto& entry : model.brokenLineList)
        cells.push_back(
            {Keelbase::DateTools::strToTimeString(entry.ctime, format), "", fundBalanceText(entry.amount, coin)});
    return cells;
}

}  // namespace

std::shared_ptr<EXSwapInsuranceFundViewControllerViewModel> EXSwapInsuranceFundViewControllerViewModel::create() {
    return std::make_shared<EXSwapInsuranceFundViewControllerViewModel>();
}

EXSwapInsuranceFundViewControllerViewModel::EXSwapInsuranceFundViewControllerViewModel()
    : depositCoinList(EXSwapPublicInfo::shared().marginCoinList) {}

// No coin and a coin without a pair both give an empty result, which changeCoin treats as having
// no fund.
std::optional<std::string> EXSwapInsuranceFundViewControllerViewModel::originalCoinOf(
    const std::optional<std::string>& coin) {
    if (!coin) return std::nullopt;
    const auto& pairs = EXSwapPublicInfo::shared().maiginOrignPair;
    const auto it = pairs.find(*coin);
    if (it == pairs.end()) return std::nullopt;
    return it->second;
}

// Returns true only when requests were sent. It is false for no coin, for the coin already taken
// and for a coin without an original one.
bool EXSwapInsuranceFundViewControllerViewModel::changeCoin(const std::optional<std::string>& coin) {
    coin_ = coin;
    if (!coin_ || lastCoin == coin_) return false;
    // Recorded before any reply, so the same coin assigned again sends nothing, even while its
    // requests are still under way.
    lastCoin = coin_;
    page = 1;
    // Comes before the requests, so the listener knows the coin and its decimals before an amount
    // can arrive.
    if (onCoin) onCoin(*coin_, marginPrecision(*coin_));
    const auto original = originalCoinOf(coin_);
    if (!original) {
        // No fund to ask for, and no reply of the coin before may land under this one's name.
        latest_.drop();
        if (onNoFund) onNoFund();
        return false;
    }
    // Both requests share this ticket, so a change of coin makes their replies stale together and
    // the balance of one coin cannot appear beside the history of another.
    const auto ticket = latest_.begin();
    requestInstruceBlanceInfoData(*original, ticket);
    requestInstruceInfoData(*original, ticket);
    return true;
}

void EXSwapInsuranceFundViewControllerViewModel::requestInstruceBlanceInfoData(const std::string& originalCoin,
                                                                               Keelbase::LatestRequest::Ticket ticket) {
    std::weak_ptr<EXSwapInsuranceFundViewControllerViewModel> weak = weak_from_this();
    EXContractNetwork::queryRiskBalanceAccount(
        originalCoin,
        [weak, ticket](const EXSInstrunceblanceAmountModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            // The request used the original coin, but the text takes its decimals from the margin
            // coin, as that is the one shown.
            if (self->onBalance) self->onBalance(fundBalanceText(model.amount, self->coin_));
        },
        [](const std::optional<EXSError>&) {});
}

void EXSwapInsuranceFundViewControllerViewModel::requestInstruceInfoData(const std::string& originalCoin,
                                                                         Keelbase::LatestRequest::Ticket ticket) {
    std::weak_ptr<EXSwapInsuranceFundViewControllerViewModel> weak = weak_from_this();
    EXContractNetwork::queryRiskBalanceList(
        originalCoin, page, limit,
        [weak, ticket](const EXSInstranceModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            if (!self->onHistory) return;
            // Decimals, points and rows all come from the same reply and are handed over in one
            // call, so chart and list cannot disagree.
            self->onHistory({getChartYPrecision(model, self->coin_), lineData(model, self->coin_),
                             instranceHistoryCellData(model, self->coin_)});
        },
        [](const std::optional<EXSError>&) {});
}

// 0 stands both for the first coin and for one that is absent or not in the list, so the result
// alone does not prove a match.
int EXSwapInsuranceFundViewControllerViewModel::selectedCoinIndex(const std::optional<std::string>& coin) const {
    if (!coin) return 0;
    const auto it = std::find(depositCoinList.begin(), depositCoinList.end(), *coin);
    return it == depositCoinList.end() ? 0 : static_cast<int>(it - depositCoinList.begin());
}

std::string EXSwapInsuranceFundViewControllerViewModel::marginPrecision(const std::string& coin) {
    const auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    if (!contracts) return "0";
    // The first match decides: if two contracts settle in the coin with precisions 4 and 2, in
    // that order, the result is 4. Missing contract data gives the same "0" as no match.
    for (const auto& contract : *contracts)
        if (contract.marginCoin == coin) return contract.coinResultVo.marginCoinPrecision;
    return "0";
}

// At precision 2, 12.345 becomes 12.34 and 5 becomes 5.00. A precision of -1 takes the branch
// without a cut.
std::string EXSwapInsuranceFundViewControllerViewModel::amountText(const std::string& amount,
                                                                   const std::string& precision) {
    if (amount.empty()) return {};
    const auto decimals = platform::NumberText::parseInt64(precision);
    if (!decimals || *decimals < 0) {
        // Plain notation without the cut; text that is no number stays as sent.
        const auto exact = Keelbase::Decimal::parseExact(amount);
        return exact ? exact->toString() : amount;
    }
    return Keelbase::decimalString(amount, *decimals, true, true);
}

std::string EXSwapInsuranceFundViewControllerViewModel::getChartYPrecision(const EXSInstranceModel& model,
                                                                           const std::optional<std::string>& coin) {
    // front() on an empty vector is undefined, so an empty history has to leave here.
    if (model.brokenLineList.empty()) return "0";
    // Only the first balance of the reply counts. For a coin with 4 decimals, a first balance of
    // 0.52 gives 4, while 1 or 250 gives 0.
    return Keelbase::isSmallerThan(model.brokenLineList.front().amount, "1") ? fundCoinPrecision(coin) : "0";
}

// Stays in reply order. These times carry no year, so sorting them as text would put 01/02 before
// 12/31 of the year before.
std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewControllerViewModel::lineData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    return fundBalanceCells(model, coin, "MM/dd HH:mm:ss");
}

std::vector<EXContractInfoDetailCellModel> EXSwapInsuranceFundViewControllerViewModel::instranceHistoryCellData(
    const EXSInstranceModel& model, const std::optional<std::string>& coin) {
    auto rows = fundBalanceCells(model, coin, "yyyy-MM-dd HH:mm:ss");
    sortNewestFirst(rows);
    return rows;
}

}  // namespace Swap
