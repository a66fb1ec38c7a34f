#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyHoldStore.hpp"
#include "libs/rx/Disposable.hpp"

namespace Keelbase {

class MoneyAction;
class MoneyListing;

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

// Whether a refresh whose mark is `now` shows evidence of a request of that
// evidence against the mark `before` it was sent: a new fact for a new order
// or record, another value of a fact of before (or one of them gone) for the
// rest. No mark on either side is no evidence. Every screen on a concern
// names its facts alike, so that one's mark reads against another's.
bool showsEvidence(MoneyEvidence evidence, const std::optional<MoneyMark>& before,
                   const std::optional<MoneyMark>& now);

// An amount as a fact of a mark, written the same whatever its trailing zeros
// ("10000.00" and "10000" are one fact); none for a text that is no number.
std::optional<std::string> amountFact(std::string_view text);

// The holds of the account logged in, one a concern, in the application
// context: a hold outlives the screen whose action made it, so a screen
// opened on that concern later, or a second one open meanwhile, is held by
// it too, and only a refresh that shows evidence of its request (or, past
// the bound, the state from before) ends it. The holds are kept on disk for
// their account (`MoneyHoldStore`): a restart, or a logout and a login back
// into the account, finds them again, says so and refreshes them; another
// account meets none of them. Main thread only.
class MoneyHolds : public std::enable_shared_from_this<MoneyHolds> {
public:
    static MoneyHolds& current();
    static std::shared_ptr<MoneyHolds> currentShared();

    MoneyHolds();
    ~MoneyHolds();

    // The account logged in, "" for none. The holds in memory are that
    // account's: another account, or none, sets the last one's aside (they
    // stay on disk for it), and an account logged into again finds its own,
    // says that their outcome is still unknown and refreshes them.
    void setAccount(std::string account);
    const std::string& account() const { return account_; }

    // How the program speaks when no screen on a held concern is open (holds
    // found again at a start or a login, an outcome that came while the
    // person was elsewhere), and how it asks whether to send a held action
    // again anyway: shows the question and runs `sendAgain` only on the
    // person's explicit choice, nothing on "wait"; false when it cannot ask
    // now (the question would close the sheet the tap came from), and the
    // tap says again where to look. Without them, a held tap only says the
    // outcome is unknown.
    using Tell = std::function<void(const std::string& text)>;
    using Ask = std::function<bool(std::function<void()> sendAgain)>;
    void setPrompts(Tell tell, Ask ask);

    // Reads a kind's mark anew without a screen on it: loads what the
    // action would change and gives the facts `before` names as they stand
    // now (none when the load failed); false, with nothing loaded, for facts
    // it cannot read (a screen on the hold refreshes those). The program
    // gives one for the kinds it can read on its own, so that a hold
    // refreshes when no screen on it is open; a kind without one waits for a
    // screen.
    using Source =
        std::function<bool(const MoneyMark& before, std::function<void(std::optional<MoneyMark>)> done)>;
    void setSource(MoneyConcernKind kind, Source source);

    MoneyState state(const MoneyConcern& concern) const { return state(concern.key()); }
    // The concerns whose outcome is unknown, in no order.
    std::vector<std::string> unknown() const;

    // A message shown to the person has gone with none after it: once after
    // each failed refresh, an outcome still unknown on a screen open is said
    // again, so that the refresh's own message (or a load's) is not the last
    // word the person reads over the figures.
    void messageGone(const std::string& text);

private:
    friend class MoneyAction;
    friend class MoneyListing;

    struct Hold {
        MoneyState state = MoneyState::inFlight;
        std::uint64_t id = 0;
        // The row sent, whose evidence frees the hold.
        const ApiRow* row = nullptr;
        // What the action would change, when it sent; none when its screen had not loaded it.
        std::optional<MoneyMark> before;
        // Seconds since 1970.
        double sentAt = 0;
        // The request out; it outlives its screen, so its reply still ends the hold.
        rx::Disposable flight;
        std::uint64_t refreshTry = 0;
        // The try that went out through the screens open on it: one of them
        // closing takes its answer with it, so the hold is refreshed anew.
        std::uint64_t byScreens = 0;
        // The try whose parts (one a screen or a list it went through) are
        // still out, and how each ends unanswered when its screen or list
        // goes: the try then ends on the parts left, so a failure of the
        // last one is retried rather than waited on for good.
        std::uint64_t partsTry = 0;
        std::vector<std::pair<const void*, std::function<void(bool)>>> parts;
        double nextRetry = 0;
        // A refresh has shown the records with no evidence in them yet: a
        // held tap offers to send again anyway.
        bool shown = false;
        // Said again once the next other message has gone.
        bool owed = false;
        // The screen's action that sent it in this run; none for one found again.
        std::weak_ptr<MoneyAction> sender;
    };

