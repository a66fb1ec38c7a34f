#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/network/DLService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

using namespace Tradehall;

TEST(DLService, AddressesAndFileNames) {
    EXPECT_EQ(DLService::downloadAsset("updateV3.json").url(), DLService::lineListBucket() + "updateV3.json");
    EXPECT_EQ(DLService::downloadCustomAsset("update_7.json").url(),
              DLService::customLineListBucket() + "update_7.json");
    EXPECT_EQ(DLService::downloadLan("https://cdn.example/lan/en.json").url(), "https://cdn.example/lan/en.json");
    EXPECT_FALSE(DLService::downloadLan("http://cdn.example/lan/en.json").url());
    EXPECT_FALSE(DLService::downloadLan("not an address").url());

    struct Case {
        const char* name;
        bool safe;
    };
    for (const auto& c : std::vector<Case>{{"en_US.json", true},
                                           {"update_1000.json", true},
                                           {"", false},
                                           {".", false},
                                           {"..", false},
                                           {"../settings.json", false},
                                           {"a/b.json", false},
                                           {"a b.json", false}}) {
        EXPECT_EQ(DLService::isSafeFileName(c.name), c.safe) << c.name;
    }
}

TEST(DLService, CustomListWithoutCompanyFailsWithoutWriting) {
    auto dir = testsupport::makeTempDir("no-info");
    platform::Bundle::setMainPath(dir);
    std::optional<std::string> error;
    DLService::downloadCustomAsset("x").request(
        [&](const std::optional<std::filesystem::path>& file, const std::string& why) {
            EXPECT_FALSE(file);
            error = why;
        });
    platform::RunLoop::runPending();
    platform::Bundle::setMainPath({});
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "no usable file name");
}

TEST(EXNetworkHostsModel, DefaultsAndListsOfObjects) {
    auto empty = EXNetworkHostsModel::fromDictionary({});
    EXPECT_TRUE(empty.ios_on);
    EXPECT_FALSE(empty.android_on);
    EXPECT_EQ(empty.retryCount, 5);
    EXPECT_EQ(empty.retryInterval, 10);
    EXPECT_EQ(empty.differance, 500);
    EXPECT_EQ(empty.merge_open, "0");

    auto parsed = platform::json::parse(
        R"({"links":[{"hostName":"a.example","hostFileName":"a"},"junk",3],"ws_links":"not a list",)"
        R"("special_list":[{"host":"s"}],"retryCount":"7","ios_on":false})");
    auto model = EXNetworkHostsModel::fromDictionary(*parsed->object());
    ASSERT_EQ(model.links.size(), 1u);
    EXPECT_EQ(model.links[0].hostName, "a.example");
    EXPECT_TRUE(model.ws_links.empty());
    ASSERT_EQ(model.special_list.size(), 1u);
    EXPECT_TRUE(model.special_list[0].isRoot);
    EXPECT_EQ(model.retryCount, 7);
    EXPECT_FALSE(model.ios_on);
}
