#include "platform/core/DispatchQueue.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A first-in first-out line of tasks. A deque, so its blocks come from and
// go back to the allocator's free lists instead of fresh pages.
template <typename T>
using Fifo = std::deque<T>;

// The main queue: one ordered set of tasks keyed by (due time, sequence), so
// work due at the same moment runs in the order it was posted.
class MainQueueState {
    struct Key {
        TimeInterval due;
        TaskId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    // Plain async work in posting order. Keys go in runs beside the tasks,
    // so a task costs what a bare function costs; the main thread's posts
    // share one key until time moves or another thread posts.
    struct Run {
        Key key;
        std::size_t count;
    };
    struct Line {
        Fifo<DispatchQueue::Task> tasks;
        Fifo<Run> runs;

        bool empty() const { return tasks.empty(); }
        const Key& front() const { return runs.front().key; }
        const Key& back() const { return runs.back().key; }
        void push(const Key& key, DispatchQueue::Task&& task) {
            if (runs.empty() || runs.back().key.due != key.due || runs.back().key.id != key.id)
                runs.push_back(Run{key, 0});
            ++runs.back().count;
            tasks.push_back(std::move(task));
        }
        void moveFrontTo(Fifo<DispatchQueue::Task>& to) {
            to.push_back(std::move(tasks.front()));
            tasks.pop_front();
            if (--runs.front().count == 0) runs.pop_front();
        }
        void rebase(TimeInterval from, TimeInterval to) {
            for (auto& run : runs) run.key.due = to + std::max(0.0, run.key.due - from);
        }
    };

public:
    static MainQueueState& instance() {
        static NoDestructor<MainQueueState> state;
        return *state;
    }

    TaskId post(TimeInterval delay, DispatchQueue::Task task) {
        TaskId id;
        {
            std::lock_guard lock(mutex_);
            const TimeInterval due = nowLocked() + std::max(0.0, delay);
            id = nextSequence();
            tasks_.emplace(Key{due, id}, std::move(task));
            dueById_.emplace(id, due);
            wake_.notify_all();
        }
        wakeHost();
        return id;
    }

    // Plain async work cannot be cancelled, so it skips the index: a FIFO
    // whose keys only grow, merged with the timed tasks when taken. Work the
    // main thread posts for itself, most of it, goes to a line of its own
    // that needs no lock and wakes no one.
    void postNow(DispatchQueue::Task&& task) {
        if (std::this_thread::get_id() == mainThread.load(std::memory_order_relaxed)) {
            // The count as it stands, not incremented: a post from another
            // thread that came first has this id or a smaller one, one that
            // comes later a larger one. A local key is only ever compared on
            // the left of `<`, so it follows an equal id.
            local_.push(Key{nowOnMain(), sequence_.load(std::memory_order_relaxed)}, std::move(task));
            localSize_.store(local_.tasks.size(), std::memory_order_relaxed);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            immediate_.push(Key{nowLocked(), nextSequence()}, std::move(task));
            if (waiters_ > 0) wake_.notify_all();
        }
        wakeHost();
    }

    void wakeHost() {
        if (auto handler = wakeHandler.load(std::memory_order_acquire)) handler();
    }

    bool cancel(TaskId id) {
        DispatchQueue::Task doomed;
        {
            std::lock_guard lock(mutex_);
            auto it = dueById_.find(id);
            if (it == dueById_.end()) return false;
            auto task = tasks_.find(Key{it->second, id});
            doomed = std::move(task->second);
            tasks_.erase(task);
            dueById_.erase(it);
        }
        // Destroyed unlocked: a closure's captures may call back into the queue.
        return true;
    }

    bool isPending(TaskId id) {
        std::lock_guard lock(mutex_);
        return dueById_.count(id) != 0;
    }

    TimeInterval now() {
        std::lock_guard lock(mutex_);
        return nowLocked();
    }

