#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/net/MoneyHolds.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "libs/rx/Single.hpp"

namespace Keelbase {

// Per run: the money requests that tried to go out past the money-action
// component. The request core asks it before every request the API table
// marks as a money action and sends nothing it refuses: it admits only the
// request of the row a sending action's ticket names, once, while that action
// is sending it; never "any while one is out", nor another row's request sent
// from inside that send. Main thread only.
class MoneyGate {
public:
    static MoneyGate& current();
    static std::shared_ptr<MoneyGate> currentShared();

    // Whether a money request would go now.
    bool open() const;
    // Whether a money request to `urlPath` may go now; it uses up the
    // admission of the ticket that names its row, and a refusal is recorded
    // under `label` (its case and address).
    bool admits(std::string_view urlPath, std::string_view label);
    // The refused requests, by case and address, oldest first.
    const std::vector<std::string>& strays() const { return strays_; }
    // A fault of the program's own, kept with the strays so that every journey
    // fails on it: an action that sent a row of another concern than its own.
    void refuse(std::string why);

    // Opens the gate while it lives, for code that sends a money request as
    // a test of its own wire form rather than as an action a person takes.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<MoneyGate> gate_;
    };

private:
    friend class MoneyAction;
    // Admits one request of its row while it lives: the one its action sends.
    class Ticket {
    public:
        Ticket(MoneyGate& gate, const ApiRow& row);
        ~Ticket();
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

    private:
        MoneyGate& gate_;
        std::size_t at_;
    };

    struct Admission {
        const ApiRow* row;
        bool used = false;
    };

    int scopes_ = 0;
    // The tickets live now, innermost last; each admits once.
    std::vector<Admission> tickets_;
    std::vector<std::string> strays_;
};

// The one way a screen takes a money action (an order placed or cancelled,
// money moved, a loan, an advert or a payment state changed). It holds the
// action while its request is out, so a second tap sends nothing. A reply,
// whatever it says, frees it. A request whose reply never came may have gone
// through, now or later (an exchange under load carries a request out past
// the program's timeout): the action says so in the screen's words,
// refreshes what it concerns, and stays held until a refresh shows evidence
// of the request itself, as its row declares it: the state the action would
// change (its mark, read from the screen's state when it sent and after each
// refresh) other than it was, or a new record. A refresh that shows the
// state from before is no evidence while the exchange may still carry the
// request out (`kBound` from the send): the action stays held, the screen is
// told the outcome is not known yet and where to look, and it is refreshed
// again; past the bound that state counts as the request not carried out. A
// refresh that fails, or answers without the records it asked for, is no
// answer: it is tried again, later each time, and the screen is told again
// that the outcome is still unknown. Once a refresh has shown the records,
// a tap on the held action offers to send it again anyway, which goes only
// on that explicit choice. The hold is the account's, kept by `MoneyHolds`
// for what the action concerns, not the screen's: a screen that opens on
// that concern while it is held opens held, says so and refreshes.
// Main thread only.
class MoneyAction : public std::enable_shared_from_this<MoneyAction> {
public:
    using State = MoneyState;
    using Mark = MoneyMark;

    // Tells the action whether the refresh brought back the state it asked
    // for (true) or failed (false). Calls after the first change nothing.
    using Answered = std::function<void(bool broughtBack)>;
    // Starts a refresh of the balances, orders or records the action concerns.
    using Refresh = std::function<void(Answered answered)>;
    // Reads what the action would change from the screen's state as it
    // stands (the balance of the coin in the account it moves from; the ids
    // of the pair's open and recent orders; the record's state); none while
    // that state has not loaded. `like` is the mark taken when the action
    // sent, when there is one: a screen opened later reads the same facts
    // (the coin that was sent, not the one it shows).
    using ReadMark = std::function<std::optional<Mark>(const Mark* like)>;
    // Shows a text to the person: a toast, an alert, a line on the form.
    using Say = std::function<void(const std::string& text)>;

    // For a refresh made of `parts` loads: the call each load makes when it
    // ends. `answered` hears true once all of them came back, false once all
    // have ended and one failed (so that what is said then comes after what
    // every load said).
    static Answered allOf(int parts, Answered answered);

