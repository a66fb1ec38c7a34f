#include "platform/core/DispatchQueue.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A first-in first-out line of keys. A deque, so its blocks come from and
// go back to the allocator's free lists instead of fresh pages.
template <typename T>
using Fifo = std::deque<T>;

// The line of tasks, in blocks as a deque keeps them, but with the common
// push and pop inline and a block's change out of line: a deque's push is a
// call that saves six registers for a path it seldom takes. A few drained
// blocks are kept as spares. They stay with their line when its tasks are
// taken whole: handed to the line other threads fill, blocks the main thread
// had just drained made each post there wait for them to leave its cache.
class TaskFifo {
    using Task = DispatchQueue::Task;
    // A block stays within the sizes the allocator caches per thread.
    static constexpr std::size_t kPerBlock = 31;
    static constexpr std::size_t kMaxSpares = 32;
    struct Block {
        Block* next = nullptr;
        alignas(Task) unsigned char slots[kPerBlock * sizeof(Task)];
        Task* begin() { return reinterpret_cast<Task*>(slots); }
        Task* end() { return begin() + kPerBlock; }
    };
    static_assert(sizeof(Block) <= 1024);

public:
    TaskFifo() = default;
    TaskFifo(TaskFifo&& other) noexcept { swap(other); }
    TaskFifo& operator=(TaskFifo&& other) noexcept {
        TaskFifo doomed(std::move(other));
        swap(doomed);
        return *this;
    }
    ~TaskFifo() {
        while (!empty()) popFront();
        delete head_.block;
        while (spares_) delete std::exchange(spares_, spares_->next);
    }

    bool empty() const { return head_.at == tail_.at; }
    std::size_t size() const { return size_; }
    Task& front() { return *std::launder(head_.at); }

    void push(Task&& task) {
        if (tail_.at == tail_.end) [[unlikely]]
            addBlock();
        ::new (static_cast<void*>(tail_.at)) Task(std::move(task));
        ++tail_.at;
        ++size_;
    }
    void popFront() {
        std::launder(head_.at)->~Task();
        --size_;
        if (++head_.at == head_.end) [[unlikely]]
            leaveBlock();
    }

    // The tasks alone; each side keeps its spares.
    void swapTasks(TaskFifo& other) noexcept {
        std::swap(head_, other.head_);
        std::swap(tail_, other.tail_);
        std::swap(size_, other.size_);
    }
    void swap(TaskFifo& other) noexcept {
        swapTasks(other);
        std::swap(spares_, other.spares_);
        std::swap(spareCount_, other.spareCount_);
    }

private:
    struct Cursor {
        Block* block = nullptr;
        Task* at = nullptr;
        Task* end = nullptr;
    };

    [[gnu::noinline]] void addBlock() {
        Block* block;
        if (spares_) {
            block = std::exchange(spares_, spares_->next);
            --spareCount_;
        } else {
            block = new Block;
        }
        block->next = nullptr;
        if (tail_.block)
            tail_.block->next = block;
        else
            head_ = Cursor{block, block->begin(), block->end()};
        tail_ = Cursor{block, block->begin(), block->end()};
    }
    // The head ran off its block: on to the next, or back to the start of
    // the only one when the line is empty.
    [[gnu::noinline]] void leaveBlock() {
        Block* const done = head_.block;
        if (done == tail_.block) {
            head_.at = tail_.at = done->begin();
            return;
        }
        Block* const next = done->next;
        head_ = Cursor{next, next->begin(), next->end()};
        if (spareCount_ == kMaxSpares) {
            delete done;
            return;
        }
        done->next = spares_;
        spares_ = done;
        ++spareCount_;
    }

    Cursor head_;
    Cursor tail_;
    std::size_t size_ = 0;
    Block* spares_ = nullptr;
    std::size_t spareCount_ = 0;
};

