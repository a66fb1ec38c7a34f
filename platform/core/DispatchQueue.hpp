#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Seconds, as the platform counts time.
using TimeInterval = double;

// Identifies a scheduled task so it can be cancelled before it runs.
using TaskId = std::uint64_t;

// A queue of work. `main()` is the one queue that may touch views, models and
// stores; `global()` runs work on background threads. Both accept work from
// any thread.
class DispatchQueue {
public:
    using Task = std::function<void()>;

    static DispatchQueue& main();
    static DispatchQueue& global();

    // Runs `task` as soon as the queue gets to it, after work already queued.
    void async(Task task);
    // Background: the tasks of one lane always run on the same thread, one
    // at a time in posting order. On the main queue, as async.
    void asyncOnLane(std::size_t lane, Task task);
    // Runs `task` once `delay` seconds of the main clock have passed.
    void asyncAfter(TimeInterval delay, Task task);
    // As asyncAfter, with an id for `cancel`.
    TaskId schedule(TimeInterval delay, Task task);
    // On the main queue, as schedule, for a peer that shares this process and
    // outlives the program's run (the exchange a test starts): a
    // `RunLoop::reset` at the run's end leaves it due as it was.
    static TaskId scheduleOutlivingReset(TimeInterval delay, Task task);
    // True when the task had not run yet and now never will.
    bool cancel(TaskId id);
    // True while a scheduled task waits to run.
    bool isPending(TaskId id) const;

    bool isMain() const { return kind_ == Kind::Main; }
    // True on the thread that drives the main queue.
    static bool isMainThread();

    // Blocks until no background work is queued or running, or `realTimeout`
    // real seconds pass; true when idle. Tests call it between cases, so work
    // a case handed off cannot run on into the next one.
    static bool waitForBackgroundWork(double realTimeout);

    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

private:
    enum class Kind { Main, Background };
    explicit DispatchQueue(Kind kind) : kind_(kind) {}
    Kind kind_;
};

// A cancellable piece of work for the main queue, as the platform's work items.
class DispatchWorkItem {
public:
    explicit DispatchWorkItem(DispatchQueue::Task task);
    ~DispatchWorkItem();

    // Schedules the item; scheduling it again moves it.
    void asyncAfter(TimeInterval delay);
    void cancel();
    bool isCancelled() const { return cancelled_; }
    void perform();

    DispatchWorkItem(const DispatchWorkItem&) = delete;
    DispatchWorkItem& operator=(const DispatchWorkItem&) = delete;

private:
    DispatchQueue::Task task_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    TaskId scheduled_ = 0;
    bool cancelled_ = false;
};

}  // namespace platform