    double wallTime() {
        std::lock_guard lock(mutex_);
        if (virtual_) return virtualWallStart_ + virtualNow_;
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    void useVirtualClock(double wallStart) {
        std::lock_guard lock(mutex_);
        if (!virtual_) {
            // Pending tasks keep their distance from now on the new clock.
            const TimeInterval realNow = realNowLocked();
            rebase(realNow, 0.0);
        }
        virtual_ = true;
        virtualNow_ = 0.0;
        virtualWallStart_ = wallStart;
    }

    void useRealClock() {
        std::lock_guard lock(mutex_);
        if (virtual_) rebase(virtualNow_, realNowLocked());
        virtual_ = false;
    }

    bool isVirtual() {
        std::lock_guard lock(mutex_);
        return virtual_;
    }

    // Takes the earliest task due at or before `limit` (or now), moving
    // virtual time to it. Plain async work is taken in batches, under one
    // lock for many tasks: every immediate task that comes before the first
    // timed one. Only the main thread takes, so the batch is its own; a
    // nested run takes from the batch first, keeping the order.
    bool takeDue(std::optional<TimeInterval> limit, DispatchQueue::Task& out) {
        return takeFromBatch(out) || refillBatch(limit, out);
    }

    // The locked part of takeDue, kept out of line so the loops that run a
    // batch stay small.
    [[gnu::noinline]] bool refillBatch(std::optional<TimeInterval> limit, DispatchQueue::Task& out) {
        std::lock_guard lock(mutex_);
        const TimeInterval until = limit ? *limit : nowLocked();
        const Key* first = earliestImmediate();
        const bool fifoDue = first && first->due <= until;
        const bool timedDue = !tasks_.empty() && tasks_.begin()->first.due <= until;
        if (!fifoDue && !timedDue) return false;
        if (fifoDue && (!timedDue || *first < tasks_.begin()->first)) {
            // Immediate tasks were posted at or before now, so taking them
            // leaves virtual time where it is.
            TimeInterval lastDue = virtualNow_;
            if (tasks_.empty() && immediate_.empty() && local_.back().due <= until) {
                lastDue = local_.back().due;
                batch_.swap(local_.tasks);
                local_.runs.clear();
                localSize_.store(0, std::memory_order_relaxed);
            } else if (tasks_.empty() && local_.empty() && immediate_.back().due <= until) {
                lastDue = immediate_.back().due;
                batch_.swap(immediate_.tasks);
                immediate_.runs.clear();
            } else {
                while (const Key* next = earliestImmediate()) {
                    if (next->due > until || (!tasks_.empty() && !(*next < tasks_.begin()->first))) break;
                    lastDue = next->due;
                    (next == &local_.front() ? local_ : immediate_).moveFrontTo(batch_);
                }
                localSize_.store(local_.tasks.size(), std::memory_order_relaxed);
            }
            if (virtual_) virtualNow_ = std::max(virtualNow_, lastDue);
            batchSize_.store(batch_.size(), std::memory_order_relaxed);
            return takeFromBatch(out);
        }
        auto it = tasks_.begin();
        if (virtual_) virtualNow_ = std::max(virtualNow_, it->first.due);
        out = std::move(it->second);
        dueById_.erase(it->first.id);
        tasks_.erase(it);
        return true;
    }

    void advance(TimeInterval seconds) {
        TimeInterval target;
        {
            std::lock_guard lock(mutex_);
            target = virtualNow_ + std::max(0.0, seconds);
        }
        DispatchQueue::Task task;
        while (takeDue(target, task)) {
            task();
            task = nullptr;
        }
        std::lock_guard lock(mutex_);
        virtualNow_ = std::max(virtualNow_, target);
    }

    // Runs what is due by `limit` only: work posted later, however soon,
    // waits for the caller's next turn, so a steady stream of it never keeps
    // the caller from its own deadline.
    std::size_t runDueBy(TimeInterval limit) {
        std::size_t count = 0;
        DispatchQueue::Task task;
        while (takeDue(limit, task)) {
            task();
            task = nullptr;
            ++count;
        }
        return count;
    }

    std::size_t runPending() {
        std::size_t count = 0;
        DispatchQueue::Task task;
        while (takeDue(std::nullopt, task)) {
            task();
            task = nullptr;
            ++count;
        }
        return count;
    }

    // Blocks until a task may be due, `deadline` passes or `stop` is called.
    void wait(SteadyClock::time_point deadline) {
        std::unique_lock lock(mutex_);
        auto until = deadline;
        if (!tasks_.empty() && !virtual_ && immediate_.empty() && local_.empty()) {
            const TimeInterval dueIn = tasks_.begin()->first.due - realNowLocked();
            auto dueAt = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(std::max(0.0, dueIn)));
            until = std::min(until, dueAt);
        }
        if (hasDueLocked() || stopRequested_) return;
        const std::uint64_t seen = sequence_.load();
        ++waiters_;
        wake_.wait_until(lock, until, [&] { return sequence_.load() != seen || stopRequested_; });
        --waiters_;
    }

