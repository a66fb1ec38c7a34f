#include <gtest/gtest.h>

#include <string>

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/profile/EXSetLanguageVm.hpp"

namespace setlanguagevm {

using platform::RunLoop;

constexpr const char* kPublicInfo = "common/public_info";

class SetLanguageVm : public contractclienttest::ContractClientFixture {
protected:
    void TearDown() override {
        Tradehall::LanguageTools::shareInstance().selectedLan = {};
        Swap::EXLanguageTools::shareInstance().setLanguage("en_US");
        ContractClientFixture::TearDown();
    }
};

// The language picked is the program's and the contract framework's, and the
// contract framework's public information is asked for again in it.
TEST_F(SetLanguageVm, ThePickedLanguageIsSpokenAndTheContractsAreAskedForInIt) {
    struct Case {
        const char* id;
        const char* sent;  // the language the public information is asked in
    };
    for (const auto& c : {Case{"zh-CN", "zh_CN"}, Case{"en-US", "en_US"}}) {
        SCOPED_TRACE(c.id);
        Tradehall::AppCfgLanListItem item;
        item.id = c.id;
        item.name = c.id;
        const auto asked = api->requestCount(kPublicInfo);
        Tradehall::EXSetLanguageVm::speak(item);
        ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount(kPublicInfo) == asked + 1; }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(Tradehall::LanguageTools::shareInstance().selectedLan.id, c.id);
        EXPECT_EQ(api->lastRequest(kPublicInfo)->header("exchange-language"), c.sent);
    }
}

}  // namespace setlanguagevm
