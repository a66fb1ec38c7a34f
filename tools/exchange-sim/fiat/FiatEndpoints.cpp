#include "exchange-sim/fiat/FiatEndpoints.hpp"

#include <cstdio>
#include <ctime>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/Uploads.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

using Decimal = Keelbase::Decimal;

template <class T, class Answer>
Reply fiatReply(const FiatDesk::Outcome<T>& outcome, Answer answer) {
    if (const auto* refused = std::get_if<FiatDesk::Refusal>(&outcome)) return failure(refused->code, refused->msg);
    return answer(std::get<T>(outcome));
}

std::string fiatStatusText(const std::string& status, const Request& request) {
    if (status == "1") return request.inLanguage("Completed", "已完成");
    if (status == "2") return request.inLanguage("Cancelled", "已取消");
    return request.inLanguage("Pending", "处理中");
}

int fiatPageNumber(const Request& r, const char* key, int fallback) {
    const std::string text = r.textParam(key);
    const int value = text.empty() ? static_cast<int>(r.numberParam(key, fallback)) : std::atoi(text.c_str());
    return value > 0 ? value : fallback;
}

// "yyyy-MM-dd" as the filter writes it (the day's start, or with `endOfDay`
// its last millisecond), or Unix seconds or milliseconds.
std::optional<long long> fiatTime(const std::string& text, bool endOfDay) {
    if (text.empty()) return std::nullopt;
    int y = 0, m = 0, d = 0;
    if (text.size() == 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3) {
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = m - 1;
        t.tm_mday = d;
        const long long start = static_cast<long long>(timegm(&t)) * 1000;
        return endOfDay ? start + 24LL * 3600 * 1000 - 1 : start;
    }
    try {
        const long long value = std::stoll(text);
        return text.size() > 12 ? value : value * 1000;
    } catch (...) {
        return std::nullopt;
    }
}

json::object coinJson(const FiatDesk::Balance& b) {
    const auto& c = b.currency;
    return {{"symbol", c.symbol},
            {"title", c.symbol},
            {"normalBalance", b.normal.toString()},
            {"lockBalance", b.locked.toString()},
            {"totalBalance", b.normal.add(b.locked).toString()},
            {"canWithdrawBalance", b.canWithdraw.toString()},
            {"btcValue", b.btcValue.toString()},
            {"depositMin", c.depositMin},
            {"withdrawMin", c.withdrawMin},
            {"withdrawMax", c.withdrawMax},
            {"depositOpen", c.depositOpen},
            {"withdrawOpen", c.withdrawOpen},
            {"showPrecision", c.showPrecision},
            {"isAuth", "1"},
            {"sort", "0"}};
}

json::object recordJson(const FiatDesk::Record& r, const Request& request) {
    const bool deposit = r.kind == FiatDesk::Kind::deposit;
    return {{"id", r.id},
            {"symbol", r.symbol},
            {"coinSymbol", r.symbol},
            {"amount", r.amount.toString()},
            {"fee", r.fee.toString()},
            {"settledAmount", r.settled().toString()},
            {"transferVoucher", r.voucher},
            {"status", r.status},
            {"status_text", fiatStatusText(r.status, request)},
            {"transactionScene", deposit ? "deposit" : "withdraw"},
            {"transferType", deposit ? "1" : "2"},
            {"userName", r.userName},
            {"createdAt", std::to_string(r.createdAt)},
            {"createdAtTime", std::to_string(r.createdAt)},
            {"updatedAt", r.updatedAt ? std::to_string(r.updatedAt) : std::string()},
            {"updateTime", r.updatedAt ? std::to_string(r.updatedAt) : std::string()}};
}

// The card number goes out whole only to its owner's own detail and list.
json::object bankAccountJson(const FiatDesk::BankAccount& b) {
    const auto tail = b.cardNo.size() >= 3 ? b.cardNo.substr(b.cardNo.size() - 3) : b.cardNo;
    return {{"id", b.id},
            {"symbol", b.symbol},
            {"bankNo", b.bankNo},
            {"bankName", b.bankName},
            {"bankSub", b.bankSub},
            {"cardNo", b.cardNo},
            {"showCardNo", tail},
            {"name", b.name},
            {"fee", b.fee},
            {"feeType", b.feeType},
            {"status", "1"},
            {"isDelete", "0"},
            {"ctime", std::to_string(b.ctime)},
            {"type", "1"}};
}

}  // namespace

void FiatEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<FiatDesk>& desk,
                            const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<FiatDesk> weakDesk = desk;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    using Handler = std::function<Reply(FiatDesk&, const Request&, const std::string& account)>;
    const auto route = [&](std::string path, Handler handler) {
        api.add(
            server, std::move(path),
            [weakDesk, weakAccounts, handler](const Request& r) {
                auto held = weakDesk.lock();
                auto known = weakAccounts.lock();
                if (!held || !known) return failure("500", "server stopping", 500);
                const auto account = known->accountOfToken(r.header("exchange-token"));
                return handler(*held, r, account ? *account : std::string(AccountEndpoints::kDemoEmail));
            },
            true);
    };
    // A second factor must be bound, and each bound one's code given and right.
    const auto codesPass = [weakAccounts](const Request& r, const std::string& account) -> std::optional<Reply> {
        auto known = weakAccounts.lock();
        if (!known) return failure("500", "server stopping", 500);
        auto model = known->sharedModel();
        auto profile = model->profileOf(account);
        const auto* p = std::get_if<Accounts::Profile>(&profile);
        if (!p || (p->mobile.empty() && !p->googleAuth))
            return failure("10025", "Bind your phone or Google authenticator first");
        if (!model->secondFactorsPass(account, r.textParam("smsAuthCode"), "", r.textParam("googleCode"), false))
            return failure("10005", "Incorrect verification code");
        return std::nullopt;
    };

    route("fiat/balance", [](FiatDesk& d, const Request& r, const std::string& a) {
        const std::string symbol = r.textParam("symbol");
        json::array coins;
        Decimal total;
        for (const auto& b : d.balances(a)) {
            total = total.add(b.btcValue);
            if (symbol.empty() || b.currency.symbol == symbol) coins.push_back(coinJson(b));
        }
        return success(json::object{
            {"allCoinMap", std::move(coins)},
            {"totalBtcValue", total.toString()},
            {"totalBalanceSymbol", "BTC"},
            {"depositTip",
             r.inLanguage("Transfer from a bank account in your own name and put the remark on the transfer.",
                          "请使用本人名下的银行账户转账，并在转账时填写备注。")},
            {"withdrawTip",
             r.inLanguage("Withdrawals arrive in one to three working days.", "提现将在一至三个工作日内到账。")}});
    });
    const auto list = [&](const char* path, FiatDesk::Kind kind) {
        route(path, [kind](FiatDesk& d, const Request& r, const std::string& a) {
            const auto records = d.records(a, kind, r.textParam("symbol"), fiatTime(r.textParam("startTime"), false),
                                           fiatTime(r.textParam("endTime"), true));
            const int page = fiatPageNumber(r, "page", 1);
            const int size = fiatPageNumber(r, "pageSize", 20);
            json::array out;
            const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
            for (std::size_t i = first; i < records.size() && i < first + static_cast<std::size_t>(size); ++i)
                out.push_back(recordJson(records[i], r));
            return success(json::object{{"financeList", std::move(out)}, {"count", records.size()}});
        });
    };
    list("fiat/deposit/list", FiatDesk::Kind::deposit);
    list("fiat/withdraw/list", FiatDesk::Kind::withdraw);
    route("fiat/cancel_deposit", [](FiatDesk& d, const Request& r, const std::string& a) {
        return fiatReply(d.cancel(a, FiatDesk::Kind::deposit, r.textParam("id")),
                         [](const FiatDesk::Done&) { return success(); });
    });
    route("fiat/cancel_withdraw", [](FiatDesk& d, const Request& r, const std::string& a) {
        return fiatReply(d.cancel(a, FiatDesk::Kind::withdraw, r.textParam("id")),
                         [](const FiatDesk::Done&) { return success(); });
    });
    route("company/bank/info", [](FiatDesk& d, const Request& r, const std::string&) {
        const auto c = d.currency(r.textParam("symbol"));
        if (!c) return failure(FiatDesk::kUnknown, "Unknown currency");
        const auto& k = c->company;
        return success(json::object{{"id", k.id},
                                    {"bankName", k.bankName},
                                    {"bankSub", k.bankSub},
                                    {"bankNo", k.bankNo},
                                    {"cardNo", k.bankNo},
                                    {"name", k.name},
                                    {"remark", k.remark},
                                    {"isTransferVoucher", k.isTransferVoucher},
                                    {"symbol", c->symbol},
                                    {"defaultBankName", k.bankName},
                                    {"langKey", "en_US"},
                                    {"isDelete", "0"},
                                    {"ctime", "1765000000000"},
                                    {"mtime", "1765000000000"}});
    });
    route("fiat/deposit", [](FiatDesk& d, const Request& r, const std::string& a) {
        // A voucher is one of the exchange's own stored images.
        const std::string voucher = r.textParam("transferVoucher");
        if (!voucher.empty() && voucher.rfind(uploadsBase(r), 0) != 0)
            return failure(FiatDesk::kVoucher, "Upload the transfer voucher again");
        return fiatReply(d.deposit(a, r.textParam("symbol"), r.textParam("amount"), voucher),
                         [](const FiatDesk::Record& rec) {
                             return success(json::object{{"id", rec.id}});
                         });
    });
    route("fiat/withdraw", [codesPass](FiatDesk& d, const Request& r, const std::string& a) {
        if (auto refused = codesPass(r, a)) return *refused;
        return fiatReply(d.withdraw(a, r.textParam("symbol"), r.textParam("userWithdrawBankId"), r.textParam("amount")),
                         [](const FiatDesk::Record& rec) {
                             return success(json::object{{"id", rec.id}});
                         });
    });
    route("user/bank/user_bank_list", [](FiatDesk& d, const Request& r, const std::string& a) {
        const auto banks = d.bankAccounts(a, r.textParam("symbol"));
        const int page = fiatPageNumber(r, "page", 1);
        const int size = fiatPageNumber(r, "pageSize", 20);
        json::array out;
        const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
        for (std::size_t i = first; i < banks.size() && i < first + static_cast<std::size_t>(size); ++i)
            out.push_back(bankAccountJson(banks[i]));
        return success(json::object{{"list", std::move(out)}, {"count", banks.size()}});
    });
    route("bank/all", [](FiatDesk& d, const Request& r, const std::string&) {
        json::array out;
        if (const auto c = d.currency(r.textParam("symbol")))
            for (const auto& b : c->banks)
                out.push_back(json::object{{"id", b.id}, {"bankNo", b.bankNo}, {"accountName", b.accountName}});
        return success(std::move(out));
    });
    route("user/bank/get", [](FiatDesk& d, const Request& r, const std::string& a) {
        const std::string id = r.textParam("id");
        if (id.empty()) return success(json::object{});
        const auto b = d.bankAccount(a, id);
        if (!b) return failure(FiatDesk::kUnknown, "No such account");
        return success(bankAccountJson(*b));
    });
    const auto fields = [](const Request& r) {
        return FiatDesk::NewAccount{r.textParam("symbol"), r.textParam("bankId"), r.textParam("bankSub"),
                                    r.textParam("cardNo"), r.textParam("name")};
    };
    route("user/bank/add", [codesPass, fields](FiatDesk& d, const Request& r, const std::string& a) {
        if (auto refused = codesPass(r, a)) return *refused;
        return fiatReply(d.addBankAccount(a, fields(r)), [](const FiatDesk::BankAccount& b) {
            return success(json::object{{"id", b.id}});
        });
    });
    route("user/bank/edit", [codesPass, fields](FiatDesk& d, const Request& r, const std::string& a) {
        if (auto refused = codesPass(r, a)) return *refused;
        return fiatReply(d.editBankAccount(a, r.textParam("id"), fields(r)), [](const FiatDesk::BankAccount& b) {
            return success(json::object{{"id", b.id}});
        });
    });
    route("user/bank/delete", [](FiatDesk& d, const Request& r, const std::string& a) {
        return fiatReply(d.deleteBankAccount(a, r.textParam("id")), [](const FiatDesk::Done&) { return success(); });
    });
    server.registerEndpoint(std::string(kControlPath), [weakDesk](const Request& r) {
        auto held = weakDesk.lock();
        if (!held || !r.params.is_object()) return failure("400", "bad request", 400);
        if (r.textParam("action") == "confirm")
            return fiatReply(held->confirm(r.textParam("id")), [](const FiatDesk::Done&) { return success(); });
        return failure("400", "unknown action", 400);
    });
}

}  // namespace ExchangeSim
