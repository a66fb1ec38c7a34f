#include "keelbase/net/MoneyHolds.hpp"

#include <algorithm>
#include <cassert>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"

namespace Keelbase {

namespace {

// Holds found again at a start or a login are said once the program is up
// (the launch screen has gone), not over it.
constexpr double kFoundAgainDelay = 2;
// Seconds the notice of holds found again has the screen to itself.
constexpr double kNoticeRead = 3;

const ApiRow* rowOf(const KeptMoneyHold& kept) {
    for (const auto* row : ApiTable::rowsOf(kept.set, kept.name))
        if (row->moneyAction && ApiTable::normalisedPath(row->path) == ApiTable::normalisedPath(kept.path)) return row;
    return nullptr;
}

}  // namespace

MoneyConcern MoneyConcern::of(const ApiRow& row, std::string_view record) {
    std::string key(moneyConcernName(row.concern));
    if (!record.empty()) key.append("/").append(record);
    return MoneyConcern(row.concern, std::move(key));
}

std::optional<MoneyConcern> MoneyConcern::ofKey(std::string_view key) {
    const auto kind = moneyConcernOf(key.substr(0, key.find('/')));
    if (kind == MoneyConcernKind::none) return std::nullopt;
    return MoneyConcern(kind, std::string(key));
}

bool showsEvidence(MoneyEvidence evidence, const std::optional<MoneyMark>& before,
                   const std::optional<MoneyMark>& now) {
    if (evidence == MoneyEvidence::preparesOnly) return true;
    if (!before || !now) return false;
    if (isNewRecordEvidence(evidence))
        return std::any_of(now->begin(), now->end(), [&](const auto& fact) { return !before->contains(fact.first); });
    // A fact of before that moved or went; one that came meanwhile tells nothing of this request.
    return std::any_of(before->begin(), before->end(), [&](const auto& fact) {
        const auto found = now->find(fact.first);
        return found == now->end() || found->second != fact.second;
    });
}

std::optional<std::string> amountFact(std::string_view text) {
    const auto value = Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::nullopt;
    std::string out = value->toString();
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

MoneyHolds& MoneyHolds::current() {
    return platform::AppContext::current().get<MoneyHolds>();
}

std::shared_ptr<MoneyHolds> MoneyHolds::currentShared() {
    return platform::AppContext::current().getShared<MoneyHolds>();
}

MoneyHolds::MoneyHolds() = default;

MoneyHolds::~MoneyHolds() {
    // The run ends: what is still out goes unanswered, as when its screen
    // went; the disk keeps it for the next run.
    for (auto& [key, hold] : holds_) hold.flight.dispose();
}

void MoneyHolds::setAccount(std::string account) {
    if (account == account_) return;
    account_ = std::move(account);
    ++era_;
    // The account before keeps its holds on disk; what it had out goes unanswered here.
    auto ended = std::move(holds_);
    holds_.clear();
    for (auto& [key, hold] : ended) {
        hold.flight.dispose();
        notify(key);
    }
    takeFromDisk();
}

void MoneyHolds::setPrompts(Tell tell, Ask ask) {
    tell_ = std::move(tell);
    ask_ = std::move(ask);
}

void MoneyHolds::setSource(MoneyConcernKind kind, Source source) {
    sources_[kind] = std::move(source);
}

std::vector<std::string> MoneyHolds::unknown() const {
    std::vector<std::string> keys;
    for (const auto& [key, hold] : holds_)
        if (hold.state == MoneyState::unknown) keys.push_back(key);
    return keys;
}

void MoneyHolds::messageGone(const std::string& text) {
    for (auto& [key, hold] : holds_) {
        if (hold.state != MoneyState::unknown || !hold.owed) continue;
        auto action = voice(key);
        if (!action) continue;
        const std::string again = hold.shown ? localized("common_tip_outcomeNotYetKnown") : action->unknownText();
        if (again == text) continue;
        hold.owed = false;
        action->say(again);
        return;
    }
}

MoneyState MoneyHolds::state(const std::string& key) const {
    const auto found = holds_.find(key);
    return found == holds_.end() ? MoneyState::ready : found->second.state;
}

void MoneyHolds::watch(const std::shared_ptr<MoneyAction>& action) {
    watchers_.emplace_back(action.get(), action);
    moved(*action);
}

void MoneyHolds::moved(const MoneyAction& action) {
    // The screen that moved is the one in front: it speaks for its concern now.
    const auto at = std::find_if(watchers_.begin(), watchers_.end(),
                                 [&](const auto& watcher) { return watcher.first == &action; });
    if (at != watchers_.end()) std::rotate(at, at + 1, watchers_.end());
    const std::string& key = action.concern().key();
    if (state(key) != MoneyState::unknown) return;
    // Once the screen that made it is built: a refresh may call back at once.
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak, key] {
        if (auto self = weak.lock()) self->opened(key);
    });
}

