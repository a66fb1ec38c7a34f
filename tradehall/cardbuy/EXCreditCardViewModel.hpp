#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/Pager.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/models/EXViewModel.hpp"
#include "tradehall/cardbuy/EXCreditCardModels.hpp"

namespace Tradehall {

// What the history paging needs of the list showing the records.
class EXPayHistoryTable {
public:
    virtual ~EXPayHistoryTable() = default;
    // `firstPageLost`: the first page was lost, the list shows its failed load.
    virtual void endHeaderRefreshing(bool firstPageLost) = 0;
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
    // Fresh quotes that came with the refresh after a lost purchase reply.
    rx::PublishSubject<EXCreditResultStatus> payListRefreshed;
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
    // A money action: held while out, and after a lost reply until fresh
    // quotes and the purchase records have come back; nothing is sent while held.
    virtual void submitPay(const EXPayServiceinfo& quote, std::function<void(const EXPayResult&)> success,
                           std::function<void(const rx::Error&)> failure);
    // The records, 20 a page.
    Keelbase::Pager historyPager{20};
    // Page 1 of the records again, or their next page, told to `table`.
    void loadPayHistory(bool refresh, const std::shared_ptr<EXPayHistoryTable>& table);
    // The request of one page of records.
    virtual rx::Single<PayHistoryData> payHistoryRequest(const std::string& page, const std::string& pageSize);

    // Takes a rate reply unless it answers a pair other than the one chosen
    // now; answers whether it was taken.
    bool acceptRateReply(const EXCoinRateListData& reply);
    const std::shared_ptr<Keelbase::MoneyAction>& payAction();
    // The records' first page, quietly: what a purchase whose reply is lost
    // is looked for among, as it stands before it.
    void loadFirstRecords();
    bool isSubmitting() const { return pay_ && pay_->busy(); }

private:
    // What a purchase whose reply was lost concerns: the quotes (the one used
    // may be spent) and the records, where a purchase that went through shows.
    void refreshAfterLostPay(Keelbase::MoneyAction::Answered answered);
    void noteFirstRecords(const PayHistoryData& data);
    std::shared_ptr<Keelbase::MoneyAction> pay_;
    // The purchases of the records' first page as last loaded; none before a load.
    std::optional<std::vector<std::string>> firstRecords_;
};

}  // namespace Tradehall
