/*
 * Checks the loading of remote images into image views against a small HTTP server on the local
 * machine. The server runs one accepting thread and one thread per connection, and holds back the
 * blue image until release() is called. This lets a test force an older request to finish after a
 * newer one. The tests run the main loop until a condition holds, because replies arrive
 * asynchronously.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// A loopback HTTP server that answers each path with a one-colour PNG:
// "/red.png" at once, "/blue.png" only once the test releases it.
class ImageServer {
public:
    ImageServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        // The address left the port at 0, so the system picks a free one, and it has to be read
        // back to build the URLs.
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The socket is already listening, so a connection made before the thread reaches accept
        // waits in the queue.
        thread_ = std::thread([this] { serve(); });
    }
    ~ImageServer() {
        // The order matters: release() wakes answers still waiting for the blue image, and the
        // shutdown makes a blocked accept return. The accepting thread is joined first because it
        // alone adds to answers_; after that the list can be walked.
        stopping_ = true;
        release();
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
        for (auto& t : answers_) t.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void release() {
        // The flag changes under the mutex, so a waiting thread cannot miss the notification
        // between its check and its sleep.
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

private:
    void serve() {
        while (!stopping_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            // Each connection gets its own thread, so the held blue request does not keep the red
            // one from being answered.
            answers_.emplace_back([this, client] { answer(client); });
        }
    }
    void answer(int client) {
        std::string request;
        char buffer[2048];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers, or until the peer closes or an error occurs.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const bool blue = request.find("GET /blue.png") == 0;
        if (blue) {
            std::unique_lock lock(mutex_);
            // The predicate lets a request that arrives after the release pass straight through.
            cv_.wait(lock, [this] { return released_; });
        }
        const auto png = UIImage::imageWithColor(blue ? UIColor::blueColor() : UIColor::redColor(), {4, 4})->pngData();
        std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(png.size()) + "\r\n\r\n";
        reply.append(png.begin(), png.end());
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int fd_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> answers_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

// A view without an image gives false instead of a null access, so this can be polled from the
// start. Pixel (1, 1) lies inside the 4 x 4 pictures.
bool shows(const UIImageView& view, RGBA8 colour) {
    return view.image() && view.image()->pixelAt(1, 1) == colour;
}

}  // namespace

TEST(RemoteImage, ALateReplyForAnEarlierAddressNeverReplacesTheCurrentImage) {
    ImageServer server;
    auto view = UIImageView::create();
    auto placeholder = UIImage::imageWithColor(UIColor::greenColor(), {4, 4});
    // This request stays open on the server, so the view shows the placeholder meanwhile.
    kb::loadRemoteImage(*view, server.url("/blue.png"), placeholder);
    EXPECT_EQ(view->image(), placeholder);
    kb::loadRemoteImage(*view, server.url("/red.png"), placeholder);
    ASSERT_TRUE(RunLoop::runUntil([&] { return shows(*view, {255, 0, 0, 255}); }, 10));

    // The earlier address answers now; the view keeps what it asked for last.
    server.release();
    // Waits until the blue image is recorded as loaded; checking earlier would prove nothing,
    // because the late reply might not have been handled yet.
    ASSERT_TRUE(RunLoop::runUntil([&] { return kb::hasLoadedRemoteImage(server.url("/blue.png")); }, 10));
    EXPECT_TRUE(shows(*view, {255, 0, 0, 255}));
    auto other = UIImageView::create();
    kb::loadRemoteImage(*other, server.url("/blue.png"), nullptr);
    // The loop is not run in between, so the blue image must come at once from what was already
    // loaded.
    EXPECT_TRUE(shows(*other, {0, 0, 255, 255}));
}

TEST(RemoteImage, OnlyAnAddressWrittenAsHttpOrHttpsIsFetched) {
    ImageServer server;
    const auto red = server.url("/red.png");
    struct Case {
        std::string address;
        UIImageView::AddressedImage state;
    };
    // An empty address means no request at all, unlike an unusable one, which counts as failed.
    // substr(4) drops "http", so the altered addresses differ from the valid one in the scheme
    // alone.
    const std::vector<Case> cases = {
        {"", UIImageView::AddressedImage::none},
        {"red.png", UIImageView::AddressedImage::failed},
        {"/pictures/red.png", UIImageView::AddressedImage::failed},
        {"ftp" + red.substr(4), UIImageView::AddressedImage::failed},
        // The scheme is read as written.
        {"HTTP" + red.substr(4), UIImageView::AddressedImage::failed},
        {red, UIImageView::AddressedImage::waiting},
    };
    auto placeholder = UIImage::imageWithColor(UIColor::greenColor(), {4, 4});
    for (const auto& c : cases) {
        auto view = UIImageView::create();
        kb::loadRemoteImage(*view, c.address, placeholder);
        // The main loop does not run inside this loop, so the valid address is still waiting when
        // its state is read.
        EXPECT_EQ(view->addressedImage(), c.state) << c.address;
        EXPECT_EQ(view->image(), placeholder) << c.address;
    }
    auto view = UIImageView::create();
    kb::loadRemoteImage(*view, red, placeholder);
    ASSERT_TRUE(RunLoop::runUntil([&] { return shows(*view, {255, 0, 0, 255}); }, 10));
    // Once the reply has been handled, the state moves from waiting to shown.
    EXPECT_EQ(view->addressedImage(), UIImageView::AddressedImage::shown);
}