// The main queue: one ordered set of tasks keyed by (due time, sequence), so
// work due at the same moment runs in the order it was posted.
class MainQueueState {
    struct Key {
        TimeInterval due;
        TaskId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    // Plain async work in posting order. Keys go in runs beside the tasks,
    // so a task costs what a bare function costs. The main thread's posts
    // share one key per turn; other threads' posts count up one by one, so
    // a run of them keeps its first key and the count.
    struct Run {
        Key first;
        std::size_t count;
    };
    struct Line {
        explicit Line(bool counted) : counted(counted) {}
        TaskFifo tasks;
        Fifo<Run> runs;
        bool counted;  // ids step by one within a run

        bool empty() const { return tasks.empty(); }
        Key front() const { return runs.front().first; }
        Key back() const {
            const Run& run = runs.back();
            return counted ? Key{run.first.due, run.first.id + run.count - 1} : run.first;
        }
        // A post whose key is the one the last run expects joins it without
        // looking into the runs; `Counted` is the line's own `counted`.
        template <bool Counted>
        void push(const Key& key, DispatchQueue::Task&& task) {
            if (open_ && joining_.due == key.due && joining_.id == key.id) [[likely]] {
                ++open_->count;
                if constexpr (Counted) ++joining_.id;
            } else {
                openRun(key);
            }
            tasks.push(std::move(task));
        }
        void moveFrontTo(TaskFifo& to) {
            to.push(std::move(tasks.front()));
            tasks.popFront();
            Run& run = runs.front();
            if (--run.count == 0) {
                runs.pop_front();
                if (runs.empty()) open_ = nullptr;
            } else if (counted) {
                ++run.first.id;
            }
        }
        // Into an empty batch, all at once.
        void moveAllTo(TaskFifo& to) {
            to.swapTasks(tasks);
            runs.clear();
            open_ = nullptr;
        }
        void rebase(TimeInterval from, TimeInterval to) {
            for (auto& run : runs) run.first.due = to + std::max(0.0, run.first.due - from);
            // The next post starts a run of its own; a split run keeps its order.
            open_ = nullptr;
        }

    private:
        [[gnu::noinline]] void openRun(const Key& key) {
            open_ = &runs.emplace_back(Run{key, 1});
            joining_ = counted ? Key{key.due, key.id + 1} : key;
        }

        // The last run while posts may still join it (a deque's elements
        // stay put as it grows at either end), and the key that joins it.
        Run* open_ = nullptr;
        Key joining_{};
    };

public:
    // Reached on every post: the first-use guard stays inline and the
    // building out of line, so a post pays for no register saves.
    [[gnu::always_inline]] static MainQueueState& instance() {
        static MainQueueState& state = make();
        return state;
    }

    TaskId post(TimeInterval delay, DispatchQueue::Task task, bool outlivesReset = false) {
        TaskId id;
        {
            std::lock_guard lock(mutex_);
            const TimeInterval due = nowLocked() + std::max(0.0, delay);
            id = nextSequence();
            tasks_.emplace(Key{due, id}, std::move(task));
            dueById_.emplace(id, due);
            if (outlivesReset) outliving_.insert(id);
            wake_.notify_all();
        }
        wakeHost();
        return id;
    }

    // Plain async work cannot be cancelled, so it skips the index: a FIFO
    // whose keys only grow, merged with the timed tasks when taken. Work the
    // main thread posts for itself, most of it, goes to a line of its own
    // that needs no lock and wakes no one. Neither reads the clock: both
    // take the turn's time (see turnTime_).
    void postNow(DispatchQueue::Task&& task) {
        if (std::this_thread::get_id() == mainThread.load(std::memory_order_relaxed)) {
            // The count as it stands, not incremented: a post from another
            // thread that came first has this id or a smaller one, one that
            // comes later a larger one. A local key is only ever compared on
            // the left of `<`, so it follows an equal id.
            local_.push<false>(Key{nowOnMain(), sequence_.load(std::memory_order_relaxed)}, std::move(task));
            localSize_.store(localSize_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            return;
        }
        postFromOtherThread(std::move(task));
    }

    // Out of line, so the main thread's post stays a short leaf.
    [[gnu::noinline]] void postFromOtherThread(DispatchQueue::Task&& task) {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            const TimeInterval stamp = virtual_ ? virtualNow_ : turnTimeLocked();
            immediate_.push<true>(Key{stamp, nextSequence()}, std::move(task));
            // One wake per sleep: the sleeper takes everything once it runs.
            wake = waiters_ > 0 && !wakeSent_;
            if (wake) wakeSent_ = true;
        }
        // Woken with the lock still held, the sleeper would only block on it
        // again, costing the poster a second system call to let it go.
        if (wake) wake_.notify_all();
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
            if (!outliving_.empty()) outliving_.erase(id);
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
        endTurnLocked();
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
        // Posts from here on come after every task the rebase made due.
        endTurnLocked();
    }

