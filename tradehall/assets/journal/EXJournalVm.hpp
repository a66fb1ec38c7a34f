#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/journal/FinanceItem.hpp"
#include "tradehall/models/EXAccountType.hpp"

namespace platform {
class UITableView;
}  // namespace platform

namespace Tradehall {

// The search of a journal request, as the owning screen's filter wrote it.
struct JournalCommonSearchModel {
    std::string startTime;
    std::string endTime;
    std::string symbol;
    std::string scene;
    std::string contractItem;
    std::string contractChildItem;
};

// One entry of the contract account's journal.
struct ContractTransactionItem : EXBaseModel {
    std::string address;
    std::string sceneStr;
    std::string amountStr;
    std::string accountBalance;
    std::string ctimeL;
    std::string showPrecision;
    std::string quoteSymbol;

    // `showPrecision` as a whole number; none when empty, not a number or too big.
    std::optional<std::int64_t> precision() const;
    std::string fmtAmountStr() const;
    std::string fmtAccountBalance() const;
};
BOOST_DESCRIBE_STRUCT(ContractTransactionItem, (EXBaseModel),
                      (address, sceneStr, amountStr, accountBalance, ctimeL, showPrecision, quoteSymbol))

struct EXContractJournalModel : EXBaseModel {
    std::vector<ContractTransactionItem> transactionsList;

    static EXContractJournalModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXContractJournalModel>(d).value_or(EXContractJournalModel{});
    }
};
BOOST_DESCRIBE_STRUCT(EXContractJournalModel, (EXBaseModel), (transactionsList))

// The requests and pages behind the account journal lists: the spot and OTC
// journals, fiat deposits or withdrawals and the contract journal, each on a
// relay of its own. A refresh asks for page 1 and starts a new generation
// that supersedes every page in flight; load-more asks, once, for the page
// after the last one that generation has shown, and nothing while its page 1
// is still out. A reply is taken only when it answers the latest generation
// and the page that comes next, so a late page 1 never wipes later pages, an
// older generation's page never joins a newer one and a failure skips nothing.
class EXJournalVm : public std::enable_shared_from_this<EXJournalVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXJournalVm> create() { return std::make_shared<EXJournalVm>(); }

    rx::DisposeBag disposeBag;
    rx::BehaviorRelay<std::vector<FinanceItem>> exjournalList{std::vector<FinanceItem>{}};
    rx::BehaviorRelay<std::vector<FinanceItem>> otcjournalList{std::vector<FinanceItem>{}};
    rx::BehaviorRelay<std::vector<FinanceItem>> b2cjournalList{std::vector<FinanceItem>{}};
    rx::BehaviorRelay<std::vector<ContractTransactionItem>> contractJournalList{std::vector<ContractTransactionItem>{}};
    std::function<void(const EXJournalSceneModel&)> onSceneCallback;
    // The last page the current generation has shown; 0 until its page 1 is in.
    int page = 0;
    // Its refresh header and load-more footer are ended and marked here.
    std::shared_ptr<platform::UITableView> bindTable;
    EXAccountType accountType = EXAccountType::coin;
    std::optional<JournalCommonSearchModel> commonSearchModel;

    void fetchScenes();
    void applyFirstScene(const EXJournalSceneModel& model);
    // With `refresh` page 1, else the page after the last one shown.
    void requestAccountJournal(EXAccountType type, bool refresh = true);
    void requestFiatJournal(EXJournalListSceneKey scene, const std::string& symbol, bool refresh,
                            const std::optional<std::string>& startTime, const std::optional<std::string>& endTime);
    void requestContractJournal(bool refresh = true);

private:
    struct Ticket {
        Keelbase::LatestRequest::Ticket generation;
        int page = 1;
    };
    // The request to send now; none while that page is already on its way.
    std::optional<Ticket> nextTicket(bool refresh);
    bool isCurrent(const Ticket& ticket) const;
    // Records a shown page and ends or marks the list's controls.
    void pageShown(const Ticket& ticket, std::size_t count);
    void requestFailed(const Ticket& ticket);
    void endRefresh();
    template <typename Row>
    void show(rx::BehaviorRelay<std::vector<Row>>& relay, const Ticket& ticket, const std::vector<Row>& rows);

    Keelbase::LatestRequest generation_;
    std::optional<int> loading_;
};

}  // namespace Tradehall
