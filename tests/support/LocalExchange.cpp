// Linked into the suites that run the exchange simulator: every simulator
// server a test starts is reached by the platform's clients inside the
// process, without a socket, and runs its timers on the main queue's
// virtual clock. A server started with `overTheWire` keeps to its socket.

#include <cmath>
#include <mutex>
#include <set>
#include <string>

#include "exchange-sim/core/LocalHost.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/LocalTransport.hpp"
#include "tests/support/TestSupport.hpp"

namespace testsupport {
namespace {

constexpr std::string_view kHost = "127.0.0.1";

platform::NetworkError connectionLost() {
    return platform::makeNetworkError(platform::NetworkErrorCode::NetworkConnectionLost);
}

// The simulator's client end, told through to the platform's.
class ClientEnd final : public ExchangeSim::LocalStreamClient {
public:
    explicit ClientEnd(std::shared_ptr<platform::LocalStreamClient> client) : client_(std::move(client)) {}
    void accepted() override { client_->accepted(); }
    void frame(std::string bytes, bool text) override { client_->frame(std::move(bytes), text); }
    void closed(int code, std::string reason) override { client_->closed(code, std::move(reason)); }
    void dropped() override { client_->failed(connectionLost()); }

private:
    std::shared_ptr<platform::LocalStreamClient> client_;
};

// The platform's stream end, told through to the simulator's.
class ServerEnd final : public platform::LocalStream {
public:
    explicit ServerEnd(std::shared_ptr<ExchangeSim::LocalStream> stream) : stream_(std::move(stream)) {}
    void frame(std::string bytes, bool text) override { stream_->frame(std::move(bytes), text); }
    void close(int code, std::string reason) override { stream_->clientClosed(code, std::move(reason)); }
    void gone() override { stream_->gone(); }

private:
    std::shared_ptr<ExchangeSim::LocalStream> stream_;
};

class Peer final : public platform::LocalPeer {
public:
    explicit Peer(std::shared_ptr<ExchangeSim::LocalServer> server) : server_(std::move(server)) {}

    void request(platform::LocalRequest request, platform::LocalAnswer answer) override {
        server_->request(
            {std::move(request.method), std::move(request.target), std::move(request.headers), std::move(request.body)},
            [answer = std::move(answer)](std::optional<ExchangeSim::Reply> reply) {
                if (!reply) return answer(connectionLost());
                answer(platform::LocalReply{reply->status, std::move(reply->headers), std::move(reply->body)});
            });
    }

    std::shared_ptr<platform::LocalStream> openStream(platform::LocalRequest upgrade,
                                                      std::shared_ptr<platform::LocalStreamClient> client) override {
        auto stream = server_->openStream(
            {std::move(upgrade.method), std::move(upgrade.target), std::move(upgrade.headers), std::move(upgrade.body)},
            std::make_shared<ClientEnd>(std::move(client)));
        return stream ? std::make_shared<ServerEnd>(std::move(stream)) : nullptr;
    }

private:
    std::shared_ptr<ExchangeSim::LocalServer> server_;
};

// The port of a server that stopped, refusing as a closed port does, until
// something listens there again or the test ends.
class ClosedPort final : public platform::LocalPeer {
public:
    void request(platform::LocalRequest, platform::LocalAnswer answer) override {
        platform::DispatchQueue::main().async([answer = std::move(answer)] {
            answer(platform::makeNetworkError(platform::NetworkErrorCode::CannotConnectToHost));
        });
    }
    std::shared_ptr<platform::LocalStream> openStream(platform::LocalRequest,
                                                      std::shared_ptr<platform::LocalStreamClient> client) override {
        client->failed(platform::makeNetworkError(platform::NetworkErrorCode::CannotConnectToHost));
        return std::make_shared<Nothing>();
    }

private:
    class Nothing final : public platform::LocalStream {
        void frame(std::string, bool) override {}
        void close(int, std::string) override {}
        void gone() override {}
    };
};

class Host final : public ExchangeSim::LocalHost {
public:
    std::uint64_t after(double seconds, std::function<void()> task) override {
        return platform::DispatchQueue::main().schedule(seconds, std::move(task));
    }
    // What the exchange does whatever became of the program (a request it
    // carries out late) goes on when a run of the program in this process ends.
    std::uint64_t afterAnyRun(double seconds, std::function<void()> task) override {
        return platform::DispatchQueue::scheduleOutlivingReset(seconds, std::move(task));
    }
    void cancel(std::uint64_t id) override { platform::DispatchQueue::main().cancel(id); }
    std::int64_t wallMillis() override { return std::llround(platform::RunLoop::wallTime() * 1000); }

    void attach(const std::shared_ptr<ExchangeSim::LocalServer>& server, bool local) override {
        const std::string port = std::to_string(server->port());
        forget(port);
        if (local) {
            platform::attachLocalPeer(kHost, port, std::make_shared<Peer>(server));
        } else {
            platform::detachLocalPeer(kHost, port);
        }
    }

    void detach(std::uint16_t port) override {
        const std::string text = std::to_string(port);
        platform::attachLocalPeer(kHost, text, std::make_shared<ClosedPort>());
        std::lock_guard lock(mutex_);
        closed_.insert(text);
    }

    // A closed port goes back to the sockets with the test that closed it.
    void forgetClosedPorts() {
        std::set<std::string> ports;
        {
            std::lock_guard lock(mutex_);
            ports.swap(closed_);
        }
        for (const auto& port : ports) platform::detachLocalPeer(kHost, port);
    }

private:
    void forget(const std::string& port) {
        std::lock_guard lock(mutex_);
        closed_.erase(port);
    }

    std::mutex mutex_;
    std::set<std::string> closed_;
};

[[maybe_unused]] const bool installed = [] {
    auto host = std::make_shared<Host>();
    ExchangeSim::setLocalHost(host);
    atEachTestStart([host] { host->forgetClosedPorts(); });
    return true;
}();

}  // namespace
}  // namespace testsupport