    bool isVirtual() {
        std::lock_guard lock(mutex_);
        return virtual_;
    }

    // Runs the tasks due at or before `limit` (or now) in order, moving
    // virtual time to each; returns how many ran. Plain async work is taken
    // in batches, under one lock for many tasks: every immediate task that
    // comes before the first timed one. Only the main thread takes, so the
    // batch is its own; a nested run takes from the batch first, keeping the
    // order. A task's captures die before the next task is taken.
    std::size_t runDue(std::optional<TimeInterval> limit) {
        std::size_t count = 0;
        for (;;) {
            if (!batch_.empty()) {
                DispatchQueue::Task task(std::move(batch_.front()));
                batch_.popFront();
                batchSize_.store(batchSize_.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
                task();
            } else {
                DispatchQueue::Task task;
                const Refill refill = refillBatch(limit, task);
                if (refill == Refill::nothing) break;
                if (refill == Refill::batch) continue;
                task();
            }
            ++count;
        }
        return count;
    }

    // The locked part of a take, kept out of line so the loop that runs a
    // batch stays small: fills the batch, or hands out the timed task due first.
    enum class Refill { nothing, batch, timed };
    [[gnu::noinline]] Refill refillBatch(std::optional<TimeInterval> limit, DispatchQueue::Task& out) {
        std::lock_guard lock(mutex_);
        // Plain work is always due by now, so only a timer needs the clock.
        const TimeInterval until =
            limit ? *limit : (tasks_.empty() ? std::numeric_limits<TimeInterval>::infinity() : nowLocked());
        // Work posted from here on belongs to the next turn, so a limited run
        // leaves it there.
        endTurnLocked();
        Line* const line = earliestLine();
        const std::optional<Key> first = line ? std::optional<Key>(line->front()) : std::nullopt;
        const bool fifoDue = first && first->due <= until;
        const bool timedDue = !tasks_.empty() && tasks_.begin()->first.due <= until;
        if (!fifoDue && !timedDue) return Refill::nothing;
        if (fifoDue && (!timedDue || *first < tasks_.begin()->first)) {
            // Immediate tasks were posted at or before now, so taking them
            // leaves virtual time where it is.
            TimeInterval lastDue = virtualNow_;
            Line& other = line == &local_ ? immediate_ : local_;
            const Key last = line->back();
            if (other.empty() && last.due <= until && (tasks_.empty() || last < tasks_.begin()->first)) {
                // The whole line comes before anything else: a timer pending
                // later, as one nearly always is, does not split it.
                lastDue = last.due;
                line->moveAllTo(batch_);
            } else {
                while (Line* next = earliestLine()) {
                    const Key key = next->front();
                    if (key.due > until || (!tasks_.empty() && !(key < tasks_.begin()->first))) break;
                    lastDue = key.due;
                    next->moveFrontTo(batch_);
                }
            }
            localSize_.store(local_.tasks.size(), std::memory_order_relaxed);
            if (virtual_) virtualNow_ = std::max(virtualNow_, lastDue);
            batchSize_.store(batch_.size(), std::memory_order_relaxed);
            return Refill::batch;
        }
        auto it = tasks_.begin();
        if (virtual_) virtualNow_ = std::max(virtualNow_, it->first.due);
        out = std::move(it->second);
        dueById_.erase(it->first.id);
        if (!outliving_.empty()) outliving_.erase(it->first.id);
        tasks_.erase(it);
        return Refill::timed;
    }

    void advance(TimeInterval seconds) {
        TimeInterval target;
        {
            std::lock_guard lock(mutex_);
            target = virtualNow_ + std::max(0.0, seconds);
        }
        runDue(target);
        std::lock_guard lock(mutex_);
        virtualNow_ = std::max(virtualNow_, target);
    }

    // Runs what is due by `limit` only: work posted later, however soon,
    // waits for the caller's next turn, so a steady stream of it never keeps
    // the caller from its own deadline.
    std::size_t runDueBy(TimeInterval limit) { return runDue(limit); }

    std::size_t runPending() { return runDue(std::nullopt); }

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
        const std::uint64_t poked = pokes_;
        endTurnLocked();
        ++waiters_;
        wakeSent_ = false;
        wake_.wait_until(lock, until, [&] { return sequence_.load() != seen || pokes_ != poked || stopRequested_; });
        --waiters_;
    }

