/*
 * Checks how a gameJump address is parsed into EXGameJumpManager's paraDic and when the request it
 * carries leads to the author screen. A counting presenter and a fake tools UI take the place of
 * the real screens, so each outcome shows as a number. The manager is a shared instance that keeps
 * the pending request between calls, which is why the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/shell/tools/FakeBusinessToolsUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using Params = std::map<std::string, std::string>;

namespace {

class CountingGameJumpPresenter final : public EXGameJumpPresenter {
public:
    int presented = 0;
    void presentAuthorScreen() override { ++presented; }
};

class GameJump : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("gamejump"); }
    static void logIn(const std::string& mobile) {
        EXPECT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok")), "token"));
        UserInfoEntity::sharedInstance()->mobileNumber = mobile;
    }
    std::shared_ptr<CountingGameJumpPresenter> presenter = std::make_shared<CountingGameJumpPresenter>();
    ScopedEXGameJumpPresenter presenterScope{presenter};
    // Bound to the counter inside presenter, so presenter has to be declared first; the tests then
    // read the live count.
    const int& presented = presenter->presented;
    toolstest::ScopedFakeTools tools;
    // Counts the forms the fake UI has been asked to show; in these tests that is the login form.
    int logins() const { return static_cast<int>(tools.ui->forms.size()); }
};

}  // namespace

TEST_F(GameJump, PairsAreSplitAtAmpersandAndEqualsAndMalformedPartsAreSkipped) {
    struct Case {
        std::string url;
        std::optional<Params> params;
    };
    // In the first case "bare" has no equals sign and "a=b=c" has two, so both are dropped and two
    // pairs remain. A repeated key keeps its last value: k=1&k=2 gives k as "2". No pairs at all
    // still gives an empty map, whereas an address that is no gameJump gives nullopt.
    const std::vector<Case> cases{
        {"gameJump://gameName=Go&gameScheme=go://x&bare&a=b=c", Params{{"gameName", "Go"}, {"gameScheme", "go://x"}}},
        {"gameJump://", Params{}},
        {"gameJump://k=1&k=2", Params{{"k", "2"}}},
        {"gameJump://gameToken=a b&gameId=7", Params{{"gameId", "7"}}},  // a value with a space is refused
        {"gameJump://ga%me=1&=x&gameId=", Params{{"gameId", ""}}},       // keys must be plain names
        {"gamejump://gameName=Go", std::nullopt},                        // the scheme is case-sensitive
        {"https://example.com/?gameJump://a=b", std::nullopt},
    };
    // The cases share one manager, so the nullopt cases also show that a foreign address clears
    // the map left by the case before.
    for (const auto& c : cases) {
        handleGameJumpUrl(c.url);
        EXPECT_EQ(EXGameJumpManager::shareInstance().paraDic, c.params) << c.url;
    }
}

TEST_F(GameJump, RequestWaitsForALoginAndNeedsAMobileNumber) {
    handleGameJumpUrl("gameJump://gameName=Go");
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(presented, 0);

    // A token without a mobile number is not enough. The request stays pending, though, as the
    // same call presents the screen once the number is there.
    logIn("");
    EXGameJumpManager::shareInstance().presentAuthorVc();
    EXPECT_EQ(presented, 0);

    logIn("13800000000");
    EXGameJumpManager::shareInstance().presentAuthorVc();
    EXPECT_EQ(presented, 1);

    // An address without parameters is still a request, and with the user logged in it is
    // presented at once without a second login form.
    handleGameJumpUrl("gameJump://");
    EXPECT_EQ(presented, 2);
    EXPECT_EQ(logins(), 1);

    // Another address drops the pending request.
    handleGameJumpUrl("trovane://home/market");
    EXGameJumpManager::shareInstance().presentAuthorVc();
    EXPECT_EQ(presented, 2);
}