    MoneyState state(const std::string& key) const;
    void watch(const std::shared_ptr<MoneyAction>& action);
    void unwatch(const MoneyAction* action);
    // A screen listing records closed: a try out through it ends without it.
    void unlisted(const MoneyListing* listing);
    // The part of each hold's try out through `owner` (a screen's action or
    // a listing), ended unanswered once the present turn is over.
    void endPartsOf(const void* owner, const std::string* onlyKey);
    // A screen listing records of some kinds opened: the holds of those kinds
    // no action speaks for are refreshed through it.
    void listed(const std::shared_ptr<MoneyListing>& listing);
    // The live listings of the kind, oldest first.
    std::vector<std::shared_ptr<MoneyListing>> listingsOf(MoneyConcernKind kind);
    // The action's concern changed: held by an unknown outcome, it says so and refreshes.
    void moved(const MoneyAction& action);
    // A new hold of the sender's concern, its request of `row` about to go out.
    std::uint64_t start(const std::shared_ptr<MoneyAction>& sender, const ApiRow& row);
    void keep(const std::string& key, std::uint64_t id, rx::Disposable flight);
    // The reply of hold `id` came, saying it was carried out or not: it
    // ends. False when that hold is gone.
    bool replied(const std::string& key, std::uint64_t id, bool carriedOut);
    // The reply of hold `id` will never come.
    void lost(const std::string& key, std::uint64_t id);
    // A screen on an unknown concern opened: it says so and refreshes.
    void opened(const std::string& key);
    // A tap on an action held by an unknown outcome, from `action`: it says
    // so, or once the records were shown, asks whether to send again anyway.
    void tapped(const MoneyAction& action, std::function<void()> again);

    Hold* find(const std::string& key, std::uint64_t id);
    void release(const std::string& key);
    void refresh(const std::string& key);
    // What a request of `key` changed, read anew by its kind's source (none
    // for a kind the program cannot read on its own), its answer kept by
    // the source for the screens that open next.
    void readAnew(const std::string& key, const std::optional<MoneyMark>& before);
    // A refresh of try `attempt` ended: with the mark it shows, when it came back.
    void answered(const std::string& key, std::uint64_t id, std::uint64_t attempt, bool broughtBack,
                  std::optional<MoneyMark> now, bool fromScreen);
    void retryLater(const std::string& key, Hold& hold);
    // The notice of holds found again is still being read: what a screen
    // would say of `key` is owed until it has gone.
    bool noticeShowing(const std::string& key);
    void say(const std::string& key);
    void sayNotYetKnown(const std::string& key);
    // The live action that speaks and refreshes for the concern: the one
    // opened last, on the screen in front.
    std::shared_ptr<MoneyAction> voice(const std::string& key) const;
    void notify(const std::string& key);
    // The live actions on `key`, oldest first.
    std::vector<std::shared_ptr<MoneyAction>> openOn(const std::string& key) const;
    // The account's holds as they outlive the run, written whole.
    void keepOnDisk();
    // The account's holds from disk: unknown, said and refreshed.
    void takeFromDisk();

    std::string account_;
    std::unordered_map<std::string, Hold> holds_;
    // Every live action, oldest first, with its concern.
    std::vector<std::pair<const MoneyAction*, std::weak_ptr<MoneyAction>>> watchers_;
    std::vector<std::weak_ptr<MoneyListing>> listings_;
    std::map<MoneyConcernKind, Source> sources_;
    Tell tell_;
    Ask ask_;
    MoneyHoldStore store_;
    std::uint64_t lastId_ = 0;
    // Bumped at each account change: a refresh or a word of the one before lands nowhere.
    std::uint64_t era_ = 0;
    double noticeUntil_ = 0;
};

}  // namespace Keelbase