    // Wakes a waiter without posting: work elsewhere came to an end.
    void poke() {
        {
            std::lock_guard lock(mutex_);
            ++pokes_;
            if (waiters_ == 0) return;
        }
        wake_.notify_all();
    }

    bool hasDue() {
        if (batchSize_.load(std::memory_order_relaxed) > 0) return true;
        std::lock_guard lock(mutex_);
        return hasDueLocked();
    }

    // Virtual clock only: moves time to the first task waiting, when that
    // falls due by `until`; false, leaving time alone, when none does.
    bool advanceToNextTask(TimeInterval until) {
        TimeInterval next;
        {
            std::lock_guard lock(mutex_);
            if (!virtual_) return false;
            std::optional<TimeInterval> due;
            if (const Line* line = earliestLine()) due = line->front().due;
            if (!tasks_.empty()) due = due ? std::min(*due, tasks_.begin()->first.due) : tasks_.begin()->first.due;
            if (!due || *due > until) return false;
            next = std::max(*due, virtualNow_);
        }
        runDue(next);
        std::lock_guard lock(mutex_);
        virtualNow_ = std::max(virtualNow_, next);
        return true;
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
        if (!stopRequested_.load(std::memory_order_acquire)) return false;
        std::lock_guard lock(mutex_);
        const bool requested = stopRequested_;
        stopRequested_ = false;
        return requested;
    }

    void reset() {
        std::map<Key, DispatchQueue::Task> doomedTimed;
        Line doomedNow{true};
        TaskFifo doomedBatch;
        Line doomedLocal{false};
        doomedBatch.swap(batch_);
        batchSize_.store(0, std::memory_order_relaxed);
        std::swap(doomedLocal, local_);
        localSize_.store(0, std::memory_order_relaxed);
        {
            std::lock_guard lock(mutex_);
            // A peer's timers stay due as they were: the peer outlives the run.
            std::map<Key, DispatchQueue::Task> kept;
            for (const TaskId id : outliving_)
                if (const auto due = dueById_.find(id); due != dueById_.end())
                    kept.insert(tasks_.extract(Key{due->second, id}));
            doomedTimed.swap(tasks_);
            std::swap(doomedNow, immediate_);
            dueById_.clear();
            stopRequested_ = false;
            for (const auto& [key, task] : kept) dueById_.emplace(key.id, key.due);
            tasks_ = std::move(kept);
        }
        // Destroyed unlocked, for the same reason as in cancel.
    }

