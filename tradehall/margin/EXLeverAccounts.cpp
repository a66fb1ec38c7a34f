/*
 * Fetches the user's margin accounts and hands them to callbacks as a full list, as totals or as
 * one pair's transferable funds. The list and the totals share one private request, which turns a
 * failure into a null pointer; the pair's funds come from a request of their own and follow the
 * same rule. What a callback receives points at an object that lives for that call alone, so a
 * receiver must copy whatever it keeps.
 */
#include "tradehall/margin/EXLeverAccounts.hpp"

#include "platform/core/ThreadCheck.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"

namespace Tradehall {

void EXLeverAccounts::request(std::function<void(const EXLeverageAccountListModel*)> landed) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // Set before the request is made, on the plugin of the shared service rather than on this one
    // request.
    service->plugin->needLoading = false;
    bag_.insert(mapModel<EXLeverageAccountListModel>(service->request(AppAPIEndPoint::leverageBalance()))
                    .subscribe([landed](const EXLeverageAccountListModel& model) { landed(&model); },
                               [landed](const rx::Error&) { landed(nullptr); }));
}

void EXLeverAccounts::fetch(std::function<void(const EXLeverageAccountListModel*)> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const auto users = users_ ? users_ : EXAccountBalanceManager::shared();
    // The ticket is taken when asking and checked when the reply lands. If the user changes in
    // between, the completion still runs, with null, so a waiting caller is released.
    request([ticket = users->userTicket(), completion = std::move(completion)](const EXLeverageAccountListModel* model) {
        // A reply for the user who left is no reply.
        if (completion) completion(ticket.current() ? model : nullptr);
    });
}

void EXLeverAccounts::fetchTotals(std::function<void(const EXMarginTotals*)> done) {
    PLATFORM_DCHECK_MAIN_THREAD();
    request([done = std::move(done)](const EXLeverageAccountListModel* model) {
        if (!done) return;
        if (!model) return done(nullptr);
        const EXMarginTotals totals{model->netAssetBalance, model->totalBalance, model->totalBalanceSymbol};
        done(&totals);
    });
}

void EXLeverAccounts::fetchPairFunds(const std::string& symbol, std::function<void(const EXMarginPairFunds*)> done) {
    PLATFORM_DCHECK_MAIN_THREAD();
    bag_.insert(mapModel<EXLeverCoinBorrowRecord>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::leverFinanceSymbolInfo(symbol)))
                    .subscribe(
                        [done](const EXLeverCoinBorrowRecord& record) {
                            // The fields are filled by position: coin, base transferable, quote
                            // transferable, base normal, quote normal. All are texts, so a swapped
                            // pair would compile unnoticed.
                            const EXMarginPairFunds funds{record.baseCoin, record.baseCanTransfer,
                                                          record.quoteCanTransfer, record.baseExNormalBalance,
                                                          record.quoteEXNormalBalance};
                            if (done) done(&funds);
                        },
                        [done](const rx::Error&) {
                            if (done) done(nullptr);
                        }));
}

}  // namespace Tradehall
