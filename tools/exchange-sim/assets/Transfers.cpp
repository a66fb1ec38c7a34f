#include "exchange-sim/assets/Transfers.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Journals.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

struct TransferContext {
    std::shared_ptr<AssetLedger> ledger;
    std::shared_ptr<Journals> journals;
    std::weak_ptr<AccountEndpoints> accounts;
};

std::string transferTokenOf(const Request& request) {
    return request.header("exchange-token");
}

std::string lowerTransferPair(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Moves, and writes the move into the account's journal under `scene`.
Reply moveAndRecord(const TransferContext& c, const Request& request, AssetAccount from, AssetAccount to,
                    const char* scene, const std::string& pair = {}) {
    const std::string token = transferTokenOf(request);
    const std::string coin = request.textParam("coinSymbol");
    const std::string amount = request.textParam("amount");
    const bool moved = c.ledger->move(token, from, to, coin, amount, pair);
    if (!moved) return failure(Transfers::kRefused, "Insufficient balance or unknown account");
    Journals::Entry entry;
    entry.scene = scene;
    entry.coin = coin;
    entry.amount = amount;
    entry.direction = to == AssetAccount::contract || to == AssetAccount::margin || to == AssetAccount::otc ? "1" : "2";
    entry.pair = pair;
    c.journals->record(c.ledger->accountOf(token), entry);
    return success();
}

AssetAccount accountOfCode(const std::string& code, AssetAccount counter) {
    return code == "1" ? AssetAccount::spot : counter;
}

}  // namespace

void Transfers::install(Server& server, ApiEndpoints& api, ContractApi& contractApi,
                        std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                        std::shared_ptr<AccountEndpoints> accounts) {
    const TransferContext c{std::move(ledger), std::move(journals), accounts};
    api.add(
        server, "app/co_transfer",
        [c](const Request& r) {
            const bool in = r.textParam("transferType") == "wallet_to_contract";
            if (!in && r.textParam("transferType") != "contract_to_wallet")
                return failure("400", "unknown transferType");
            return moveAndRecord(c, r, in ? AssetAccount::spot : AssetAccount::contract,
                                 in ? AssetAccount::contract : AssetAccount::spot, "contract_transfer");
        },
        true);
    // The contract transfers of a coin, newest first, paged.
    contractApi.add(
        server, "record/get_transfer_record",
        [c](const Request& r) {
            const std::string coin = r.textParam("coinSymbol");
            const auto page = std::max(1, std::atoi(r.textParam("page").c_str()));
            const std::size_t size = 20;
            json::array list;
            std::size_t index = 0;
            for (const auto& e : c.journals->entries(c.ledger->accountOf(transferTokenOf(r)), "contract_transfer")) {
                if (!coin.empty() && e.coin != coin) continue;
                if (index++ / size + 1 != static_cast<std::size_t>(page)) continue;
                list.push_back(json::object{{"amount", e.amount},
                                            {"coinSymbol", e.coin},
                                            {"status", e.direction},
                                            {"status_text", e.direction},
                                            {"createdAtTime", std::to_string(e.createdAt)}});
            }
            return success(json::object{{"financeList", std::move(list)}, {"count", index}, {"pageSize", "20"}});
        },
        true);
    contractApi.add(
        server, "assets/saas_trans/co_to_ex",
        [c](const Request& r) {
            return moveAndRecord(c, r, AssetAccount::contract, AssetAccount::spot, "contract_transfer");
        },
        true);
    api.add(
        server, "finance/otc_transfer",
        [c](const Request& r) {
            return moveAndRecord(c, r, accountOfCode(r.textParam("fromAccount"), AssetAccount::otc),
                                 accountOfCode(r.textParam("toAccount"), AssetAccount::otc), "otc_transfer");
        },
        true);
    api.add(
        server, "lever/finance/transfer",
        [c](const Request& r) {
            return moveAndRecord(c, r, accountOfCode(r.textParam("fromAccount"), AssetAccount::margin),
                                 accountOfCode(r.textParam("toAccount"), AssetAccount::margin), "lever_transfer",
                                 lowerTransferPair(r.textParam("symbol")));
        },
        true);
    api.add(
        server, "inner_transfer/user_auth",
        [c](const Request& r) {
            auto known = c.accounts.lock();
            const std::string recipient = r.textParam("transferUid");
            if (!known || !known->hasAccount(recipient) || c.ledger->accountOf(transferTokenOf(r)) == recipient)
                return failure(kUnknownRecipient, "This account cannot receive internal transfers");
            return success();
        },
        true);
    api.add(
        server, "inner_transfer/do_withdraw",
        [c](const Request& r) {
            auto known = c.accounts.lock();
            const std::string token = transferTokenOf(r);
            const std::string google = r.textParam("googleCode");
            const std::string sms = r.textParam("smsAuthCode");
            const std::string sender = c.ledger->accountOf(token);
            if (!known || !known->model().codesPass(sender, sms, "", google))
                return failure(kWrongCode, "Wrong verification code");
            const std::string recipient = r.textParam("transferUid");
            const std::string coin = r.textParam("symbol");
            const std::string amount = r.textParam("amount");
            const bool moved = c.ledger->moveToUser(token, recipient, coin, amount);
            if (!moved) return failure(kRefused, "Insufficient balance or unknown account");
            Journals::Entry sent;
            sent.scene = "inner_withdraw";
            sent.coin = coin;
            sent.amount = amount;
            sent.fee = r.textParam("fee");
            sent.addressTo = recipient;
            c.journals->record(sender, sent);
            return success();
        },
        true);
}

}  // namespace ExchangeSim
