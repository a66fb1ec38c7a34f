#include "tests/support/ScriptedPeer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Digest.hpp"

namespace testsupport {

// Takes one byte at a time, so what follows the blank line stays in the socket for the next
// `readFor`. A head that reaches 65536 bytes without a blank line is returned as it stands.
std::string ScriptedPeer::Connection::readHead() {
    std::string head;
    while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
        const std::string got = readFor(0.2, 1);
        if (got.empty()) {
            if (stopping_) return {};
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR))) return {};
            // An orderly close also makes the socket readable, and the peek then returns 0.
            // Peeking leaves a byte that has just arrived for the next read.
            char probe = 0;
            if (::poll(&p, 1, 0) > 0 && ::recv(fd_, &probe, 1, MSG_PEEK) == 0) return {};
            continue;
        }
        head += got;
    }
    return head;
}

std::string ScriptedPeer::Connection::readFor(double seconds, std::size_t most) {
    std::string out;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (out.size() < most) {
        // The deadline covers the whole call, not each read: with 0.2 s given and 150 ms gone, the
        // next poll waits at most 50 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, std::min(sizeof buffer, most - out.size()), 0);
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

bool ScriptedPeer::Connection::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take only part of the bytes. MSG_NOSIGNAL makes a client that has gone a
        // false return instead of a SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void ScriptedPeer::Connection::end() {
    // Shut down, not closed: the descriptor stays the peer's to close when it stops.
    ::shutdown(fd_, SHUT_RDWR);
}

bool ScriptedPeer::Connection::acceptUpgrade(const std::string& head) {
    std::string key;
    const std::string name = "sec-websocket-key:";
    std::string lower = head;
    // Header names match in any case, but the key's case counts in the digest, so the lowered copy
    // is only searched; its offsets hold in `head` too.
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto at = lower.find(name);
    if (at == std::string::npos) return false;
    const auto end = head.find("\r\n", at);
    key = head.substr(at + name.size(), end - at - name.size());
    key.erase(0, key.find_first_not_of(' '));
    const auto digest =
        platform::Digest::hash(platform::DigestAlgorithm::SHA1, key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    const std::string accept = platform::base64::encode(digest.data(), digest.size());
    return write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        accept + "\r\n\r\n");
}

bool ScriptedPeer::Connection::holdOpen() {
    while (!stopping_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buffer[4096];
        if (::recv(fd_, buffer, sizeof buffer, 0) <= 0) {
            ++closedByClient_;
            return true;
        }
    }
    return false;
}

ScriptedPeer::ScriptedPeer(Script script) : script_(std::move(script)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    // Port 0 lets the system pick a free port, which getsockname reads back. On failure `port_`
    // stays 0 and no thread starts.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        return;
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

ScriptedPeer::~ScriptedPeer() {
    stopping_ = true;
    // Once the accept thread has ended, neither list can grow.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> scripts;
    {
        std::lock_guard lock(mutex_);
        // Wakes scripts blocked on their sockets, so the joins below can finish.
        for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
        scripts = std::move(scripts_);
    }
    for (auto& t : scripts) t.join();
    for (int fd : fds_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string ScriptedPeer::url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

void ScriptedPeer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++accepted_;
        std::lock_guard lock(mutex_);
        fds_.push_back(fd);
        // Scripts of several connections may run at once on the one `script_`, so whatever it
        // captures must allow that.
        scripts_.emplace_back([this, fd] {
            Connection connection(fd, stopping_, closedByClient_);
            script_(connection);
        });
    }
}

// The length takes the shortest form that fits: 5 bytes give 0x05 (0x85 masked), 300 give 126,
// 0x01, 0x2C, and 65536 or more give 127 and eight bytes, highest first.
std::string websocketFrame(unsigned char firstByte, std::string_view payload, bool masked) {
    std::string frame(1, static_cast<char>(firstByte));
    const unsigned char maskBit = masked ? 0x80 : 0;
    if (payload.size() < 126) {
        frame += static_cast<char>(maskBit | payload.size());
    } else if (payload.size() < 65536) {
        frame += static_cast<char>(maskBit | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    } else {
        frame += static_cast<char>(maskBit | 127);
        for (int i = 7; i >= 0; --i) frame += static_cast<char>((std::uint64_t(payload.size()) >> (8 * i)) & 0xff);
    }
    if (masked) frame += std::string(4, '\0');  // a zero mask leaves the payload as it is
    frame += payload;
    return frame;
}

}  // namespace testsupport