void MoneyHolds::unwatch(const MoneyAction* action) {
    std::erase_if(watchers_, [&](const auto& watcher) { return watcher.first == action; });
    const std::string& key = action->concern().key();
    const auto found = holds_.find(key);
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    const Hold& hold = found->second;
    // Its refresh answers nowhere now, and no retry follows a try never
    // answered: the hold is read again without it, or it would wait for a
    // screen the person may never open again.
    if (hold.byScreens == 0 || hold.refreshTry != hold.byScreens) return;
    // Another screen on it is still open: the try ends on what that one
    // brings back, and a failure there is retried.
    if (voice(key)) return endPartsOf(action, &key);
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak, key, id = hold.id, attempt = hold.refreshTry, era = era_] {
        auto self = weak.lock();
        if (!self || self->era_ != era) return;
        const Hold* again = self->find(key, id);
        // A screen opened on it meanwhile refreshes it as it opens.
        if (again && again->state == MoneyState::unknown && again->refreshTry == attempt && !self->voice(key))
            self->refresh(key);
    });
}

void MoneyHolds::unlisted(const MoneyListing* listing) {
    std::erase_if(listings_, [](const auto& weak) { return weak.expired(); });
    endPartsOf(listing, nullptr);
}

void MoneyHolds::endPartsOf(const void* owner, const std::string* onlyKey) {
    std::vector<std::function<void(bool)>> ended;
    for (auto& [key, hold] : holds_) {
        if ((onlyKey && key != *onlyKey) || hold.state != MoneyState::unknown || hold.partsTry != hold.refreshTry)
            continue;
        const auto at = std::find_if(hold.parts.begin(), hold.parts.end(),
                                     [&](const auto& part) { return part.first == owner; });
        if (at == hold.parts.end()) continue;
        ended.push_back(std::move(at->second));
        hold.parts.erase(at);
    }
    if (ended.empty()) return;
    // Not from inside the screen's or the list's own teardown.
    platform::DispatchQueue::main().async([ended = std::move(ended)] {
        for (const auto& part : ended) part(false);
    });
}

void MoneyHolds::listed(const std::shared_ptr<MoneyListing>& listing) {
    std::erase_if(listings_, [](const auto& weak) { return weak.expired(); });
    listings_.push_back(listing);
    // Once the screen that lists them is built: a refresh may call back at once.
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    std::weak_ptr<MoneyListing> by = listing;
    platform::DispatchQueue::main().async([weak, by, era = era_] {
        auto self = weak.lock();
        auto list = by.lock();
        if (!self || !list || self->era_ != era) return;
        std::vector<std::string> keys;
        for (const auto& [key, hold] : self->holds_) {
            const auto concern = MoneyConcern::ofKey(key);
            if (hold.state != MoneyState::unknown || !concern || !list->lists(concern->kind()) || self->voice(key))
                continue;
            keys.push_back(key);
        }
        for (const auto& key : keys) self->refresh(key);
    });
}

std::vector<std::shared_ptr<MoneyListing>> MoneyHolds::listingsOf(MoneyConcernKind kind) {
    std::vector<std::shared_ptr<MoneyListing>> found;
    for (const auto& weak : listings_)
        if (auto listing = weak.lock(); listing && listing->lists(kind)) found.push_back(std::move(listing));
    return found;
}

std::uint64_t MoneyHolds::start(const std::shared_ptr<MoneyAction>& sender, const ApiRow& row) {
    const std::string& key = sender->concern().key();
    assert(!holds_.contains(key));
    Hold& hold = holds_[key];
    hold.id = ++lastId_;
    hold.row = &row;
    hold.before = sender->mark();
    hold.sender = sender;
    hold.sentAt = platform::RunLoop::wallTime();
    hold.nextRetry = MoneyAction::kFirstRetry;
    // On disk before it goes: a run that ends meanwhile leaves it held for the next.
    keepOnDisk();
    notify(key);
    return hold.id;
}

void MoneyHolds::keep(const std::string& key, std::uint64_t id, rx::Disposable flight) {
    if (Hold* hold = find(key, id)) hold->flight = std::move(flight);
}

MoneyHolds::Hold* MoneyHolds::find(const std::string& key, std::uint64_t id) {
    const auto found = holds_.find(key);
    return found == holds_.end() || found->second.id != id ? nullptr : &found->second;
}

