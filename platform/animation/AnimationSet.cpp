/*
 * Runs keyed animations for a layer and drives them frame by frame from the main queue. Adding an
 * animation hands its set to the shared driver, which ticks its sets, calls the frame handler and
 * schedules another frame while sets remain tracked. Completion callbacks may change a set or
 * start new animations in the middle of a tick, so entries are looked up again by key and the
 * driver works on a copy of its list. The driver holds sets weakly and drops those whose owner is
 * gone.
 */
#include "platform/animation/AnimationSet.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/RunLoop.hpp"

namespace platform {

// The constructor is private, which rules out `make_shared`. Shared ownership is required because
// `add` and `tick` call `shared_from_this`.
std::shared_ptr<AnimationSet> AnimationSet::create() {
    return std::shared_ptr<AnimationSet>(new AnimationSet());
}

AnimationSet::~AnimationSet() {
    // A layer that goes away stops its animations unfinished.
    for (auto& e : entries_) {
        // Entries marked done have already reported their end, so they aren't told twice.
        if (!e.done && e.animation->didStop) e.animation->didStop(false);
    }
}

void AnimationSet::add(std::shared_ptr<CAAnimation> animation, std::string key) {
    if (!animation) return;
    if (key.empty()) key = "__unnamed_" + std::to_string(++unnamed_);
    // An old animation under this key is told it stopped unfinished before the new one goes in.
    remove(key);
    if (AnimationDriver::shared().instantMode()) {
        // Jump to the end state at once: no time passes in instant mode.
        animation->beginTime = 0;
        animation->duration = 0;
        // An endless repeat is cut to one so that the animation has an end to reach. These changes
        // are made on the caller's animation object itself.
        if (std::isinf(animation->repeatCount)) animation->repeatCount = 1;
    }
    // The time of adding is the zero point for this animation's local time.
    entries_.push_back(Entry{std::move(key), std::move(animation), RunLoop::now()});
    AnimationDriver::shared().track(shared_from_this());
}

void AnimationSet::stop(Entry& e, bool finished) {
    e.done = true;
    if (e.animation->didStop) e.animation->didStop(finished);
}

void AnimationSet::remove(const std::string& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return;
    // The entry leaves the list before its callback runs, so the callback can add or remove
    // animations, even under the same key.
    Entry removed = std::move(*it);
    entries_.erase(it);
    if (!removed.done) stop(removed, false);
}

void AnimationSet::removeAll() {
    // Emptying the list first means that animations added by the stop callbacks survive this call.
    auto removed = std::move(entries_);
    entries_.clear();
    for (auto& e : removed) {
        if (!e.done) stop(e, false);
    }
}

std::shared_ptr<CAAnimation> AnimationSet::animation(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.key == key) return e.animation;
    return nullptr;
}

std::vector<std::string> AnimationSet::keys() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.key);
    return out;
}

void AnimationSet::presentation(const ModelValueLookup& model, const AnimatedValueSink& sink) const {
    const TimeInterval now = RunLoop::now();
    // Finished entries that were kept still take part, so their effect lasts until they are
    // removed.
    for (const auto& e : entries_) e.animation->apply(now - e.addedAt, model, sink);
}

bool AnimationSet::tick() {
    const TimeInterval now = RunLoop::now();
    auto self = shared_from_this();  // callbacks may drop the layer
    bool running = false;
    // Callbacks may add or remove animations: walk by key, not by iterator.
    for (const auto& key : keys()) {
        // Looked up afresh for each key, since an earlier callback may have removed this entry or
        // moved it in the vector.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
        if (it == entries_.end() || it->done) continue;
        const double local = now - it->addedAt;
        if (!it->started && local >= it->animation->beginTime) {
            it->started = true;
            if (it->animation->didStart) {
                // The local pointer keeps the animation alive should its own start callback remove
                // it. The iterator is then found again because the vector may have changed.
                auto anim = it->animation;
                anim->didStart();
                it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
                if (it == entries_.end()) continue;
            }
        }
        // Local time includes the delay: a begin time of 0.5 and an active duration of 2 end at
        // 2.5.
        if (local >= it->animation->beginTime + it->animation->activeDuration()) {
            // A copy outlives the erase below and anything the stop callback does to the list.
            Entry finished = *it;
            if (it->animation->removedOnCompletion) {
                entries_.erase(it);
            } else {
                it->done = true;
            }
            finished.done = true;
            if (finished.animation->didStop) finished.animation->didStop(true);
        } else {
            running = true;
        }
    }
    // A callback may have started a new animation, even under a key already
    // walked (a swing that starts the next one from its completion).
    return running || std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; });
}

AnimationDriver& AnimationDriver::shared() {
    static NoDestructor<AnimationDriver> driver;
    return *driver;
}

// A set is listed once however many animations it gains, and at most one frame is kept pending.
void AnimationDriver::track(const std::shared_ptr<AnimationSet>& set) {
    const bool known =
        std::any_of(sets_.begin(), sets_.end(), [&](const std::weak_ptr<AnimationSet>& w) { return w.lock() == set; });
    if (!known) sets_.push_back(set);
    // The queue may have been cleared under us (between tests).
    if (scheduled_ == 0 || !DispatchQueue::main().isPending(scheduled_)) {
        scheduled_ = DispatchQueue::main().schedule(instant_ ? 0.0 : 1.0 / 60.0, [this] { frame(); });
    }
}

void AnimationDriver::frame() {
    // Cleared before the ticks so that a set tracked by a callback can schedule the next frame.
    // The check at the end then avoids scheduling a second one.
    scheduled_ = 0;
    // Ticking can call `track`, which may grow `sets_`, so the loop walks a copy.
    auto sets = sets_;
    std::vector<std::weak_ptr<AnimationSet>> still;
    for (auto& weak : sets) {
        if (auto set = weak.lock()) {
            if (set->tick()) still.push_back(set);
        }
    }
    // Sets added during the ticks stay tracked.
    for (auto& weak : sets_) {
        auto set = weak.lock();
        if (!set) continue;
        const bool seen = std::any_of(sets.begin(), sets.end(), [&](const auto& w) { return w.lock() == set; });
        if (!seen) still.push_back(set);
    }
    sets_ = std::move(still);
    // Called after the ticks, including the frame in which the last animation ends, so the final
    // state is painted too.
    if (frameHandler_) frameHandler_();
    if (!sets_.empty() && scheduled_ == 0) {
        scheduled_ = DispatchQueue::main().schedule(instant_ ? 0.0 : 1.0 / 60.0, [this] { frame(); });
    }
}

}  // namespace platform
