#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/CAAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"

namespace platform {

// The animations running on one layer, keyed as the platform keys them.
// Adding under a key that is in use replaces (and stops) the old one.
class AnimationSet : public std::enable_shared_from_this<AnimationSet> {
public:
    static std::shared_ptr<AnimationSet> create();
    ~AnimationSet();

    // An empty key gets a unique one.
    void add(std::shared_ptr<CAAnimation> animation, std::string key);
    void remove(const std::string& key);
    void removeAll();
    std::shared_ptr<CAAnimation> animation(const std::string& key) const;
    std::vector<std::string> keys() const;
    bool empty() const { return entries_.empty(); }

    // The values the layer shows now: animations applied in the order they
    // were added over the model values.
    void presentation(const ModelValueLookup& model, const AnimatedValueSink& sink) const;
    // Finishes animations whose time is up. Returns true while any still runs.
    bool tick();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<CAAnimation> animation;
        TimeInterval addedAt;
        bool started = false;
        bool done = false;  // finished but kept by a fill mode
    };
    AnimationSet() = default;
    void stop(Entry& e, bool finished);

    std::vector<Entry> entries_;
    int unnamed_ = 0;
};

// Keeps animations moving: while any set has running animations it ticks
// them at the display rate on the main clock and tells the hosts to repaint.
class AnimationDriver {
public:
    static AnimationDriver& shared();

    // Called each frame while animations run (hosts repaint).
    void setFrameHandler(std::function<void()> handler) { frameHandler_ = std::move(handler); }
    // Tests: every animation ends at the next main-queue turn, finished.
    void setInstantMode(bool instant) { instant_ = instant; }
    bool instantMode() const { return instant_; }

    void track(const std::shared_ptr<AnimationSet>& set);
    std::size_t runningSets() const { return sets_.size(); }

private:
    friend class NoDestructor<AnimationDriver>;
    AnimationDriver() = default;
    void frame();

    std::vector<std::weak_ptr<AnimationSet>> sets_;
    std::function<void()> frameHandler_;
    TaskId scheduled_ = 0;
    bool instant_ = false;
};

}  // namespace platform