bool MoneyHolds::replied(const std::string& key, std::uint64_t id, bool carriedOut) {
    const Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::inFlight) return false;
    // The person left the screen meanwhile: what became of it is still told,
    // and what it changed read anew, so that the next screen on it shows
    // the state after, not the one before.
    if (carriedOut && !voice(key)) {
        if (tell_) tell_(localized("common_tip_outcomeCarriedOut"));
        readAnew(key, hold->before);
    }
    release(key);
    return true;
}

void MoneyHolds::readAnew(const std::string& key, const std::optional<MoneyMark>& before) {
    const auto concern = MoneyConcern::ofKey(key);
    const auto source = concern ? sources_.find(concern->kind()) : sources_.end();
    if (source == sources_.end() || !before) return;
    (void)source->second(*before, [](std::optional<MoneyMark>) {});
}

void MoneyHolds::lost(const std::string& key, std::uint64_t id) {
    Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::inFlight) return;
    hold->state = MoneyState::unknown;
    notify(key);
    if (!voice(key) && tell_) tell_(localized("common_tip_outcomeUnknown"));
    say(key);
    refresh(key);
}

void MoneyHolds::opened(const std::string& key) {
    const auto found = holds_.find(key);
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    // The screen's first loads may say something of their own over it.
    found->second.owed = true;
    say(key);
    refresh(key);
}

void MoneyHolds::tapped(const MoneyAction& action, std::function<void()> again) {
    const auto found = holds_.find(action.concern().key());
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    if (!found->second.shown || !ask_) return action.sayUnknown();
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    const bool asked = ask_([weak, key = found->first, id = found->second.id, again = std::move(again)] {
        auto self = weak.lock();
        if (!self || !self->find(key, id)) return;
        // The person's own choice, having seen the records: the hold ends.
        platform::log(platform::LogLevel::Info, "sent again by the person's choice: " + key);
        self->release(key);
        if (again) again();
    });
    if (!asked) action.say(localized("common_tip_outcomeNotYetKnown"));
}

void MoneyHolds::release(const std::string& key) {
    holds_.erase(key);
    keepOnDisk();
    notify(key);
}

void MoneyHolds::refresh(const std::string& key) {
    const auto found = holds_.find(key);
    if (found == holds_.end() || found->second.state != MoneyState::unknown) return;
    // Every screen open on the concern refreshes what it shows; the first
    // that brings evidence back ends the hold, and it fails only once all did.
    std::vector<std::shared_ptr<MoneyAction>> open;
    for (const auto& [raw, weak] : watchers_)
        if (auto action = weak.lock(); action && action->concern().key() == key) open.push_back(std::move(action));
    const std::uint64_t id = found->second.id;
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    if (open.empty()) {
        const auto kind = MoneyConcern::ofKey(key);
        // No screen is open on it: a screen listing records of its kind reads
        // it (its record may be listed nowhere else any more), else the
        // program's own source, or the next screen to open refreshes.
        if (auto lists = kind && found->second.before ? listingsOf(kind->kind())
                                                      : std::vector<std::shared_ptr<MoneyListing>>{};
            !lists.empty()) {
            const std::uint64_t attempt = ++found->second.refreshTry;
            auto left = std::make_shared<std::size_t>(lists.size());
            std::vector<std::pair<const void*, std::function<void(bool)>>> parts;
            for (const auto& listing : lists) {
                auto once = std::make_shared<bool>(false);
                std::weak_ptr<MoneyListing> by = listing;
                auto part = [weak, by, key, held = *kind, id, attempt, left, once](bool broughtBack) {
                    if (*once) return;
                    *once = true;
                    auto self = weak.lock();
                    if (!self) return;
                    if (broughtBack) {
                        auto list = by.lock();
                        const Hold* hold = self->find(key, id);
                        auto now = list && hold && hold->before ? list->mark_(held, *hold->before)
                                                                : std::optional<MoneyMark>{};
                        if (now) return self->answered(key, id, attempt, true, std::move(now), true);
                    }
                    // A list that failed, or shows another scope than the record's, tells nothing of it.
                    if (--*left == 0) self->answered(key, id, attempt, false, std::nullopt, true);
                };
                parts.emplace_back(listing.get(), std::move(part));
            }
            found->second.partsTry = attempt;
            found->second.parts = parts;
            for (std::size_t at = 0; at < lists.size(); ++at) lists[at]->refresh_(parts[at].second);
            return;
        }
        const auto source = kind ? sources_.find(kind->kind()) : sources_.end();
        if (source == sources_.end() || !found->second.before) return;
        const std::uint64_t tried = found->second.refreshTry;
        const std::uint64_t attempt = found->second.refreshTry = tried + 1;
        const MoneyMark before = *found->second.before;
        const bool reads = source->second(before, [weak, key, id, attempt, era = era_](std::optional<MoneyMark> now) {
            auto self = weak.lock();
            if (!self || self->era_ != era) return;
            const bool cameBack = now.has_value();
            self->answered(key, id, attempt, cameBack, std::move(now), false);
        });
        // Facts it cannot read: the next screen to open refreshes them.
        if (Hold* hold = find(key, id); !reads && hold && hold->refreshTry == attempt) hold->refreshTry = tried;
        return;
    }
    const std::uint64_t attempt = found->second.byScreens = ++found->second.refreshTry;
    auto left = std::make_shared<std::size_t>(open.size());
    std::vector<std::pair<const void*, std::function<void(bool)>>> parts;
    for (const auto& action : open) {
        auto once = std::make_shared<bool>(false);
        std::weak_ptr<MoneyAction> by = action;
        parts.emplace_back(action.get(), [weak, by, key, id, attempt, left, once](bool broughtBack) {
            if (*once) return;
            *once = true;
            auto self = weak.lock();
            if (!self) return;
            if (broughtBack) {
                auto screen = by.lock();
                const Hold* hold = self->find(key, id);
                const MoneyMark* like = hold && hold->before ? &*hold->before : nullptr;
                return self->answered(key, id, attempt, true, screen ? screen->mark(like) : std::nullopt, true);
            }
            if (--*left == 0) self->answered(key, id, attempt, false, std::nullopt, true);
        });
    }
    // Kept before any refresh starts: one may answer at once.
    found->second.partsTry = attempt;
    found->second.parts = parts;
    for (std::size_t at = 0; at < open.size(); ++at) open[at]->refresh_(parts[at].second);
}

