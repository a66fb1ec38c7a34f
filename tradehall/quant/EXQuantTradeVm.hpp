#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace Tradehall {

// The grid tab's requests: the pair's proposal and balances, the base amount
// of a form, starting and stopping a bot (money actions: held while out and,
// after a lost reply, until the running list and the balances have come
// back) and the running list's pages. Replies for a pair no longer shown are
// dropped. Main queue only.
class EXQuantTradeVm : public std::enable_shared_from_this<EXQuantTradeVm> {
public:
    // The running bots, a hundred a page.
    static constexpr int kListPageSize = 100;
    static std::shared_ptr<EXQuantTradeVm> create();
    EXQuantTradeVm();

    // The pair on show.
    CoinMapEntity pair;
    // Only this pair's bots are listed.
    bool hideOthers = true;
    Keelbase::Pager pages{kListPageSize};
    std::vector<EXQuantStrategyListItem> rows;

    // The proposal of the pair on show.
    std::function<void(const EXQuantAIStrategyInfoDataModel&)> onStrategyInfo;
    // The pair's two balances, at its decimals; none for a coin the reply left out.
    std::function<void(const std::optional<std::string>& coin, const std::optional<std::string>& market)> onBalances;
    // The running list changed; its pulls are to be settled.
    std::function<void()> onRows;
    std::function<void()> onSettled;
    // The save action held or freed.
    std::function<void()> onSaveChange;

    void requestStrategyInfo();
    // `answered` hears whether the balances came, whichever pair they were for.
    void requestBalance(std::function<void(bool)> answered = {});
    // The base amount of `config`; `landed` decides whether it is still the form's.
    void requestBaseAmount(const EXQuantSaveStrategyConfig& config, const std::string& closePrice,
                           std::function<void(const std::string&)> landed);
    // Page 1 again, or the next page; `answered`, when given, is told whether a reply came.
    void requestStrategyList(bool fromStart, std::function<void(bool)> answered = {});
    // False when nothing was sent: the action is held.
    bool save(const EXQuantSaveStrategyConfig& config, const std::string& baseAmount, std::function<void()> saved);
    bool stop(const std::string& strategyId, std::function<void()> stopped);

    const std::shared_ptr<Keelbase::MoneyAction>& saveAction() const { return save_; }
    const std::shared_ptr<Keelbase::MoneyAction>& stopAction() const { return stop_; }

private:
    // What a bot started or stopped concerns: the running list and the balances.
    void refreshAfterMoneyAction(Keelbase::MoneyAction::Answered answered);
    void settle();

    // Whether `rows` came from the exchange yet, and the bot the last stop was for.
    bool rowsLoaded_ = false;
    std::string stopping_;
    std::shared_ptr<Keelbase::MoneyAction> save_;
    std::shared_ptr<Keelbase::MoneyAction> stop_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