    // Seconds before the first new try of a failed refresh; each further one
    // waits twice as long, up to the longest.
    static constexpr double kFirstRetry = 1;
    static constexpr double kLongestRetry = 30;
    // Seconds from the send during which the exchange may still carry a lost
    // request out: the program gives up after 60, and exchanges under load
    // were seen to act 61, 90 and 120 seconds after a request came. Past
    // five minutes (2.5 times the latest seen) the state from before counts
    // as the request not carried out; an action whose screen had no mark
    // when it sent knows no state from before, and waits for evidence or the
    // person's choice.
    static constexpr double kBound = 300;

    // `unknownText` empty: the kit's "common_tip_outcomeUnknown".
    static std::shared_ptr<MoneyAction> create(MoneyConcern concern, Refresh refresh, ReadMark mark, Say say,
                                               std::string unknownText = {});
    ~MoneyAction();
    MoneyAction(const MoneyAction&) = delete;
    MoneyAction& operator=(const MoneyAction&) = delete;

    const MoneyConcern& concern() const { return concern_; }
    // The screen moved to another record (a pair chosen, an entry shown): the
    // action is held by that one's hold from now on, and says so if its
    // outcome is unknown. A request still out keeps the hold it made.
    void setConcern(MoneyConcern concern);
    State state() const { return holds_->state(concern_.key()); }
    // A tap is refused now.
    bool busy() const { return state() != State::ready; }
    // Its request is on its way: the one time its button takes no tap. While
    // the outcome is unknown the button takes the tap, to say so.
    bool sending() const { return state() == State::inFlight; }
    bool outcomeUnknown() const { return state() == State::unknown; }
    std::string unknownText() const;
    // What the action would change, as the screen shows it now.
    std::optional<Mark> mark(const Mark* like = nullptr) const { return mark_ ? mark_(like) : std::nullopt; }

    // The screen that holds the action came into view (a tab chosen again,
    // a screen uncovered): it speaks for the concern from now on and, held
    // by an unknown outcome, says so there and refreshes, as a screen
    // opened on it does.
    void shown();

    // Told the new state after every change, for the screen's button.
    std::function<void(State)> onChange;
    // A hold no live screen sent (found again at a start or a login, or sent
    // from a screen since closed) ended on evidence that the exchange carried
    // it out: the screen shows its effect as its own reply would have (moves
    // on to the record made, shows the state after). `before` is the mark
    // taken when it sent, `now` the one that showed the evidence.
    std::function<void(const std::optional<Mark>& before, const std::optional<Mark>& now)> onCarriedOut;

    // For a tap that would take the action: true while it is held, having
    // said again that its outcome is unknown when it is. Once a refresh has
    // shown the records, the tap offers to send again anyway instead; on
    // that choice the hold ends and `again` (the tap's own way on, when
    // given) runs.
    bool refuseWhileHeld(std::function<void()> again = {});

    // Sends `request`, a request of `row`, once: false, with nothing sent,
    // while the action is held (held by an unknown outcome, it says so
    // again, or offers to send it anyway), or when the row is of another
    // concern than the action's (a fault of the caller's, kept with the
    // gate's strays). A reply runs `succeeded` or `refused` while this action
    // lives; a lost one neither. The request is the only money request the
    // gate lets through, and only while it is being sent.
    template <typename T>
    bool run(const ApiRow& row, rx::Single<T> request, std::function<void(const T&)> succeeded,
             std::function<void(const rx::Error&)> refused) {
        if (!concerns(row)) return false;
        std::weak_ptr<MoneyAction> weak = weak_from_this();
        const std::uint64_t id = begin(row, [weak, at = &row, request, succeeded, refused] {
            if (auto self = weak.lock()) (void)self->run<T>(*at, request, succeeded, refused);
        });
        if (id == 0) return false;
        std::weak_ptr<MoneyHolds> holds = holds_;
        rx::Disposable flight;
        {
            MoneyGate::Ticket ticket(*gate_, row);
            flight = request.subscribe(
                [weak, holds, key = concern_.key(), id, succeeded = std::move(succeeded)](const T& value) {
                    auto all = holds.lock();
                    if (!all || !all->replied(key, id, true)) return;
                    if (auto self = weak.lock(); self && succeeded) succeeded(value);
                },
                [weak, holds, key = concern_.key(), id, refused = std::move(refused)](const rx::Error& error) {
                    auto all = holds.lock();
                    if (!all) return;
                    if (Keelbase::outcomeUnknown(error)) return all->lost(key, id);
                    if (!all->replied(key, id, false)) return;
                    if (auto self = weak.lock(); self && refused) refused(error);
                });
        }
        holds_->keep(concern_.key(), id, std::move(flight));
        return true;
    }

