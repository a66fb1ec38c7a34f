#include <gtest/gtest.h>

#include "exchange-sim/core/Server.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

using namespace Tradehall;
namespace bjson = boost::json;

TEST(UploadAddress, JoinsEndpointAndKeyWithOneSlash) {
    struct Case {
        const char* ossUrl;
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"https://oss.example.com", "img/AB.png", "https://bkt.oss.example.com/img/AB.png"},
        {"https://oss.example.com/", "img/AB.png", "https://bkt.oss.example.com/img/AB.png"},
        {"https://oss.example.com", "/img/AB.png", "https://bkt.oss.example.com/img/AB.png"},
        {"http://oss.example.com", "AB.png", "http://bkt.oss.example.com/AB.png"},
        {"oss.example.com", "AB.png", "bkt.oss.example.com/AB.png"},
    };
    for (const auto& c : cases) {
        UploadFileTokenEntity entity;
        entity.bucketName = "bkt";
        entity.ossUrl = c.ossUrl;
        EXPECT_EQ(uploadObjectURL(entity, c.key), c.expected) << c.ossUrl << " " << c.key;
    }
}

TEST(UploadAddress, KeysComeFromCatalogAndDataDigest) {
    UploadFileTokenEntity entity;
    entity.catalog = "upload/";
    const std::vector<std::uint8_t> a = {1, 2, 3};
    const std::vector<std::uint8_t> b = {1, 2, 4};
    const auto keyA = uploadObjectKey(entity, a);
    EXPECT_EQ(keyA, uploadObjectKey(entity, a));
    EXPECT_NE(keyA, uploadObjectKey(entity, b));
    EXPECT_EQ(keyA.rfind("upload/", 0), 0u);
    EXPECT_EQ(keyA.size(), std::string("upload/").size() + 32 + 4);
    EXPECT_EQ(keyA.substr(keyA.size() - 4), ".png");
}

class Uploader : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        ASSERT_TRUE(server.start());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        server.registerEndpoint("common/upload_img", [this](const ExchangeSim::Request&) {
            ++uploads;
            return ExchangeSim::success(uploadData);
        });
        server.registerEndpoint("common/get_image_token", [this](const ExchangeSim::Request& r) {
            ++tokenFetches;
            operateTypes.push_back(std::string(r.params.as_object().at("operate_type").as_string()));
            return ExchangeSim::success(tokenData);
        });
    }
    void TearDown() override { server.stop(); }

    std::vector<std::string> publishAfterUpload(const std::shared_ptr<EXImageUploader>& uploader,
                                                const std::string& kind) {
        std::vector<std::string> seen;
        auto d = uploader->rx_imgUrl.subscribe([&](const std::string& s) { seen.push_back(s); });
        const int before = uploads;
        uploader->upload({0xFF, 0xD8, 0xFF}, "1", kind);
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return seen.size() > 1; }, 10.0));
        EXPECT_EQ(uploads, before + 1);
        d.dispose();
        return seen;
    }

    nettest::UIRecorder ui;
    ExchangeSim::Server server;
    bjson::value uploadData;
    bjson::value tokenData;
    int uploads = 0;
    int tokenFetches = 0;
    std::vector<std::string> operateTypes;
};

TEST_F(Uploader, ApiRoutePublishesNameOrAddress) {
    auto uploader = EXImageUploader::create();
    uploadData = bjson::object{{"filename", "a.png"}, {"base_image_url", "https://cdn.example/"}, {"filenameStr", ""}};
    EXPECT_EQ(publishAfterUpload(uploader, "all").back(), "https://cdn.example/a.png");
    uploadData =
        bjson::object{{"filename", "a.png"}, {"base_image_url", "https://cdn.example/"}, {"filenameStr", "b.png"}};
    EXPECT_EQ(publishAfterUpload(uploader, "half").back(), "b.png");
    EXPECT_TRUE(ui.toasts.empty());
    uploadData = bjson::object{{"filename", "a.png"}};
    EXPECT_EQ(publishAfterUpload(uploader, "all").back(), "");
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_imgUploadFail"});
}

TEST_F(Uploader, CredentialsWithoutTokenEndTheAttemptAfterOneFetch) {
    ui.uploadType = "1";
    tokenData = bjson::object{{"AccessKeyId", "id"}, {"SecurityToken", ""}, {"ossUrl", "https://oss.example.com"}};
    auto uploader = EXImageUploader::create();
    uploader->upload({1, 2, 3}, "1", "all");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !ui.toasts.empty(); }, 10.0));
    platform::RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(tokenFetches, 1);
    EXPECT_EQ(operateTypes, std::vector<std::string>{"1"});
    EXPECT_EQ(uploader->ossEntity->AccessKeyId, "id");
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_imgUploadFail"});
}

// A screen waits for the next name to unlock its list: a storage attempt that
// cannot go ahead still publishes one, empty.
TEST_F(Uploader, AStorageAttemptThatEndsEarlyPublishesAnEmptyName) {
    ui.uploadType = "1";
    tokenData = bjson::object{{"AccessKeyId", "id"}, {"SecurityToken", ""}, {"ossUrl", "https://oss.example.com"}};
    auto uploader = EXImageUploader::create();
    std::vector<std::string> seen;
    auto d = uploader->rx_imgUrl.subscribe([&](const std::string& s) { seen.push_back(s); });
    uploader->upload({1, 2, 3}, "1", "all");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return seen.size() > 1; }, 10.0));
    EXPECT_EQ(seen.back(), "");
    d.dispose();
}