void MoneyHolds::answered(const std::string& key, std::uint64_t id, std::uint64_t attempt, bool broughtBack,
                          std::optional<MoneyMark> now, bool fromScreen) {
    Hold* hold = find(key, id);
    if (!hold || hold->state != MoneyState::unknown || hold->refreshTry != attempt) return;
    // Later answers of this try change nothing.
    ++hold->refreshTry;
    if (!broughtBack) {
        // The refresh's own message said it failed; the person is told again
        // what that leaves them with, now and once that message has gone.
        hold->owed = true;
        say(key);
        return retryLater(key, *hold);
    }
    const MoneyEvidence evidence = hold->row ? hold->row->evidence : MoneyEvidence::none;
    const bool shown = showsEvidence(evidence, hold->before, now);
    // Without a mark from when it sent, no state is known to be the one from
    // before: only the person's choice, after the records, sends again.
    const bool pastBound =
        hold->before && platform::RunLoop::wallTime() - hold->sentAt >= MoneyAction::kBound;
    if (shown || pastBound) {
        // Carried out, or past the time the exchange could still carry it out.
        const auto speaker = voice(key);
        // No screen of this run sent it: none waits for its reply to show
        // what it did, so the screens on it are told, and the person too.
        const bool unsentHere = shown && !hold->sender.lock();
        const bool prepared = evidence == MoneyEvidence::preparesOnly;
        const std::optional<MoneyMark> before = hold->before;
        const auto open = unsentHere ? openOn(key) : std::vector<std::shared_ptr<MoneyAction>>{};
        release(key);
        for (const auto& action : open)
            if (action->onCarriedOut) action->onCarriedOut(before, now);
        // One that only prepared moved nothing: there is nothing to tell;
        // nor is there where the screen that sent it shows its effect.
        if (speaker && (!unsentHere || prepared)) return;
        // Said last, over what the screens say of their own on the way: a
        // screen's refresh that brought the evidence may go on, once it has
        // answered, to show the effect its own way (a form's own "closed").
        std::weak_ptr<MoneyHolds> weak = weak_from_this();
        std::weak_ptr<MoneyAction> by = speaker;
        const std::string text = localized(shown ? "common_tip_outcomeCarriedOut" : "common_tip_outcomeNotCarriedOut");
        platform::DispatchQueue::main().async([weak, by, text, era = era_] {
            auto self = weak.lock();
            if (!self || self->era_ != era) return;
            if (auto screen = by.lock())
                screen->say(text);
            else if (self->tell_)
                self->tell_(text);
        });
        return;
    }
    // The state from before, while the exchange may still act: held, and
    // the person told where to look before choosing to send it again.
    hold->shown = hold->shown || fromScreen;
    hold->owed = true;
    sayNotYetKnown(key);
    retryLater(key, *hold);
}