    void requestStop() {
        {
            std::lock_guard lock(mutex_);
            stopRequested_ = true;
            wake_.notify_all();
        }
        wakeHost();
    }

    bool takeStopRequest() {
        std::lock_guard lock(mutex_);
        const bool requested = stopRequested_;
        stopRequested_ = false;
        return requested;
    }

    void reset() {
        std::map<Key, DispatchQueue::Task> doomedTimed;
        Line doomedNow;
        Fifo<DispatchQueue::Task> doomedBatch;
        Line doomedLocal;
        doomedBatch.swap(batch_);
        batchSize_.store(0, std::memory_order_relaxed);
        std::swap(doomedLocal, local_);
        localSize_.store(0, std::memory_order_relaxed);
        {
            std::lock_guard lock(mutex_);
            doomedTimed.swap(tasks_);
            std::swap(doomedNow, immediate_);
            dueById_.clear();
            stopRequested_ = false;
        }
        // Destroyed unlocked, for the same reason as in cancel.
    }

    std::optional<TimeInterval> nextDueIn() {
        if (batchSize_.load(std::memory_order_relaxed) > 0) return 0.0;
        std::lock_guard lock(mutex_);
        std::optional<TimeInterval> due;
        if (const Key* first = earliestImmediate()) due = first->due;
        if (!tasks_.empty()) due = due ? std::min(*due, tasks_.begin()->first.due) : tasks_.begin()->first.due;
        if (!due) return std::nullopt;
        return std::max(0.0, *due - nowLocked());
    }

    std::size_t pendingCount() {
        std::lock_guard lock(mutex_);
        return tasks_.size() + immediate_.tasks.size() + batchSize_.load(std::memory_order_relaxed) +
               localSize_.load(std::memory_order_relaxed);
    }

    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
    std::atomic<RunLoop::WakeHandler> wakeHandler{nullptr};

private:
    TimeInterval realNowLocked() const {
        return std::chrono::duration<double>(SteadyClock::now() - start_).count();
    }
    TimeInterval nowLocked() const { return virtual_ ? virtualNow_ : realNowLocked(); }
    TaskId nextSequence() { return sequence_.fetch_add(1, std::memory_order_relaxed) + 1; }

    // Virtual time moves only on the main thread, so it reads it unlocked.
    TimeInterval nowOnMain() const { return virtual_ ? virtualNow_ : realNowLocked(); }

    // The older of the two lines' first tasks; the main thread's own line is
    // read only on the main thread, which is the only one that takes.
    const Key* earliestImmediate() const {
        const Key* local = local_.empty() ? nullptr : &local_.front();
        const Key* other = immediate_.empty() ? nullptr : &immediate_.front();
        if (!local) return other;
        if (!other) return local;
        return *local < *other ? local : other;
    }

