#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"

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

    static EXContractJournalModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXContractJournalModel, (EXBaseModel), (transactionsList))

// The requests and pages behind the account journal lists: the spot and OTC
// journals, fiat deposits or withdrawals and the contract journal, each on a
// relay of its own, 20 rows a page on one pager: a refresh supersedes every
// page out, load-more asks once for the next page and nothing while a page
// is out, and a failure skips nothing.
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
    // The last page shown since the latest refresh; 0 until its page 1 is in.
    int page() const { return pages_.nextPage() - 1; }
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
    // The request to send now; none while a page is out or after the last.
    std::optional<Keelbase::Pager::Ticket> nextTicket(bool refresh);
    void settlePulls();
    template <typename Reply, typename Row>
    void load(const Keelbase::Pager::Ticket& ticket, const rx::Single<Reply>& request, std::vector<Row> Reply::*list,
              rx::BehaviorRelay<std::vector<Row>>& relay);

    Keelbase::Pager pages_{kPageSize};
};

}  // namespace Tradehall