void MoneyHolds::retryLater(const std::string& key, Hold& hold) {
    const double wait = hold.nextRetry;
    hold.nextRetry = std::min(wait * 2, MoneyAction::kLongestRetry);
    const std::uint64_t next = hold.refreshTry;
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(wait, [weak, key, id = hold.id, next] {
        auto self = weak.lock();
        if (!self) return;
        const Hold* again = self->find(key, id);
        if (again && again->state == MoneyState::unknown && again->refreshTry == next) self->refresh(key);
    });
}

bool MoneyHolds::noticeShowing(const std::string& key) {
    if (platform::RunLoop::wallTime() >= noticeUntil_) return false;
    if (const auto hold = holds_.find(key); hold != holds_.end()) hold->second.owed = true;
    return true;
}

void MoneyHolds::say(const std::string& key) {
    if (noticeShowing(key)) return;
    if (auto action = voice(key)) action->sayUnknown();
}

void MoneyHolds::sayNotYetKnown(const std::string& key) {
    if (noticeShowing(key)) return;
    if (auto action = voice(key)) action->say(localized("common_tip_outcomeNotYetKnown"));
}

std::shared_ptr<MoneyAction> MoneyHolds::voice(const std::string& key) const {
    for (auto it = watchers_.rbegin(); it != watchers_.rend(); ++it)
        if (auto action = it->second.lock(); action && action->concern().key() == key) return action;
    return nullptr;
}

std::vector<std::shared_ptr<MoneyAction>> MoneyHolds::openOn(const std::string& key) const {
    std::vector<std::shared_ptr<MoneyAction>> open;
    for (const auto& [raw, weak] : watchers_)
        if (auto action = weak.lock(); action && action->concern().key() == key) open.push_back(std::move(action));
    return open;
}

void MoneyHolds::notify(const std::string& key) {
    const auto told = openOn(key);
    const MoneyState now = state(key);
    for (const auto& action : told)
        if (action->onChange) action->onChange(now);
}

void MoneyHolds::keepOnDisk() {
    if (account_.empty()) return;
    std::vector<KeptMoneyHold> kept;
    kept.reserve(holds_.size());
    for (const auto& [key, hold] : holds_) {
        if (!hold.row) continue;
        kept.push_back({key, hold.row->set, hold.row->name, hold.row->path, hold.before, hold.sentAt});
    }
    // A stable order: the file changes only when a hold does.
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.concern < b.concern; });
    (void)store_.save(account_, kept);
}

void MoneyHolds::takeFromDisk() {
    if (account_.empty()) return;
    std::vector<std::string> found;
    for (auto& kept : store_.load(account_)) {
        const auto concern = MoneyConcern::ofKey(kept.concern);
        const ApiRow* row = rowOf(kept);
        // A kind or a row this program no longer has can never be freed by evidence.
        if (!concern || !row || row->concern != concern->kind()) {
            platform::log(platform::LogLevel::Warning, "a kept money hold of no known row dropped: " + kept.concern);
            continue;
        }
        Hold& hold = holds_[concern->key()];
        hold.id = ++lastId_;
        // Its reply, if it ever comes, goes to the run that sent it.
        hold.state = MoneyState::unknown;
        hold.row = row;
        hold.before = std::move(kept.before);
        hold.sentAt = kept.sentAt;
        hold.nextRetry = MoneyAction::kFirstRetry;
        found.push_back(concern->key());
    }
    if (found.empty()) return;
    keepOnDisk();
    for (const auto& key : found) notify(key);
    std::weak_ptr<MoneyHolds> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(kFoundAgainDelay, [weak, found, era = era_] {
        auto self = weak.lock();
        if (!self || self->era_ != era) return;
        bool unknown = false;
        for (const auto& key : found) {
            const auto hold = self->holds_.find(key);
            if (hold == self->holds_.end() || hold->second.state != MoneyState::unknown) continue;
            unknown = true;
            // A screen on it says so once the notice below has gone: the two
            // would take each other's place.
            hold->second.owed = true;
            // Refreshed already by a screen opened on it meanwhile.
            if (hold->second.refreshTry == 0) self->refresh(key);
        }
        // Told once for all, whatever screen is in front: one on a hold may
        // be out of sight (a tab not shown). Until it has been read, a
        // screen's word on its hold waits for it to go.
        if (unknown && self->tell_) {
            self->noticeUntil_ = platform::RunLoop::wallTime() + kNoticeRead;
            self->tell_(localized("common_tip_outcomeStillUnknown"));
        }
    });
}

}  // namespace Keelbase
