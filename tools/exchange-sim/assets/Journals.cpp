#include "exchange-sim/assets/Journals.hpp"

#include <algorithm>
#include <cstdlib>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

constexpr const char* kCancelledStatus = "2";

struct JournalScene {
    const char* key;
    const char* text;
    const char* chinese;
};

// The catalogue in the order the client shows it; the first is the default.
constexpr JournalScene kJournalScenes[] = {
    {"deposit", "Deposit", "充币"},
    {"withdraw", "Withdrawal", "提币"},
    {"otc_transfer", "OTC transfer", "OTC划转"},
    {"contract_transfer", "Futures transfer", "合约划转"},
    {"lever_transfer", "Margin transfer", "杠杆划转"},
    {"inner_withdraw", "Internal transfer", "内部转账"},
};

std::string journalSceneText(const std::string& key, const Request& request) {
    for (const auto& scene : kJournalScenes)
        if (key == scene.key) return request.inLanguage(scene.text, scene.chinese);
    return key;
}

// The text a row names its kind by in the state's place: a transfer with the
// OTC account is always done, and its record says which way it went.
std::string journalStatusText(const Journals::Entry& e, const Request& request) {
    if (e.scene == "otc_transfer")
        return e.direction == "1" ? request.inLanguage("Transferred into OTC", "转入法币账户")
                                  : request.inLanguage("Transferred out of OTC", "从法币账户转出");
    const std::string& status = e.status;
    if (status == "1") return request.inLanguage("Completed", "已完成");
    if (status == kCancelledStatus) return request.inLanguage("Cancelled", "已取消");
    return request.inLanguage("Pending", "处理中");
}

int journalNumber(const Request& request, const char* key, int fallback) {
    const std::string text = request.textParam(key);
    if (!text.empty()) {
        const int value = std::atoi(text.c_str());
        return value > 0 ? value : fallback;
    }
    const double number = request.numberParam(key, fallback);
    return number > 0 ? static_cast<int>(number) : fallback;
}

// One page of entries, as the journal lists carry them.
json::object journalPage(const std::vector<Journals::Entry>& entries, const Request& request) {
    const int page = journalNumber(request, "page", 1);
    const int size = journalNumber(request, "pageSize", 20);
    json::array list;
    const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
    for (std::size_t i = first; i < entries.size() && i < first + static_cast<std::size_t>(size); ++i) {
        const auto& e = entries[i];
        list.push_back(json::object{{"id", e.id},
                                    {"amount", e.amount},
                                    {"coinSymbol", e.coin},
                                    {"transactionScene", journalSceneText(e.scene, request)},
                                    {"status", e.status},
                                    {"status_text", journalStatusText(e, request)},
                                    {"fee", e.fee},
                                    {"addressTo", e.addressTo},
                                    {"createdAtTime", std::to_string(e.createdAt)}});
    }
    return json::object{{"financeList", std::move(list)}, {"count", entries.size()}};
}

}  // namespace

std::shared_ptr<Journals> Journals::install(Server& server, ApiEndpoints& api, Options options) {
    auto self = std::make_shared<Journals>();
    self->options_ = options;
    self->accountOf_ = [](const Request& request) { return request.header("exchange-token"); };
    std::weak_ptr<Journals> weak = self;
    api.add(
        server, "record/ex_transfer_scene_v4",
        [](const Request& request) {
            json::array scenes;
            for (const auto& scene : kJournalScenes)
                scenes.push_back(
                    json::object{{"key", scene.key}, {"key_text", request.inLanguage(scene.text, scene.chinese)}});
            return success(json::object{{"sceneList", std::move(scenes)}});
        },
        true);
    auto listOf = [weak](const char* fixedScene) {
        return [weak, fixedScene](const Request& request) {
            auto journals = weak.lock();
            if (!journals) return failure("500", "gone");
            const std::string scene = fixedScene ? fixedScene : request.textParam("transactionScene");
            auto entries = journals->entries(journals->accountOf_(request), scene);
            const std::string coin = request.textParam(fixedScene ? "symbol" : "coinSymbol");
            if (!coin.empty()) {
                std::erase_if(entries, [&](const Entry& e) { return e.coin != coin; });
            }
            return success(journalPage(entries, request));
        };
    };
    api.add(server, "record/ex_transfer_list_v4", listOf(nullptr), true);
    // Only a withdrawal of the asking account that still waits can be cancelled.
    api.add(
        server, "finance/cancel_withdraw",
        [weak](const Request& request) {
            auto journals = weak.lock();
            if (!journals) return failure("500", "gone");
            const std::string id = request.textParam("withdrawId");
            std::lock_guard lock(journals->mutex_);
            for (auto& e : journals->journalOf(journals->accountOf_(request))) {
                if (e.id != id || e.scene != "withdraw") continue;
                if (e.status != "0") break;
                e.status = kCancelledStatus;
                return success();
            }
            return failure(kCannotCancel, "This withdrawal cannot be cancelled");
        },
        true);
    return self;
}

void Journals::setAccountOf(AccountOf accountOf) {
    std::lock_guard lock(mutex_);
    accountOf_ = std::move(accountOf);
}

std::vector<Journals::Entry>& Journals::journalOf(const std::string& account) {
    auto [it, fresh] = journals_.try_emplace(account);
    if (fresh) {
        // Older history first, so that what happens later comes on top; the
        // seeded records are an hour apart and end an hour ago.
        const char* coins[] = {"USDT", "BTC", "ETH"};
        const int seeded = options_.seededWithdrawals + options_.seededDeposits;
        long long at = clockMillis() - static_cast<long long>(seeded + 1) * kSeededGap;
        const auto next = [&] { return at += kSeededGap; };
        for (int i = 0; i < options_.seededWithdrawals; ++i) {
            // The newest withdrawal still waits, so that it can be cancelled.
            const bool waiting = i + 1 == options_.seededWithdrawals;
            it->second.insert(it->second.begin(),
                              Entry{std::to_string(nextId_++), "withdraw", coins[i % 3], std::to_string(10 + i),
                                    waiting ? "0" : "1", "0xseeded" + std::to_string(i), "1", next(), ""});
        }
        for (int i = 0; i < options_.seededDeposits; ++i) {
            it->second.insert(it->second.begin(), Entry{std::to_string(nextId_++), "deposit", coins[i % 3],
                                                        std::to_string(100 + i), "1", "", "0", next(), ""});
        }
    }
    return it->second;
}

void Journals::record(const std::string& account, Entry entry) {
    std::lock_guard lock(mutex_);
    auto& journal = journalOf(account);
    if (entry.id.empty()) entry.id = std::to_string(nextId_++);
    if (entry.createdAt == 0) entry.createdAt = clockMillis();
    journal.insert(journal.begin(), std::move(entry));
}

std::vector<Journals::Entry> Journals::entries(const std::string& account, const std::string& scene) {
    std::lock_guard lock(mutex_);
    std::vector<Entry> out;
    for (const auto& e : journalOf(account))
        if (scene.empty() || e.scene == scene) out.push_back(e);
    return out;
}

}  // namespace ExchangeSim
