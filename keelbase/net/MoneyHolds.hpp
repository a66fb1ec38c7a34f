#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "libs/rx/Disposable.hpp"

namespace Keelbase {

class MoneyAction;

// Where a money action stands: free to go, its request out, or its reply
// lost so that what it did is not known yet.
enum class MoneyState { ready, inFlight, unknown };

// What a money action concerns (the account's balances, a pair's orders, one
// order, a loan, a bot), named the same by every screen on it, so that they
// all find one hold. Its kind is the one the API table declares for the rows
// the action sends; no screen names a concern of its own.
class MoneyConcern {
public:
    // What `row`'s kind concerns, or one record of it: (createOrder, "btcusdt"),
    // (orderCancel, "1234").
    static MoneyConcern of(const ApiRow& row, std::string_view record = {});
    // The concern a key names (as kept on disk); none for a kind no row has.
    static std::optional<MoneyConcern> ofKey(std::string_view key);

    MoneyConcernKind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    bool operator==(const MoneyConcern&) const = default;

private:
    MoneyConcern(MoneyConcernKind kind, std::string key) : kind_(kind), key_(std::move(key)) {}
    MoneyConcernKind kind_ = MoneyConcernKind::none;
    std::string key_;
};

// The holds of the account logged in, one a concern, in the application
// context: a hold outlives the screen whose action made it, so a screen
// opened on that concern later, or a second one open meanwhile, is held by
// it too, and only a refresh that brings the concern's state back ends it.
// Main thread only.
class MoneyHolds : public std::enable_shared_from_this<MoneyHolds> {
public:
    static MoneyHolds& current();
    static std::shared_ptr<MoneyHolds> currentShared();

    // The account logged in, "" for none. Another account, or none, ends
    // every hold of the one before: its outcomes are its own.
    void setAccount(std::string account);
    const std::string& account() const { return account_; }

    MoneyState state(const MoneyConcern& concern) const { return state(concern.key()); }
    // The concerns whose outcome is unknown, in no order.
    std::vector<std::string> unknown() const;

    // A message shown to the person has gone with none after it: once after
    // each failed refresh, an outcome still unknown on a screen open is said
    // again, so that the refresh's own message (or a load's) is not the last
    // word the person reads over the figures.
    void messageGone(const std::string& text);

    ~MoneyHolds();

private:
    friend class MoneyAction;

    struct Hold {
        MoneyState state = MoneyState::inFlight;
        std::uint64_t id = 0;
        // The request out; it outlives its screen, so its reply still ends the hold.
        rx::Disposable flight;
        std::uint64_t refreshTry = 0;
        double nextRetry = 0;
        // Said again once the next other message has gone.
        bool owed = false;
    };

    MoneyState state(const std::string& key) const;
    void watch(const std::shared_ptr<MoneyAction>& action);
    void unwatch(const MoneyAction* action);
    // The action's concern changed: held by an unknown outcome, it says so and refreshes.
    void moved(const MoneyAction& action);
    // A new hold of the sender's concern, its request about to go out.
    std::uint64_t start(const std::shared_ptr<MoneyAction>& sender);
    void keep(const std::string& key, std::uint64_t id, rx::Disposable flight);
    // The reply of hold `id` came: it ends. False when that hold is gone.
    bool replied(const std::string& key, std::uint64_t id);
    // The reply of hold `id` will never come.
    void lost(const std::string& key, std::uint64_t id);
    // A screen on an unknown concern opened: it says so and refreshes.
    void opened(const std::string& key);

    Hold* find(const std::string& key, std::uint64_t id);
    void release(const std::string& key);
    void refresh(const std::string& key);
    void answered(const std::string& key, std::uint64_t id, std::uint64_t attempt, bool broughtBack);
    void say(const std::string& key);
    // The live action that speaks and refreshes for the concern: the one
    // opened last, on the screen in front.
    std::shared_ptr<MoneyAction> voice(const std::string& key) const;
    void notify(const std::string& key);

    std::string account_;
    std::unordered_map<std::string, Hold> holds_;
    // Every live action, oldest first, with its concern.
    std::vector<std::pair<const MoneyAction*, std::weak_ptr<MoneyAction>>> watchers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Keelbase
