/*
 * Saves the choice between latest and mark price through the fixture's test server and checks
 * three things each time: the answer given to the callback, the request that was sent, and the
 * setting kept locally with its explanation text. The cases run in order against one stored
 * setting, so each starts from what the case before it left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSPriceTypeVm.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace pricetypevm {

using platform::RunLoop;
using Swap::EXSPriceTypeVm;

constexpr const char* kSave = "user/edit_user_page_config";

class PriceTypeVm : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        ContractClientFixture::SetUp();
        // Cleared before and after each test, so no stored choice leaks into or out of it.
        Swap::EXStoreData::setStoreObjectAndKey(std::nullopt, EXSPriceTypeVm::kNewPriceKey);
    }
    void TearDown() override {
        Swap::EXStoreData::setStoreObjectAndKey(std::nullopt, EXSPriceTypeVm::kNewPriceKey);
        ContractClientFixture::TearDown();
    }
};

// The choice goes to the server for the contract; the local setting and
// what the sheet explains follow only a save the server took.
TEST_F(PriceTypeVm, TheSettingFollowsOnlyASaveTheServerTook) {
    struct Case {
        const char* what;
        bool loggedIn;
        bool latest;
        const char* basis;
        bool taken;
        bool storedAfter;
    };
    // The order matters: the second case leaves the mark price stored, so if the refused third
    // save wrote its choice anyway, latestStored() would turn true.
    const Case cases[] = {
        {"the latest price", true, true, "0", true, true},
        {"back to the mark price", true, false, "1", true, false},
        {"the latest price, refused", false, true, "0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.loggedIn)
            logIn("tok-price");
        else
            api->setValidToken("someone-else");
        // Stays empty until the callback runs, which tells a refusal (false) from no answer yet.
        std::optional<bool> took;
        EXSPriceTypeVm::save(2, c.latest, [&](bool ok) { took = ok; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return took.has_value(); }, testsupport::kWait));
        EXPECT_EQ(*took, c.taken);
        const auto sent = api->lastRequest(kSave);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->textParam("priceBasis"), c.basis);
        EXPECT_EQ(sent->numberParam("contractId", 0), 2);
        EXPECT_EQ(EXSPriceTypeVm::latestStored(), c.storedAfter);
        EXPECT_EQ(EXSPriceTypeVm::explanation(EXSPriceTypeVm::latestStored()),
                  Swap::EXLanguageTools::getString(c.storedAfter ? "cl_roi_4" : "cl_roi_5"));
    }
}

}  // namespace pricetypevm