    bool takeFromBatch(DispatchQueue::Task& out) {
        if (batch_.empty()) return false;
        out = std::move(batch_.front());
        batch_.pop_front();
        batchSize_.store(batch_.size(), std::memory_order_relaxed);
        return true;
    }

    bool hasDueLocked() const {
        if (batchSize_.load(std::memory_order_relaxed) > 0) return true;
        const TimeInterval now = nowLocked();
        const Key* first = earliestImmediate();
        return (first && first->due <= now) || (!tasks_.empty() && tasks_.begin()->first.due <= now);
    }

    void rebase(TimeInterval from, TimeInterval to) {
        std::map<Key, DispatchQueue::Task> moved;
        for (auto& [key, task] : tasks_) {
            const TimeInterval due = to + std::max(0.0, key.due - from);
            moved.emplace(Key{due, key.id}, std::move(task));
            dueById_[key.id] = due;
        }
        tasks_ = std::move(moved);
        immediate_.rebase(from, to);
        local_.rebase(from, to);
    }

    std::mutex mutex_;
    std::condition_variable wake_;

    std::map<Key, DispatchQueue::Task> tasks_;
    Line immediate_;
    // Posted by the main thread for itself; touched only by the main thread.
    Line local_;
    std::atomic<std::size_t> localSize_{0};
    // Taken but not yet run; touched only by the main thread.
    Fifo<DispatchQueue::Task> batch_;
    std::atomic<std::size_t> batchSize_{0};
    std::unordered_map<TaskId, TimeInterval> dueById_;
    std::atomic<TaskId> sequence_{0};
    const SteadyClock::time_point start_ = SteadyClock::now();
    bool virtual_ = false;
    TimeInterval virtualNow_ = 0.0;
    double virtualWallStart_ = 0.0;
    bool stopRequested_ = false;
    int waiters_ = 0;
};

// Background work: a small pool of threads, enough for the I/O-free jobs the
// system hands off (file writes, image decoding).
class BackgroundPool {
public:
    static BackgroundPool& instance() {
        static NoDestructor<BackgroundPool> pool;
        return *pool;
    }

    void post(DispatchQueue::Task task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    bool waitUntilIdle(SteadyClock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return idle_.wait_until(lock, deadline, [&] { return tasks_.empty() && running_ == 0; });
    }

    ~BackgroundPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    friend class NoDestructor<BackgroundPool>;
    BackgroundPool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            DispatchQueue::Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
                ++running_;
            }
            task();
            // Captures die before the task counts as done: they may hold what a waiter frees next.
            task = nullptr;
            std::lock_guard lock(mutex_);
            if (--running_ == 0 && tasks_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<DispatchQueue::Task> tasks_;
    std::vector<std::thread> threads_;
    int running_ = 0;
    bool stopping_ = false;
};

}  // namespace

DispatchQueue& DispatchQueue::main() {
    static DispatchQueue queue(Kind::Main);
    return queue;
}

DispatchQueue& DispatchQueue::global() {
    static DispatchQueue queue(Kind::Background);
    return queue;
}

void DispatchQueue::async(Task task) {
    if (kind_ == Kind::Main) {
        MainQueueState::instance().postNow(std::move(task));
    } else {
        BackgroundPool::instance().post(std::move(task));
    }
}

void DispatchQueue::asyncAfter(TimeInterval delay, Task task) { schedule(delay, std::move(task)); }

TaskId DispatchQueue::schedule(TimeInterval delay, Task task) {
    if (kind_ == Kind::Main) return MainQueueState::instance().post(delay, std::move(task));
    // Delays always run on the main clock; the work then moves to the pool.
    return MainQueueState::instance().post(
        delay, [task = std::move(task)]() mutable { BackgroundPool::instance().post(std::move(task)); });
}

bool DispatchQueue::cancel(TaskId id) { return MainQueueState::instance().cancel(id); }

bool DispatchQueue::isPending(TaskId id) const { return MainQueueState::instance().isPending(id); }

bool DispatchQueue::isMainThread() {
    return std::this_thread::get_id() == MainQueueState::instance().mainThread.load();
}

bool onMainThread() {
    return DispatchQueue::isMainThread();
}

void failOffMainThread(const char* where) {
    std::fprintf(stderr, "%s is main-thread only but was called from another thread\n", where);
    std::fflush(stderr);
    std::abort();
}

bool DispatchQueue::waitForBackgroundWork(double realTimeout) {
    const auto deadline = SteadyClock::now() +
                          std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(realTimeout));
    return BackgroundPool::instance().waitUntilIdle(deadline);
}

