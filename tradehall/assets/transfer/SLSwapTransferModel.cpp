/*
 * Loads a coin's contract transfers page by page and turns each record into the texts a row shows.
 * A load first asks whether the user has a contract account, then requests one page and adds the
 * rows of the wanted direction to modelsArr. A ticket taken at the start travels through both
 * callbacks, so a reply overtaken by a refresh changes nothing. The loader fills in each row's
 * time and direction text before storing it, and swapTransferTexts relies on that.
 */
#include "tradehall/assets/transfer/SLSwapTransferModel.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

void SLSwapTransferListModel::setStatusText() {
    // The texts follow the direction filter: "1" is spot to contract.
    if (status == "1") status_text = Keelbase::localized("contract_assets_record_transfer_to_swap_account");
    if (status == "2") status_text = Keelbase::localized("contract_assets_record_transfer_from_swap_account");
}

void SLSwapTransferListModel::setCreatAtTime() {
    createTime = Keelbase::DateTools::strToTimeString(createdAtTime, "yyyy-MM-dd HH:mm:ss");
}

void EXSwapTransferRecordLoader::loadData(bool refresh) {
    // A refresh opens a new generation, which makes earlier tickets stale. Load-more joins the
    // running one, so it does not cancel a refresh still on its way.
    const auto ticket = refresh ? generation_.begin() : generation_.latest();
    const int asked = refresh ? 1 : page + 1;
    std::optional<std::string> start;
    std::optional<std::string> end;
    // The range is sent only when both ends are set; with "startTime" alone, neither goes out.
    if (auto s = filterParam.find("startTime"), e = filterParam.find("endTime");
        s != filterParam.end() && e != filterParam.end()) {
        start = s->second;
        end = e->second;
    }
    std::weak_ptr<EXSwapTransferRecordLoader> weak = weak_from_this();
    Swap::EXContractNetwork::queryUserHasOpenAccount([weak, ticket, asked, start, end](Swap::EXSHasContractAccount has) {
        auto self = weak.lock();
        if (!self || !ticket.current()) return;
        if (has != Swap::EXSHasContractAccount::yes) {
            NetworkUI::shared().showFail(Keelbase::localized("contract_user_hasnotOpen"));
            if (self->onEnded) self->onEnded();
            return;
        }
        auto reply = Swap::EXSNetWorkService::networkApi()->request(Swap::EXContractApiEndPoint::transferList(
            self->symbol, "contract_transfer", start, end, std::to_string(asked)));
        self->disposeBag_.insert(Swap::exs_MJObjectMap<SLSwapTransferModel>(reply, true)
                                     .subscribe(
                                         [weak, ticket, asked](SLSwapTransferModel model) {
                                             auto self = weak.lock();
                                             if (!self || !ticket.current()) return;
                                             // Two load-more calls can share a ticket. With page
                                             // at 2 both ask for 3; the first reply sets page to
                                             // 3, and the second is dropped because 3 is no longer
                                             // page + 1. Without this its rows would appear twice.
                                             if (asked != 1 && asked != self->page + 1) return;
                                             if (asked == 1) self->modelsArr.clear();
                                             for (auto& row : model.financeList) {
                                                 row.setStatusText();
                                                 row.setCreatAtTime();
                                                 // The direction is filtered here and not in the
                                                 // request, so a page can add few rows or none and
                                                 // still count as shown.
                                                 if (self->transactionType == "0" ||
                                                     self->transactionType == row.status)
                                                     self->modelsArr.push_back(row);
                                             }
                                             self->page = asked;
                                             if (self->onChanged) self->onChanged();
                                             if (self->onEnded) self->onEnded();
                                         },
                                         [weak, ticket](const rx::Error&) {
                                             auto self = weak.lock();
                                             if (self && ticket.current() && self->onEnded) self->onEnded();
                                         }));
    });
}

SLSwapTransferModel SLSwapTransferModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that yields no record gives an empty model with no rows instead of an error.
    return makeRecord<SLSwapTransferModel>(d).value_or(SLSwapTransferModel{});
}

EXTransferRecordTexts swapTransferTexts(const SLSwapTransferListModel& model) {
    return {model.createTime,
            formatCoinAmount(model.coinSymbol, true, false,
                             EXAppMarketManager::shared()->coinShowPrecision(model.coinSymbol), false, model.amount,
                             Keelbase::AmountSign::nonNegative),
            model.status_text};
}

}  // namespace Tradehall