    std::optional<TimeInterval> nextDueIn() {
        if (batchSize_.load(std::memory_order_relaxed) > 0) return 0.0;
        std::lock_guard lock(mutex_);
        // The host sleeps next: what it posts after waking is a new turn.
        endTurnLocked();
        std::optional<TimeInterval> due;
        if (const Line* line = earliestLine()) due = line->front().due;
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
    std::atomic<RunLoop::OutsideWorkProbe> outsideWorkProbe{nullptr};

private:
    [[gnu::noinline, gnu::cold]] static MainQueueState& make() {
        static NoDestructor<MainQueueState> state;
        return *state;
    }

    TimeInterval realNowLocked() const { return std::chrono::duration<double>(SteadyClock::now() - start_).count(); }
    // Every read of the real clock moves the turn's time up to it.
    TimeInterval nowLocked() {
        if (virtual_) return virtualNow_;
        const TimeInterval now = realNowLocked();
        turnTime_.store(now, std::memory_order_relaxed);
        return now;
    }
    TaskId nextSequence() { return sequence_.fetch_add(1, std::memory_order_relaxed) + 1; }

    TimeInterval turnTimeLocked() {
        const TimeInterval turn = turnTime_.load(std::memory_order_relaxed);
        return turn >= 0 ? turn : nowLocked();
    }
    void endTurnLocked() { turnTime_.store(-1.0, std::memory_order_relaxed); }

    // Virtual time moves only on the main thread, so it reads it unlocked;
    // the turn's time is read unlocked too, and read from the clock once a turn.
    TimeInterval nowOnMain() {
        if (virtual_) return virtualNow_;
        const TimeInterval turn = turnTime_.load(std::memory_order_relaxed);
        return turn >= 0 ? turn : startTurn();
    }
    [[gnu::noinline]] TimeInterval startTurn() {
        std::lock_guard lock(mutex_);
        return turnTimeLocked();
    }

    // The line whose first task is older; the main thread's own line is
    // read only on the main thread, which is the only one that takes.
    Line* earliestLine() {
        if (local_.empty()) return immediate_.empty() ? nullptr : &immediate_;
        if (immediate_.empty()) return &local_;
        return local_.front() < immediate_.front() ? &local_ : &immediate_;
    }

    bool hasDueLocked() {
        // Plain work is always due by now, so only a timer needs the clock.
        if (batchSize_.load(std::memory_order_relaxed) > 0 || !local_.empty() || !immediate_.empty()) return true;
        return !tasks_.empty() && tasks_.begin()->first.due <= nowLocked();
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
    Line immediate_{true};
    std::unordered_map<TaskId, TimeInterval> dueById_;
    // Timed tasks of a peer in this process, which a reset leaves in place.
    std::unordered_set<TaskId> outliving_;
    std::atomic<TaskId> sequence_{0};
    const SteadyClock::time_point start_ = SteadyClock::now();
    bool virtual_ = false;
    TimeInterval virtualNow_ = 0.0;
    double virtualWallStart_ = 0.0;
    // Written under the lock; read without it where nothing was asked.
    std::atomic<bool> stopRequested_{false};
    int waiters_ = 0;
    bool wakeSent_ = false;
    std::uint64_t pokes_ = 0;
    // The time plain work is stamped with, read from the clock at the first
    // post of a turn (a batch taken, a wait, a look at the next due time)
    // and moved up by any later read; negative until then. A timer that
    // falls due within a turn therefore runs after the plain work posted in
    // it, as if the turn took no time, and a post never pays for a clock
    // read. Written under the lock only, so it never goes back within a turn.
    std::atomic<TimeInterval> turnTime_{-1.0};

    // Touched only by the main thread, on cache lines of their own so that
    // running a batch and posts from other threads do not fight over them.
    // Posted by the main thread for itself.
    alignas(64) Line local_{false};
    std::atomic<std::size_t> localSize_{0};
    // Taken but not yet run.
    TaskFifo batch_;
    std::atomic<std::size_t> batchSize_{0};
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
        Worker* idle = nullptr;
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            ++queued_;
            for (auto& worker : workers_) {
                if (!worker->idle) continue;
                worker->idle = false;
                idle = worker.get();
                break;
            }
        }
        if (idle) idle->wake.notify_one();
    }

    void post(std::size_t lane, DispatchQueue::Task task) {
        Worker* worker = nullptr;
        {
            std::lock_guard lock(mutex_);
            worker = workers_[lane % workers_.size()].get();
            worker->own.push_back(std::move(task));
            ++queued_;
            worker->idle = false;
        }
        worker->wake.notify_one();
    }

