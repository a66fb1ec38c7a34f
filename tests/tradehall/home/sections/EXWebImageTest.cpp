#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <tuple>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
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
        // A landscape picture in three upright bands: red, green and blue.
        for (const auto& [path, width, height] :
             {std::tuple{"/pictures/wide.svg", 690, 280}, std::tuple{"/pictures/large.svg", 3000, 1000}})
            server.registerEndpoint(path, [this, width = width, height = height](const ExchangeSim::Request&) {
                ++fetches;
                const std::string w = std::to_string(width), h = std::to_string(height), third = std::to_string(width / 3);
                ExchangeSim::Reply reply;
                reply.contentType = "image/svg+xml";
                reply.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h + R"(">)" +
                             R"(<rect width=")" + w + R"(" height=")" + h + R"(" fill="#00FF00"/>)" +
                             R"(<rect width=")" + third + R"(" height=")" + h + R"(" fill="#FF0000"/>)" + R"(<rect x=")" +
                             std::to_string(2 * width / 3) + R"(" width=")" + third + R"(" height=")" + h +
                             R"(" fill="#0000FF"/></svg>)";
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
    for (const std::string& address : {std::string("pictures/local.svg"), server.httpUrl("/pictures/a.svg")}) {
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

// A picture a view fills, cut at its sides, is kept as the part the view
// shows: the middle of a landscape picture in an upright box, at its own
// pixels when the screen shows them larger, at the screen's pixels when it has
// more; a view that fills no box keeps the whole picture.
TEST_F(WebImageHost, APictureAViewFillsIsKeptAsThePartItShowsAtNoMorePixelsThanTheScreenGivesIt) {
    ASSERT_EQ(platform::UIScreen::mainScreen().scale(), 3);
    struct Case {
        const char* path;
        platform::CGSize filled;
        int width, height;  // the pixels kept
    } cases[] = {
        // 162 x 238 points covered by a picture scaled up 2.55 times: 191 of its 690 columns show.
        {"/pictures/wide.svg", {162, 238}, 191, 280},
        // 100 x 100 points take 300 x 300 pixels of the screen: the middle 1,000 x 1,000 shrunk to them.
        {"/pictures/large.svg", {100, 100}, 300, 300},
        // No box: the whole picture.
        {"/pictures/wide.svg", {}, 690, 280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + std::to_string(c.filled.width) + " x " +
                     std::to_string(c.filled.height));
        const auto view = platform::UIImageView::create();
        EXWebImage::load(view, server.httpUrl(c.path), nullptr, c.filled);
        ASSERT_TRUE(settles([&] { return view->addressedImage() == PictureState::shown; }));
        const auto image = view->image();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), c.width);
        EXPECT_EQ(image->pixelHeight(), c.height);
        // The kept part is the middle of the picture: green at the centre, and
        // red and blue at its edges only where the whole picture is kept.
        const auto centre = image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
        EXPECT_EQ(std::tuple(centre.r, centre.g, centre.b), std::tuple(0, 255, 0));
        const auto left = image->pixelAt(1, image->pixelHeight() / 2);
        EXPECT_EQ(left.r == 255, c.width == 690) << "left edge " << int(left.r) << "," << int(left.g);
    }
    // A second view filling the same box takes the kept part without a fetch.
    const int fetched = fetches;
    const auto again = platform::UIImageView::create();
    EXWebImage::load(again, server.httpUrl("/pictures/wide.svg"), nullptr, {162, 238});
    EXPECT_EQ(again->addressedImage(), PictureState::shown);
    EXPECT_EQ(again->image()->pixelWidth(), 191);
    EXPECT_EQ(fetches, fetched);
}

}  // namespace
}  // namespace Tradehall
