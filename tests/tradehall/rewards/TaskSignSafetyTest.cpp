/*
 * Checks which safety settings the sign-in panel asks for, given the day's rules and what the user
 * has already done. The fixture puts its own user in the shared slot, and each case resets that
 * user, gives a new panel its rules and calls the check. The result is read twice, from the return
 * value and from the sheet found in the alert window. A sheet has to be dismissed and settled
 * before the next case, or the search could find the old one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"
#include "tradehall/rewards/EXTaskSIgnMainView.hpp"

using namespace Tradehall;

namespace {

class TaskSignSafety : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        user = std::make_shared<UserInfoEntity>();
        // The slot and the member share one object, so a case can rewrite the user in place and
        // the slot sees it.
        UserInfoEntity::entity() = user;
    }
    void TearDown() override {
        // The sheet is taken down and its closing run out while the base fixture still stands.
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        PresenterFixture::TearDown();
    }

    // The safety sheet on show, if any.
    std::shared_ptr<EXOTCSafetyAlert> shownSheet() {
        // Having no alert window simply means that no sheet is up. Otherwise its view tree is
        // searched for the sheet's type.
        auto window = entryWindow();
        if (!window) return nullptr;
        std::vector<std::shared_ptr<platform::UIView>> pending = window->subviews();
        while (!pending.empty()) {
            auto view = pending.back();
            pending.pop_back();
            if (auto alert = std::dynamic_pointer_cast<EXOTCSafetyAlert>(view)) return alert;
            for (const auto& child : view->subviews()) pending.push_back(child);
        }
        return nullptr;
    }

    std::shared_ptr<UserInfoEntity> user;
};

}  // namespace

// Signing in asks for what the day's rules require and the user has not done,
// in one sheet of those settings; with nothing missing it goes ahead.
TEST_F(TaskSignSafety, SigningInOffersTheSettingsItsRulesStillNeed) {
    struct Case {
        const char* what;
        int kyc, twoCheck;
        const char* authLevel;
        const char* googleStatus;
        bool signs;
        // The sheet's items in order. When both settings are asked for and one is missing, both
        // are listed, including the authenticator that is already bound.
        std::vector<SafetyTypes> offered;
    };
    const std::vector<Case> cases = {
        {"no rule", 0, 0, "0", "0", true, {}},
        {"identity asked, not verified", 1, 0, "0", "0", false, {SafetyTypes::reaName}},
        {"identity asked and verified", 1, 0, "1", "0", true, {}},
        {"authenticator asked, not bound", 0, 1, "0", "0", false, {SafetyTypes::bindGoogle}},
        {"both asked, only the authenticator done", 1, 1, "0", "1", false,
         {SafetyTypes::reaName, SafetyTypes::bindGoogle}},
        {"both asked and done", 1, 1, "1", "1", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *user = UserInfoEntity{};
        user->authLevel = c.authLevel;
        user->googleStatus = c.googleStatus;
        auto panel = EXTaskSIgnMainView::create();
        root->view()->addSubview(panel);
        EXSignInInfo info;
        info.isKyc = c.kyc;
        info.isTwoCheck = c.twoCheck;
        panel->signModel = info;

        EXPECT_EQ(panel->checkSignConditions(), c.signs);
        // The check returns its answer at once, but the sheet needs the run loop before it can be
        // found.
        settle();
        auto sheet = shownSheet();
        if (c.offered.empty()) {
            EXPECT_FALSE(sheet);
        } else {
            ASSERT_TRUE(sheet);
            std::vector<SafetyTypes> offered;
            for (const auto& item : sheet->items) offered.push_back(item.type);
            EXPECT_EQ(offered, c.offered);
        }
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        panel->removeFromSuperview();
    }
}