    // Tasks queued or running.
    std::size_t busy() {
        std::lock_guard lock(mutex_);
        return queued_ + static_cast<std::size_t>(running_);
    }

    bool waitUntilIdle(SteadyClock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return idle_.wait_until(lock, deadline, [&] { return queued_ == 0 && running_ == 0; });
    }

    ~BackgroundPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        for (auto& worker : workers_) worker->wake.notify_one();
        for (auto& worker : workers_) worker->thread.join();
    }

private:
    friend class NoDestructor<BackgroundPool>;
    // A thread with the work only it may run: a lane's tasks land on one
    // thread, so what one allocates the next frees where it was taken.
    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        std::deque<DispatchQueue::Task> own;
        bool idle = false;
    };

    BackgroundPool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        for (unsigned i = 0; i < count; ++i) workers_.push_back(std::make_unique<Worker>());
        for (auto& worker : workers_) worker->thread = std::thread([this, w = worker.get()] { work(*w); });
    }

    void work(Worker& self) {
        for (;;) {
            DispatchQueue::Task task;
            {
                std::unique_lock lock(mutex_);
                while (!stopping_ && self.own.empty() && tasks_.empty()) {
                    self.idle = true;
                    self.wake.wait(lock);
                }
                self.idle = false;
                auto& from = !self.own.empty() ? self.own : tasks_;
                if (from.empty()) return;
                task = std::move(from.front());
                from.pop_front();
                --queued_;
                ++running_;
            }
            task();
            // Captures die before the task counts as done: they may hold what a waiter frees next.
            task = nullptr;
            bool idle;
            {
                std::lock_guard lock(mutex_);
                idle = --running_ == 0 && queued_ == 0;
            }
            if (!idle) continue;
            idle_.notify_all();
            // A main-thread wait for this work finds it done, whether or not it posted.
            MainQueueState::instance().poke();
        }
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<DispatchQueue::Task> tasks_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::size_t queued_ = 0;
    int running_ = 0;
    bool stopping_ = false;
};

}  // namespace

namespace {
// Out of line, so a post to the main queue stays a short leaf.
[[gnu::noinline]] void postToPool(DispatchQueue::Task&& task) {
    BackgroundPool::instance().post(std::move(task));
}
}  // namespace

DispatchQueue& DispatchQueue::main() {
    static DispatchQueue queue(Kind::Main);
    return queue;
}

DispatchQueue& DispatchQueue::global() {
    static DispatchQueue queue(Kind::Background);
    return queue;
}

void DispatchQueue::asyncOnLane(std::size_t lane, Task task) {
    if (kind_ == Kind::Main) return async(std::move(task));
    BackgroundPool::instance().post(lane, std::move(task));
}

void DispatchQueue::async(Task task) {
    if (kind_ == Kind::Main) {
        MainQueueState::instance().postNow(std::move(task));
    } else {
        postToPool(std::move(task));
    }
}

void DispatchQueue::asyncAfter(TimeInterval delay, Task task) {
    schedule(delay, std::move(task));
}

TaskId DispatchQueue::scheduleOutlivingReset(TimeInterval delay, Task task) {
    return MainQueueState::instance().post(delay, std::move(task), true);
}

TaskId DispatchQueue::schedule(TimeInterval delay, Task task) {
    if (kind_ == Kind::Main) return MainQueueState::instance().post(delay, std::move(task));
    // Delays always run on the main clock; the work then moves to the pool.
    return MainQueueState::instance().post(
        delay, [task = std::move(task)]() mutable { BackgroundPool::instance().post(std::move(task)); });
}

bool DispatchQueue::cancel(TaskId id) {
    return MainQueueState::instance().cancel(id);
}

bool DispatchQueue::isPending(TaskId id) const {
    return MainQueueState::instance().isPending(id);
}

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

