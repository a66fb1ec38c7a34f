#pragma once

#include <zbar.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace sharetest {

// A 60-character invitation link, as the exchange hands them out.
inline const std::string kInviteLink = "https://invite.trovane.example/register?code=A1B2C3D&lang=en";

// The window with the program's texts, artwork and seams, a user with an
// invitation link and a screen at the given scale.
class ShareViewsFixture : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        seams = Tradehall::AppDelegate::installHooks();
        Keelbase::LanguageHandler::shareInstance().setToEnglish();
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        // As the start-up hands it to the contract framework.
        Swap::EXSwapPrivateConfig::shared().appName = Keelbase::KeelbaseStanders::getAppName();
        Tradehall::UserInfoEntity::sharedInstance()->inviteUrl = kInviteLink;
    }
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        platform::RunLoop::advance(1);
        seams = {};
        platform::UIScreen::mainScreen().setScale(3);
        platform::UIScreen::mainScreen().setSize({375, 812});
        PresenterFixture::TearDown();
    }

    // The short message over the top screen now, "<none>" without one.
    std::string toast() const {
        auto hud = progresshud::ProgressHUD::HUDForView(root->view());
        return hud ? hud->label()->text() : std::string("<none>");
    }

    Tradehall::AppDelegate::ShellSeams seams;
};

// Every QR code zbar reads in a picture.
inline std::vector<std::string> zbarCodes(const platform::UIImage& image) {
    const int width = image.pixelWidth(), height = image.pixelHeight();
    std::vector<unsigned char> grey(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = image.pixelAt(x, y);
            // Over white, as the picture would be seen.
            const int a = p.a;
            const auto over = [a](int c) { return c + (255 - a); };
            grey[static_cast<std::size_t>(y) * width + x] =
                static_cast<unsigned char>((over(p.r) * 299 + over(p.g) * 587 + over(p.b) * 114) / 1000);
        }
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image picture(static_cast<unsigned>(width), static_cast<unsigned>(height), "Y800", grey.data(), grey.size());
    scanner.scan(picture);
    std::vector<std::string> read;
    for (auto symbol = picture.symbol_begin(); symbol != picture.symbol_end(); ++symbol)
        read.push_back(symbol->get_data());
    return read;
}

// With TRADEHALL_DOCS_PICTURES=1, writes the PNG bytes as the README's picture docs/<name>.
inline void docsPicture(const std::string& name, const std::vector<std::uint8_t>& png) {
    const char* wanted = std::getenv("TRADEHALL_DOCS_PICTURES");
    if (!wanted || std::string(wanted) != "1" || png.empty()) return;
    std::ofstream out(testsupport::resourcesDir().parent_path() / "docs" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace sharetest
