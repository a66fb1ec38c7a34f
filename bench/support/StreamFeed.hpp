#pragma once

// Hands frames to a stream client the way its socket's thread does: to the
// socket's frame sink, so they are decoded off the main queue and come back
// to it in one task a turn, as in the program. A client whose socket never
// connects still has its sink from the start.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "keelbase/stream/MarketStream.hpp"
#include "platform/net/WebSocket.hpp"

namespace benchfeed {

// A stream that is fed by hand: no address to ask for, nothing to report.
class FedStreamHost final : public Keelbase::MarketStream::Host {
public:
    std::string marketHost() override { return {}; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override {}
};

inline std::string bytesOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// False when the socket decodes on the main queue: nothing was handed in.
inline bool handIn(const std::shared_ptr<platform::WebSocket>& socket, const std::vector<std::string>& frames) {
    const auto sink = socket ? socket->frameSink() : nullptr;
    if (!sink) return false;
    for (const auto& frame : frames) sink->take(frame, false);
    return true;
}

// A thread of its own that hands frames in, as the network thread does: the
// decoding lane is then woken from outside the main queue, never by the
// thread that routes what it decodes.
class SocketThread {
public:
    SocketThread() : thread_([this] { run(); }) {}
    ~SocketThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    SocketThread(const SocketThread&) = delete;
    SocketThread& operator=(const SocketThread&) = delete;

    // Returns at once; the frames go in on the socket's thread, read where
    // they are, so they must outlive the hand-in.
    bool handIn(const std::shared_ptr<platform::WebSocket>& socket, const std::vector<std::string>& frames) {
        const auto sink = socket ? socket->frameSink() : nullptr;
        if (!sink) return false;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back([sink, &frames] {
                for (const auto& frame : frames) sink->take(frame, false);
            });
        }
        wake_.notify_one();
        return true;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            auto jobs = std::move(jobs_);
            jobs_.clear();
            lock.unlock();
            for (auto& job : jobs) job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace benchfeed
