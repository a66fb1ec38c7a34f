/*
 * Keeps the process's one host behind a mutex and runs timed work either on that host's clock or
 * on a separate thread. Both kinds of timers number their tasks from 1 and keep their bookkeeping
 * in a shared block, which waiting tasks reach through weak pointers. Tasks run with none of these
 * locks held, so they may schedule, cancel or stop from inside.
 */
#include "exchange-sim/core/LocalHost.hpp"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace ExchangeSim {

namespace asio = boost::asio;

namespace {

std::mutex& hostMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LocalHost>& theHost() {
    static std::shared_ptr<LocalHost> host;
    return host;
}

// On the host's clock; each task checks the timers still run when it falls due.
class HostTimers final : public Timers {
public:
    explicit HostTimers(std::shared_ptr<LocalHost> host) : host_(std::move(host)), state_(std::make_shared<State>()) {}
    ~HostTimers() override { stop(); }

    std::uint64_t after(double seconds, std::function<void()> task) override {
        return schedule(seconds, std::move(task), false);
    }
    std::uint64_t afterAnyRun(double seconds, std::function<void()> task) override {
        return schedule(seconds, std::move(task), true);
    }

    // The lock is held across the call to the host, so a task that falls due at once on another
    // thread waits until its id is in `pending`. The host must not run the task inside that call,
    // or it would block on this mutex.
    std::uint64_t schedule(double seconds, std::function<void()> task, bool anyRun) {
        std::lock_guard lock(state_->mutex);
        // Ids start at 1, so 0 stands for nothing scheduled, and cancelling it does nothing.
        if (state_->stopped) return 0;
        const std::uint64_t own = ++state_->next;
        auto run = [state = std::weak_ptr<State>(state_), own, task = std::move(task)] {
            auto held = state.lock();
            if (!held) return;
            {
                std::lock_guard lock(held->mutex);
                // Whoever erases the entry first decides: after a cancel the erase returns 0 and
                // the task is dropped, even if the host has already begun this call.
                if (held->stopped || held->pending.erase(own) == 0) return;
            }
            task();
        };
        const std::uint64_t id =
            anyRun ? host_->afterAnyRun(seconds, std::move(run)) : host_->after(seconds, std::move(run));
        state_->pending[own] = id;
        return own;
    }

    void cancel(std::uint64_t own) override {
        std::uint64_t id = 0;
        {
            std::lock_guard lock(state_->mutex);
            auto it = state_->pending.find(own);
            if (it == state_->pending.end()) return;
            id = it->second;
            state_->pending.erase(it);
        }
        host_->cancel(id);
    }

    // Swapping the map out leaves it empty, so a second stop, such as the destructor's, has
    // nothing to cancel. A task already past its own check is not waited for.
    void stop() override {
        std::map<std::uint64_t, std::uint64_t> pending;
        {
            std::lock_guard lock(state_->mutex);
            state_->stopped = true;
            pending.swap(state_->pending);
        }
        for (const auto& [own, id] : pending) host_->cancel(id);
    }

private:
    struct State {
        std::mutex mutex;
        std::uint64_t next = 0;
        // Own ids to the host's, while they wait.
        std::map<std::uint64_t, std::uint64_t> pending;
        bool stopped = false;
    };
    std::shared_ptr<LocalHost> host_;
    std::shared_ptr<State> state_;
};

// A thread of their own, in real time.
class ThreadTimers final : public Timers {
public:
    ThreadTimers() : core_(std::make_shared<Core>()) {
        // The thread holds Core itself, so the io_context outlives run() even when the timers are
        // destroyed by one of their own tasks.
        core_->thread = std::thread([core = core_] { core->ioc.run(); });
    }
    ~ThreadTimers() override { stop(); }

    std::uint64_t after(double seconds, std::function<void()> task) override {
        auto timer = std::make_shared<asio::steady_timer>(core_->ioc);
        // A negative delay counts as 0; 0.25 becomes 250 milliseconds in the clock's own ticks.
        timer->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(std::max(0.0, seconds))));
        std::uint64_t id;
        {
            // Entered before the wait begins: a timer due at once could otherwise erase its entry
            // before it exists, and the entry would then stay.
            std::lock_guard lock(core_->mutex);
            id = ++core_->next;
            core_->timers[id] = timer;
        }
        // Core owns the io_context that holds this handler, so a strong pointer here would form a
        // cycle.
        timer->async_wait(
            [core = std::weak_ptr<Core>(core_), id, task = std::move(task)](boost::system::error_code ec) {
                auto held = core.lock();
                if (!held) return;
                {
                    std::lock_guard lock(held->mutex);
                    held->timers.erase(id);
                }
                // A cancelled wait ends here too, with an error: its entry goes, its task does not
                // run.
                if (!ec) task();
            });
        return id;
    }

    void cancel(std::uint64_t id) override {
        std::shared_ptr<asio::steady_timer> timer;
        {
            std::lock_guard lock(core_->mutex);
            auto it = core_->timers.find(id);
            if (it == core_->timers.end()) return;
            timer = it->second;
        }
        // A timer object must not be used by two threads at once, so the cancel is handed to the
        // thread that runs the handlers. If the wait has completed by then, the task still runs.
        asio::post(core_->ioc, [timer] { timer->cancel(); });
    }

    void stop() override {
        {
            std::lock_guard lock(core_->mutex);
            if (core_->stopped) return;
            core_->stopped = true;
        }
        core_->work.reset();
        // Makes run() return without finishing the waits that are left.
        core_->ioc.stop();
        if (!core_->thread.joinable()) return;
        // Stopped from a task of its own (its owner's last holder a timer):
        // the thread ends on its own.
        if (core_->thread.get_id() == std::this_thread::get_id()) {
            // A thread cannot join itself, and destroying a std::thread that is still joinable
            // ends the process.
            core_->thread.detach();
        } else {
            core_->thread.join();
        }
    }

private:
    // `ioc` stands first so that it is destroyed last, after the work guard and the timers that
    // refer to it.
    struct Core {
        asio::io_context ioc;
        asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(ioc)};
        std::thread thread;
        std::mutex mutex;
        std::uint64_t next = 0;
        std::map<std::uint64_t, std::shared_ptr<asio::steady_timer>> timers;
        bool stopped = false;
    };
    std::shared_ptr<Core> core_;
};

}  // namespace

void setLocalHost(std::shared_ptr<LocalHost> host) {
    std::lock_guard lock(hostMutex());
    theHost() = std::move(host);
}

std::shared_ptr<LocalHost> localHost() {
    std::lock_guard lock(hostMutex());
    return theHost();
}

std::shared_ptr<Timers> Timers::make(const std::shared_ptr<LocalHost>& host) {
    if (host) return std::make_shared<HostTimers>(host);
    return std::make_shared<ThreadTimers>();
}

}  // namespace ExchangeSim
