#pragma once
// A body carried over a loopback TCP connection and read whole, as any client
// of a local server must read it: one connection kept open, a writer thread
// sending, this thread reading until the body's length has come.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace benchsupport {

class LoopbackCarry {
public:
    LoopbackCarry() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        reader_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (reader_ < 0 || ::connect(reader_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no loopback connection");
        writer_ = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        if (writer_ < 0) throw std::runtime_error("no loopback peer");
    }
    LoopbackCarry(const LoopbackCarry&) = delete;
    LoopbackCarry& operator=(const LoopbackCarry&) = delete;
    ~LoopbackCarry() {
        ::close(reader_);
        ::close(writer_);
    }

    // The bytes of `body` as they arrive at the other end; empty if the
    // connection broke. The writer serves it as the local exchange serves a
    // reply written once: its handler hands out a copy of the body, which is
    // sent and then freed. That is the exchange's cost, which the path pays
    // on the same core, so the floor pays it too.
    std::string carry(const std::string& body) {
        std::thread sender([&] {
            const std::string reply = body;
            std::size_t sent = 0;
            while (sent < reply.size()) {
                const auto n = ::send(writer_, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<std::size_t>(n);
            }
        });
        std::string received(body.size(), '\0');
        std::size_t got = 0;
        while (got < body.size()) {
            const auto n = ::recv(reader_, received.data() + got, body.size() - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        sender.join();
        if (got != body.size()) received.clear();
        return received;
    }

private:
    int reader_ = -1;
    int writer_ = -1;
};

}  // namespace benchsupport