TimeInterval RunLoop::now() {
    return MainQueueState::instance().now();
}
double RunLoop::wallTime() {
    return MainQueueState::instance().wallTime();
}
void RunLoop::useVirtualClock(double wallTimeAtStart) {
    MainQueueState::instance().useVirtualClock(wallTimeAtStart);
}
void RunLoop::useRealClock() {
    MainQueueState::instance().useRealClock();
}
bool RunLoop::isVirtual() {
    return MainQueueState::instance().isVirtual();
}

void RunLoop::advance(TimeInterval seconds) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!isVirtual()) return;
    MainQueueState::instance().advance(seconds);
}

std::size_t RunLoop::runPending() {
    PLATFORM_DCHECK_MAIN_THREAD();
    return MainQueueState::instance().runPending();
}

namespace {

SteadyClock::time_point realDeadline(double seconds) {
    return SteadyClock::now() +
           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
}

// Short slices: `done` may be made true by another thread without posting to the main queue.
constexpr auto kWaitSlice = std::chrono::milliseconds(5);

}  // namespace

bool RunLoop::runUntil(const std::function<bool()>& done, double timeout) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& state = MainQueueState::instance();
    const auto deadline = realDeadline(timeout);
    const TimeInterval until = state.now() + std::max(0.0, timeout);
    for (;;) {
        state.runDueBy(state.now());
        if (done()) return true;
        if (SteadyClock::now() >= deadline) return done();
        // Nothing can come from elsewhere: only the clock moves things on.
        // Work posted before the count went down is due by now, so it runs
        // first, at the time it came.
        if (outsideWork().underWay == 0 && !state.hasDue() && state.advanceToNextTask(until)) continue;
        state.wait(std::min(deadline, SteadyClock::now() + kWaitSlice));
    }
}

bool RunLoop::runUntilQuiet(double realTimeout) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& state = MainQueueState::instance();
    const auto deadline = realDeadline(realTimeout);
    for (;;) {
        state.runDueBy(state.now());
        if (outsideWork().underWay == 0 && !state.hasDue()) return true;
        if (SteadyClock::now() >= deadline) return false;
        state.wait(std::min(deadline, SteadyClock::now() + kWaitSlice));
    }
}

bool RunLoop::runFor(TimeInterval seconds, const std::function<bool()>& done) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const auto holds = [&] { return done && done(); };
    auto& state = MainQueueState::instance();
    if (!state.isVirtual()) return runUntil(holds, seconds);
    const TimeInterval until = state.now() + std::max(0.0, seconds);
    // Work that stays open (a live connection) is given a slice, not its end.
    const auto settle = [] { runUntilQuiet(outsideWork().open > 0 ? 0.005 : 10.0); };
    for (settle(); !holds() && state.advanceToNextTask(until); settle()) {
    }
    if (holds()) return true;
    state.advance(until - state.now());
    return holds();
}

RunLoop::OutsideWork RunLoop::outsideWork() {
    OutsideWork work;
    if (const auto probe = MainQueueState::instance().outsideWorkProbe.load(std::memory_order_acquire)) work = probe();
    work.underWay += BackgroundPool::instance().busy();
    return work;
}

void RunLoop::setOutsideWorkProbe(OutsideWorkProbe probe) {
    MainQueueState::instance().outsideWorkProbe.store(probe, std::memory_order_release);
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

void RunLoop::stop() {
    MainQueueState::instance().requestStop();
}

bool RunLoop::consumeStopRequest() {
    return MainQueueState::instance().takeStopRequest();
}

void RunLoop::adoptCurrentThread() {
    MainQueueState::instance().mainThread = std::this_thread::get_id();
}

void RunLoop::reset() {
    MainQueueState::instance().reset();
}

std::size_t RunLoop::pendingCount() {
    return MainQueueState::instance().pendingCount();
}

void RunLoop::setWakeHandler(WakeHandler handler) {
    MainQueueState::instance().wakeHandler.store(handler, std::memory_order_release);
}

std::optional<TimeInterval> RunLoop::nextDueIn() {
    return MainQueueState::instance().nextDueIn();
}

}  // namespace platform
