#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/Error.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "tradehall/base/EXViewModel.hpp"
#include "tradehall/cardbuy/EXCreditCardModels.hpp"

namespace Tradehall {

// What the history paging needs of the list showing the records.
class EXPayHistoryTable {
public:
    virtual ~EXPayHistoryTable() = default;
    virtual void endHeaderRefreshing() = 0;
    virtual void endFooterRefreshing(bool noMoreData) = 0;
    virtual void reloadData() = 0;
};

// The state of one card purchase, shared by its screens, and its requests.
class EXCreditCardViewModel : public EXViewModel, public std::enable_shared_from_this<EXCreditCardViewModel> {
public:
    static std::shared_ptr<EXCreditCardViewModel> create() { return std::make_shared<EXCreditCardViewModel>(); }

    std::optional<EXCreditCoinData> configData;
    std::optional<EXCoinRateListData> rateListData;
    std::optional<EXPayData> payListData;
    std::optional<EXPayResult> payResult;
    PayHistoryData payHistoryData;
    rx::PublishSubject<EXCreditResultStatus> coinlistResult;
    rx::PublishSubject<EXCreditResultStatus> ratelistResult;
    rx::PublishSubject<EXCreditResultStatus> servicelistResult;
    rx::PublishSubject<EXCreditResultStatus> submitResult;
    EXCreditCoinRef payCoin = std::make_shared<EXCreditCoin>();
    EXCreditCoinRef recieveCoin = std::make_shared<EXCreditCoin>();
    std::optional<EXCoinRate> rateModel;
    std::string serviceName;

    virtual void applyDefaultCoins();
    virtual void applyRateList();
    virtual std::string coinLimitText() const;
    virtual std::string convertToCoin(const std::string& amount, int decimals) const;
    virtual void resetAmounts();
    virtual void requestCoinList();
    virtual void requestRateList();
    virtual void requestPayList(std::function<void()> completion);
    // One submission at a time: a second call while one is in flight sends nothing.
    virtual void submitPay(const EXPayServiceinfo& quote, std::function<void(const EXPayResult&)> success,
                           std::function<void(const rx::Error&)> failure);
    virtual void requestPayHistory(const std::string& page, const std::string& pageSize,
                                   std::shared_ptr<EXPayHistoryTable> table);
    virtual void applyPayHistoryPage(const std::string& page, const std::string& pageSize,
                                     const std::optional<std::vector<EXPayRecord>>& records, EXPayHistoryTable& table);

    // Takes a rate reply unless it answers a pair other than the one chosen
    // now; answers whether it was taken.
    bool acceptRateReply(const EXCoinRateListData& reply);
    bool isSubmitting() const { return submitting_; }

private:
    bool submitting_ = false;
};

}  // namespace Tradehall