    // Lets the second step of the action's request, a request of its own
    // row, through the gate while the action's request is still out: for a
    // request made once the first step has answered. It keeps nothing of the
    // screen alive.
    class Follower {
    public:
        template <typename T>
        rx::Single<T> operator()(rx::Single<T> request) const {
            return rx::Single<T>::create([*this, request](const rx::SingleObserver<T>& o) {
                auto all = holds_.lock();
                auto door = gate_.lock();
                std::optional<MoneyGate::Ticket> ticket;
                if (all && door && row_ && all->state(key_) == State::inFlight) ticket.emplace(*door, *row_);
                return request.subscribe([o](const T& value) { o.onSuccess(value); },
                                         [o](const rx::Error& error) { o.onFailure(error); });
            });
        }

    private:
        friend class MoneyAction;
        std::weak_ptr<MoneyHolds> holds_;
        std::weak_ptr<MoneyGate> gate_;
        std::string key_;
        const ApiRow* row_ = nullptr;
    };
    // For a second step of `row` (of the action's concern; another's lets nothing through).
    Follower follower(const ApiRow& row) const {
        Follower f;
        f.holds_ = holds_;
        f.gate_ = gate_;
        f.key_ = concern_.key();
        if (row.concern == concern_.kind()) f.row_ = &row;
        return f;
    }

private:
    struct Made {};

public:
    MoneyAction(Made, MoneyConcern concern, Refresh refresh, ReadMark mark, Say say, std::string unknownText);

private:
    friend class MoneyHolds;
    // Whether `row` is of the action's concern; a fault kept with the strays when not.
    bool concerns(const ApiRow& row) const;
    // A new hold of the concern for a request of `row`, its id; 0 when held
    // (said so when unknown, or offered to send again by `again`).
    std::uint64_t begin(const ApiRow& row, std::function<void()> again);
    void sayUnknown() const;
    void say(const std::string& text) const;

    MoneyConcern concern_;
    Refresh refresh_;
    ReadMark mark_;
    Say say_;
    std::string unknownText_;
    std::shared_ptr<MoneyHolds> holds_;
    std::shared_ptr<MoneyGate> gate_;
};

// What a screen lists of some kinds' records (a pair's open orders, the
// contract's positions, the person's adverts). A hold of one of those
// records that no action of its own screen speaks for (found again at a
// start or a login; its record gone from every list once the exchange
// carried it out, so no screen opens on it) is refreshed and read through
// the list: the record absent from, or in another state in, a list the
// exchange returned after the hold began is its evidence; the record still
// listed as before keeps it held. It says nothing of its own: the notice of
// holds found again, and the word of the outcome, are the holds'. Made when
// the screen opens; gone with it. Main thread only.
class MoneyListing {
public:
    // Reads the facts `like` names (the mark taken when the held action sent)
    // from the list as it stands now; none while the list has not loaded, or
    // while it shows another scope (pair, contract) than the one they name.
    using ReadMark = std::function<std::optional<MoneyMark>(const MoneyConcern& held, const MoneyMark& like)>;

    static std::shared_ptr<MoneyListing> create(std::vector<MoneyConcernKind> kinds, MoneyAction::Refresh refresh,
                                                ReadMark mark);
    ~MoneyListing();
    MoneyListing(const MoneyListing&) = delete;
    MoneyListing& operator=(const MoneyListing&) = delete;
    bool lists(MoneyConcernKind kind) const;

private:
    struct Made {};

public:
    MoneyListing(Made, std::vector<MoneyConcernKind> kinds, MoneyAction::Refresh refresh, ReadMark mark);

private:
    friend class MoneyHolds;
    std::vector<MoneyConcernKind> kinds_;
    MoneyAction::Refresh refresh_;
    ReadMark mark_;
    std::weak_ptr<MoneyHolds> holds_;
};

}  // namespace Keelbase
