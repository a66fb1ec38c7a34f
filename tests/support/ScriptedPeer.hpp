#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback TCP server that plays a script on each connection it accepts,
// for peers that break a protocol on purpose: no framework stands between
// the test and the bytes. Scripts run on their own threads and should wait
// with `holdOpen` rather than return while the connection must stay open.
// It answers upgrades with the platform's digest, so it serves the suites that
// link the platform.
class ScriptedPeer {
public:
    class Connection {
    public:
        Connection(int fd, const std::atomic<bool>& stopping, std::atomic<int>& closedByClient)
            : fd_(fd), stopping_(stopping), closedByClient_(closedByClient) {}
        // Reads up to and including the blank line that ends a request head;
        // empty when the client went away first.
        std::string readHead();
        // Reads what arrives within `seconds`, up to `most` bytes.
        std::string readFor(double seconds, std::size_t most = 65536);
        bool write(std::string_view bytes);
        // Ends the connection at once, as a server that goes away mid-exchange.
        void end();
        // Answers a websocket upgrade request head with a valid 101 reply.
        bool acceptUpgrade(const std::string& head);
        // Holds the connection open, reading and dropping what arrives, until
        // the client closes it or the peer stops. True when the client closed it.
        bool holdOpen();
        bool stopping() const { return stopping_; }

    private:
        int fd_;
        const std::atomic<bool>& stopping_;
        std::atomic<int>& closedByClient_;
    };
    using Script = std::function<void(Connection&)>;

    explicit ScriptedPeer(Script script);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    unsigned short port() const { return port_; }
    std::string url(const std::string& scheme, const std::string& path = "/") const;
    // How many connections were accepted, and how many the client closed while held open.
    int accepted() const { return accepted_; }
    int closedByClient() const { return closedByClient_; }

private:
    void acceptLoop();

    Script script_;
    int listenFd_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> closedByClient_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> scripts_;
    std::vector<int> fds_;
};

// A websocket frame as a server sends it (unmasked unless a mask is given).
std::string websocketFrame(unsigned char firstByte, std::string_view payload, bool masked = false);

}  // namespace testsupport
