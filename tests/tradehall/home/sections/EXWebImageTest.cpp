#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {
namespace {

using PictureState = platform::UIImageView::AddressedImage;

// Two pictures and a refusal on one host, each fetch counted.
class WebImageHost : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* path : {"/pictures/a.svg", "/pictures/b.svg"})
            server.registerEndpoint(path, [this](const ExchangeSim::Request&) {
                ++fetches;
                ExchangeSim::Reply reply;
                reply.contentType = "image/svg+xml";
                reply.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                             R"(<rect width="8" height="8" fill="#F0B90B"/></svg>)";
                return reply;
            });
        server.registerEndpoint("/pictures/none.svg", [this](const ExchangeSim::Request&) {
            ++refusals;
            return ExchangeSim::failure("404", "not found", 404);
        });
        ASSERT_TRUE(server.start());
    }
    void TearDown() override { server.stop(); }

    static bool settles(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 5); }

    ExchangeSim::Server server;
    std::atomic<int> fetches{0};
    std::atomic<int> refusals{0};
};

TEST_F(WebImageHost, PicturesOfAHostThatWasAwayComeOnceItAnswersWithoutBeingAskedAgain) {
    const auto a = platform::UIImageView::create();
    const auto b = platform::UIImageView::create();
    const std::string first = server.httpUrl("/pictures/a.svg");
    const std::string second = server.httpUrl("/pictures/b.svg");

    // The host does not answer the first fetch: its picture is left out.
    server.dropRequests(1);
    EXWebImage::load(a, first, nullptr);
    ASSERT_TRUE(settles([&] { return a->addressedImage() == PictureState::failed; }));
    // Meanwhile neither re-binding the view nor another picture of that host asks it.
    for (int i = 0; i < 5; ++i) EXWebImage::load(a, first, nullptr);
    EXWebImage::load(b, second, nullptr);
    platform::RunLoop::runFor(5);
    EXPECT_EQ(b->addressedImage(), PictureState::failed);
    EXPECT_EQ(fetches, 0);

    // Once the hold is over one picture is asked for, and its answer brings the other.
    ASSERT_TRUE(settles([&] {
        return a->addressedImage() == PictureState::shown && b->addressedImage() == PictureState::shown;
    })) << "fetched "
        << fetches;
    EXPECT_EQ(fetches, 2) << "each picture once";
    ASSERT_TRUE(a->image());
    EXPECT_EQ(a->image()->pixelAt(4, 4).r, 0xF0);
}

TEST_F(WebImageHost, AHostStillAwayIsAskedOncePerHoldAndAPictureItRefusesIsNotAskedAgain) {
    const auto a = platform::UIImageView::create();
    server.dropRequests(3);
    const double start = platform::RunLoop::now();
    EXWebImage::load(a, server.httpUrl("/pictures/a.svg"), nullptr);
    // Dropped at once and after each of two holds of ten seconds, answered after the third.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return a->addressedImage() == PictureState::shown; }, 60));
    EXPECT_NEAR(platform::RunLoop::now() - start, 30, 1);
    EXPECT_EQ(fetches, 1);

    // A host that answers without a picture is not asked for it again.
    const auto missing = platform::UIImageView::create();
    for (int i = 0; i < 3; ++i) {
        EXWebImage::load(missing, server.httpUrl("/pictures/none.svg"), nullptr);
        ASSERT_TRUE(settles([&] { return missing->addressedImage() == PictureState::failed; }));
        platform::RunLoop::runFor(15);
    }
    EXPECT_EQ(refusals, 1);
}

// A view that ended leaves its address to no view made where it lived, however
// many come and go: rows made and dropped as a list scrolls, with addresses
// that are no web address as well as with pictures fetched once for them all.
TEST_F(WebImageHost, AViewThatEndedLendsItsAddressToNoViewMadeWhereItLived) {
    for (const std::string address : {std::string("pictures/local.svg"), server.httpUrl("/pictures/a.svg")}) {
        for (int i = 0; i < 300; ++i) {
            const auto view = platform::UIImageView::create();
            ASSERT_EQ(EXWebImage::addressOf(*view), "") << address << ", view " << i;
            EXWebImage::load(view, address, nullptr);
            ASSERT_EQ(EXWebImage::addressOf(*view), address);
        }
    }
    const auto kept = platform::UIImageView::create();
    EXWebImage::load(kept, server.httpUrl("/pictures/a.svg"), nullptr);
    ASSERT_TRUE(settles([&] { return kept->addressedImage() == PictureState::shown; }));
    EXPECT_EQ(fetches, 1);
}

}  // namespace
}  // namespace Tradehall
