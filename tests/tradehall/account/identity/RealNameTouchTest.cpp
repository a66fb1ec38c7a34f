#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameThreeVC.hpp"
#include "tradehall/account/identity/EXRealNameTwoVC.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

using namespace Tradehall;

namespace {

// Every view of type T in every window.
template <typename T>
int realNameCount() {
    int n = 0;
    std::function<void(const std::shared_ptr<platform::UIView>&)> walk =
        [&](const std::shared_ptr<platform::UIView>& v) {
            if (std::dynamic_pointer_cast<T>(v)) ++n;
            for (const auto& sub : v->subviews()) walk(sub);
        };
    for (const auto& w : platform::UIApplication::shared().windows()) walk(w);
    return n;
}

class RealNameTouch : public wallettest::WalletOnline {
protected:
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        settle(1);
        EXRealNameModelManager::shared().model = EXRealNameModel{};
        WalletOnline::TearDown();
    }
    // Step two with its three photos uploaded at the exchange.
    std::shared_ptr<EXRealNameTwoVC> stepTwoWithPhotos() {
        auto screen = EXRealNameTwoVC::create();
        screen->mainView()->realNameTwoEntity = {.familyName = "Sato",
                                                 .name = "Aiko",
                                                 .certificateType = "2",
                                                 .countryCode = "+81",
                                                 .certificateNumber = "TR1",
                                                 .numberCode = "392"};
        show(screen);
        auto photo = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.2, 0.4, 0.9), {200, 150});
        auto view = screen->mainView();
        for (std::size_t slot = 0; slot < 3; ++slot) {
            view->realBtnIndex = slot;
            view->photoPicked(photo);
            EXPECT_TRUE(settleUntil([&] { return view->tableViewRowDatas[slot].uploaded() && !view->uploading(); }));
        }
        settle(0.5);
        return screen;
    }
};

// Step two's success is heard by every flow screen still alive; only the
// first of them acts, so the opener is never popped and one sheet shows.
TEST_F(RealNameTouch, ASubmissionClosesTheFlowOnceWithOneSheet) {
    struct Case {
        const char* what;
        bool withEntry;
    };
    for (const Case c : {Case{"entry and step one", true}, Case{"step one alone", false}}) {
        auto opener = platform::UIViewController::create();
        auto nav = platform::UINavigationController::create(opener);
        window->setRootViewController(nav);
        if (c.withEntry) nav->pushViewController(EXRealNameCertificationChooseVC::create(), false);
        auto stepOne = EXRealNameOneVC::create();
        stepOne->mainView()->setupRows();
        nav->pushViewController(stepOne, false);
        settle(0.5);
        platform::NotificationCenter::defaultCenter().post(AppNotification::realNameTwo);
        settle(1.5);
        EXPECT_EQ(nav->viewControllers().size(), 1u) << c.what;
        EXPECT_EQ(nav->viewControllers().front(), opener) << c.what;
        EXPECT_EQ(realNameCount<EXRealNameThreeView>(), 1) << c.what;
        Keelbase::KeelbaseAlert::dismiss();
        settle(1);
    }
}

// A second tap while the submission is out sends nothing; a refusal gives
// Next back and leaves the user as they were.
TEST_F(RealNameTouch, NextStaysOffWhileTheSubmissionIsOutAndComesBackAfterARefusal) {
    auto screen = stepTwoWithPhotos();
    auto view = screen->mainView();
    ASSERT_TRUE(view->nextBtn->isEnabled());
    const auto before = UserInfoEntity::sharedInstance()->authLevel;
    exchange.script({.path = "user/v4/auth_realname", .delay = 1.0});
    view->submit();
    EXPECT_FALSE(view->nextBtn->isEnabled());
    view->submit();
    settle(0.3);
    view->submit();
    ASSERT_TRUE(settleUntil([&] { return !view->submitting(); }));
    EXPECT_EQ(api->requestCount("user/v4/auth_realname"), 1u);
    // The demo account is verified already: the exchange refuses.
    EXPECT_TRUE(view->nextBtn->isEnabled());
    EXPECT_EQ(UserInfoEntity::sharedInstance()->authLevel, before);
}

// An upload the exchange refuses leaves the slot without a reference, the
// list taking touches again and the indicator gone.
TEST_F(RealNameTouch, AFailedUploadUnlocksTheListAndKeepsNextOff) {
    auto screen = EXRealNameTwoVC::create();
    show(screen);
    auto view = screen->mainView();
    exchange.script({.path = "common/upload_img", .code = "10071", .msg = "Not a JPEG image"});
    view->realBtnIndex = 1;
    view->photoPicked(Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.2, 0.4, 0.9), {200, 150}));
    ASSERT_TRUE(settleUntil([&] { return !view->uploading(); }));
    settle(0.5);
    EXPECT_TRUE(view->tableView->isUserInteractionEnabled());
    EXPECT_FALSE(view->tableViewRowDatas[1].uploaded());
    EXPECT_TRUE(view->tableViewRowDatas[1].image) << "the photo stays to pick again";
    EXPECT_FALSE(view->nextBtn->isEnabled());
}

// A token request that fails must not open the one-time page an earlier
// run's reply named; the configuration decides instead.
TEST_F(RealNameTouch, AFailedTokenRequestOpensNoStalePage) {
    EXAppConfigModel config = EXAppConfigManager::shared()->cfgModel();
    config.interfaceSwitch = "1";
    EXAppConfigManager::shared()->applyConfig(config, false);
    EXRealNameModelManager::shared().model.openAuto = "1";
    EXRealNameModelManager::shared().model.toKenUrl = "https://kyc.example/one-time";
    auto entry = EXRealNameCertificationChooseVC::create();
    auto nav = show(entry);
    entry->mainView()->choose(*CountryList::regionWithDialingCode("+86"));
    exchange.script({.path = "kyc/Api/getToken", .code = "10002", .msg = "Busy"});
    tap(*entry->mainView()->nextBtn);
    ASSERT_TRUE(
        settleUntil([&] { return std::dynamic_pointer_cast<EXRealNameOneVC>(nav->topViewController()) != nullptr; }));
    EXPECT_FALSE(window->rootViewController()->presentedViewController()) << "no page opened";
    EXPECT_EQ(api->requestCount("kyc/Api/getToken"), 1u);
    EXPECT_TRUE(EXRealNameModelManager::shared().model.toKenUrl.empty());
}

}  // namespace
