#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ExchangeSim {

class ApiEndpoints;
class Server;
struct Request;

// The fund journals of every account: deposits, withdrawals and transfers,
// newest first, answered page by page ("page" from 1, "pageSize" 20 unless
// asked otherwise). Each account starts with a seeded history; transfers
// and other money moves add their entries as they happen.
class Journals : public std::enable_shared_from_this<Journals> {
public:
    // The refusal of a cancel for a withdrawal that is not waiting.
    static constexpr const char* kCannotCancel = "10060";

    // Which account a request acts for; the request's token by default.
    using AccountOf = std::function<std::string(const Request&)>;

    struct Entry {
        std::string id;
        std::string scene;  // the scene key, "deposit", "withdraw", "otc_transfer", ...
        std::string coin;
        std::string amount;
        std::string status = "1";
        std::string addressTo;
        std::string fee;
        long long createdAt = 0;  // Unix milliseconds
        // Transfers with the contract or a margin account: "1" into it, "2" out of it.
        std::string direction;
        // The margin pair of a margin transfer ("btcusdt").
        std::string pair;
    };

    // Seeded entries per account for the scenes "deposit" and "withdraw";
    // 45 deposits make three pages of 20, 20 and 5.
    struct Options {
        int seededDeposits = 45;
        int seededWithdrawals = 7;
    };

    // Registers "record/ex_transfer_scene_v4", "record/ex_transfer_list_v4"
    // and "finance/cancel_withdraw"
    // behind the login check. The newest seeded withdrawal waits ("0").
    static std::shared_ptr<Journals> install(Server& server, ApiEndpoints& api, Options options);

    void setAccountOf(AccountOf accountOf);
    // Adds an entry, newest first, to the account's journal.
    void record(const std::string& account, Entry entry);
    // The account's entries of a scene, newest first.
    std::vector<Entry> entries(const std::string& account, const std::string& scene);

private:
    std::vector<Entry>& journalOf(const std::string& account);

    Options options_;
    AccountOf accountOf_;
    std::mutex mutex_;
    std::map<std::string, std::vector<Entry>> journals_;
    // Between two seeded records.
    static constexpr long long kSeededGap = 3'600'000;
    long long nextId_ = 1;
};

}  // namespace ExchangeSim
