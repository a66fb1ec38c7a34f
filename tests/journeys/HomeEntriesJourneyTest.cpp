#include "tests/journeys/Journey.hpp"

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/home/HomeAdverts.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/home/page/EXHomeOverlays.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"

namespace journey {

namespace {

// A screen-sized camera picture with the QR code of `text` inside the scan area.
std::filesystem::path homeCameraPicture(const std::string& text) {
    Keelbase::QRCodeCreate creator;
    platform::UIGraphicsImageRenderer renderer({375, 812}, {1, true});
    const auto image = renderer.image([&](platform::CGContext& ctx) {
        ctx.setFillColor(platform::UIColor::colorWithWhite(0.9));
        ctx.fill({0, 0, 375, 812});
        creator.creteScancode(text, 200, "H")->drawInRect({90, 260, 200, 200});
    });
    const auto path = testsupport::makeTempDir("homescan") / "camera.png";
    const auto bytes = image->pngData();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::int64_t homeNowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::milliseconds(static_cast<std::int64_t>(platform::RunLoop::wallTime() * 1000)))
        .count();
}

}  // namespace

// The bar's search field opens the pair search; its scan button asks a
// logged-out user to log in, and once logged in a code of plain words is
// refused with a word and a scanned web-login code is looked up and confirmed
// on the exchange.
TEST_F(Journey, TheHomeBarSearchesAndConfirmsAWebLoginFromAScannedCode) {
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    auto bar = onScreen<Tradehall::EXHomeNavBar>();
    ASSERT_TRUE(bar);
    look();
    // The covering button takes the tap on the placeholder's spot.
    tap(*bar->searchBar->searchBar);
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::MarketSearchVC>() || shows("Top searches"); })) << screen();
    EXPECT_TRUE(showsSoon("Top searches")) << screen();
    look();
    back();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();

    tap(*bar->qrBtn);
    ASSERT_TRUE(showsSoon("Log in")) << "logged out, the scan asks for a login:\n" << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Search coin")) << screen();

    // Plain words in a code are no login code: the scanner says so.
    {
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        platform::DeviceStandIns::shared().cameraImage = homeCameraPicture("Meet at the north gate at noon");
    }
    tap(*onScreen<Tradehall::EXHomeNavBar>()->qrBtn);
    EXPECT_TRUE(toastSoon("This code is not a login code", 15)) << screen();
    EXPECT_FALSE(shows("Confirm login")) << screen();
    settle(3);
    // The scanner stays for another code; the person goes back.
    back();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();

    const std::string code = exchange().accounts().openQrLogin();
    {
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        platform::DeviceStandIns::shared().cameraImage = homeCameraPicture(code);
    }
    mark();
    tap(*onScreen<Tradehall::EXHomeNavBar>()->qrBtn);
    ASSERT_TRUE(showsSoon("Confirm login", 15)) << screen();
    const auto looked = received("get_ip_by_qrcode");
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked.front().params.at("qrcodeId").as_string(), code);
    look();
    tap("Confirm login");
    EXPECT_TRUE(waitUntil([&] { return exchange().accounts().qrConfirmed(code); })) << screen();
}

// A picture from the album is read as the camera's is: a web-login code
// opens its confirmation once the album has gone, and a picture with no
// code says so in a box a person can read.
TEST_F(Journey, AnAlbumPictureOpensTheWebLoginOrSaysItHoldsNoCode) {
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    tap(*onScreen<Tradehall::EXHomeNavBar>()->qrBtn);
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    const auto fromAlbum = [&](const std::filesystem::path& picture) {
        {
            std::lock_guard lock(platform::DeviceStandIns::mutex());
            platform::DeviceStandIns::shared().cameraImage.clear();
            platform::DeviceStandIns::shared().libraryImage = picture;
        }
        tap(*onScreen<Tradehall::EXHomeNavBar>()->qrBtn);
        auto scanner = frontSoon<Keelbase::EXScanVc>(5);
        ASSERT_TRUE(scanner) << screen();
        tap(*scanner->albumBtn());
    };

    const std::string code = exchange().accounts().openQrLogin();
    fromAlbum(homeCameraPicture(code));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Confirm login", 15)) << screen();
    look();
    tap("Confirm login");
    EXPECT_TRUE(waitUntil([&] { return exchange().accounts().qrConfirmed(code); })) << screen();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();

    fromAlbum(homeCameraPicture(""));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(toastSoon("No code found", 10)) << screen();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
}

// An advert is fetched on one run and shows on the next; for everyone once
// a day, it does not show again on a third run the same day.
TEST_F(Journey, TheHomeAdvertShowsOnTheRunAfterItWasFetchedAndOnceADay) {
    exchange().homeAdverts().set(ExchangeSim::HomeAdverts::springAdvert(homeNowMillis()));
    restartProgram();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    ASSERT_TRUE(waitUntil([&] { return exchange().homeAdverts().pictureDownloads() > 0; })) << "no picture fetched";
    settle(1);
    EXPECT_FALSE(onScreen<Tradehall::EXStartAdAlert>()) << "the first run only keeps the advert";
    const auto asked = received("homepage_Elastic_Layer");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().params.at("terminalType"), "2");

    restartProgram();
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXStartAdAlert>() != nullptr; })) << screen();
    auto alert = onScreen<Tradehall::EXStartAdAlert>();
    EXPECT_TRUE(alert->adImageView->image());
    look();
    tap(*alert->closeBtn);
    EXPECT_TRUE(waitUntil([&] { return !onScreen<Tradehall::EXStartAdAlert>(); })) << screen();

    restartProgram();
    ASSERT_TRUE(showsSoon("Search coin")) << screen();
    settle(2);
    EXPECT_FALSE(onScreen<Tradehall::EXStartAdAlert>()) << "shown once today already";
}

}  // namespace journey