DispatchWorkItem::DispatchWorkItem(DispatchQueue::Task task) : task_(std::move(task)) {}

DispatchWorkItem::~DispatchWorkItem() {
    *alive_ = false;
    if (scheduled_ != 0) DispatchQueue::main().cancel(scheduled_);
}

void DispatchWorkItem::asyncAfter(TimeInterval delay) {
    if (scheduled_ != 0) DispatchQueue::main().cancel(scheduled_);
    cancelled_ = false;
    scheduled_ = DispatchQueue::main().schedule(delay, [this, alive = alive_] {
        if (!*alive) return;
        scheduled_ = 0;
        perform();
    });
}

void DispatchWorkItem::cancel() {
    cancelled_ = true;
    if (scheduled_ != 0) {
        DispatchQueue::main().cancel(scheduled_);
        scheduled_ = 0;
    }
}

void DispatchWorkItem::perform() {
    if (!cancelled_ && task_) task_();
}

// RunLoop ------------------------------------------------------------------

TimeInterval RunLoop::now() { return MainQueueState::instance().now(); }
double RunLoop::wallTime() { return MainQueueState::instance().wallTime(); }
void RunLoop::useVirtualClock(double wallTimeAtStart) { MainQueueState::instance().useVirtualClock(wallTimeAtStart); }
void RunLoop::useRealClock() { MainQueueState::instance().useRealClock(); }
bool RunLoop::isVirtual() { return MainQueueState::instance().isVirtual(); }

void RunLoop::advance(TimeInterval seconds) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!isVirtual()) return;
    MainQueueState::instance().advance(seconds);
}

std::size_t RunLoop::runPending() {
    PLATFORM_DCHECK_MAIN_THREAD();
    return MainQueueState::instance().runPending();
}

bool RunLoop::runUntil(const std::function<bool()>& done, double realTimeout) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& state = MainQueueState::instance();
    const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                   std::chrono::duration<double>(realTimeout));
    for (;;) {
        state.runDueBy(state.now());
        if (done()) return true;
        if (SteadyClock::now() >= deadline) return done();
        // Short slices: `done` may be made true by another thread without
        // posting to the main queue.
        state.wait(std::min(deadline, SteadyClock::now() + std::chrono::milliseconds(5)));
    }
}

void RunLoop::run() {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& state = MainQueueState::instance();
    for (;;) {
        state.runPending();
        if (state.takeStopRequest()) return;
        state.wait(SteadyClock::now() + std::chrono::hours(1));
        if (state.takeStopRequest()) return;
    }
}

void RunLoop::stop() { MainQueueState::instance().requestStop(); }

bool RunLoop::consumeStopRequest() { return MainQueueState::instance().takeStopRequest(); }

void RunLoop::adoptCurrentThread() { MainQueueState::instance().mainThread = std::this_thread::get_id(); }

void RunLoop::reset() { MainQueueState::instance().reset(); }

std::size_t RunLoop::pendingCount() { return MainQueueState::instance().pendingCount(); }

void RunLoop::setWakeHandler(WakeHandler handler) {
    MainQueueState::instance().wakeHandler.store(handler, std::memory_order_release);
}

std::optional<TimeInterval> RunLoop::nextDueIn() { return MainQueueState::instance().nextDueIn(); }

}  // namespace platform
