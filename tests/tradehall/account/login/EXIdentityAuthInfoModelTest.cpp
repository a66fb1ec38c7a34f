/*
 * Checks how an identity model is filled from a JSON dictionary and how it masks a name and an ID
 * number for display. The filling test goes through a parsing helper, while the masking test sets
 * the fields directly, so a parsing fault cannot hide a masking one.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tradehall/assets/deposits/EXIdentityAuthInfoModel.hpp"

namespace Tradehall {
namespace {

EXIdentityAuthInfoModel identityFrom(const std::string& json) {
    return EXIdentityAuthInfoModel::fromDictionary(*platform::json::parse(json)->object());
}

TEST(IdentityAuthInfo, IsFilledByKeyNameAndAMissingKeyStaysEmpty) {
    const auto info = identityFrom(R"({"userName": "Ada Lovelace"})");
    EXPECT_EQ(info.userName, "Ada Lovelace");
    EXPECT_EQ(info.idNumber, "");
    EXPECT_EQ(EXIdentityAuthInfoModel{}.userName, "");
    EXPECT_EQ(identityFrom(R"({"userName": null, "idNumber": 12345678})").idNumber, "12345678");
}

TEST(IdentityAuthInfo, NameAndNumberAreShownMaskedUnlessTheServerMaskedThem) {
    struct Case {
        std::string name, id, shownName, shownId;
    };
    // An ID number keeps two characters at each end: G12345678 has nine, so five become stars.
    // 1234 would leave nothing between its ends and is starred whole.
    const std::vector<Case> cases = {
        {"Ada Lovelace", "G12345678", "A***********", "G1*****78"},
        {"张三", "110101199003074512", "张*", "11**************12"},
        {"Q", "1234", "*", "****"},
        {"A****", "G1*****78", "A****", "G1*****78"},  // masked by the server
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXIdentityAuthInfoModel info;
        info.userName = c.name;
        info.idNumber = c.id;
        EXPECT_EQ(info.displayUserName(), c.shownName) << c.name;
        EXPECT_EQ(info.displayIdNumber(), c.shownId) << c.id;
    }
}

}  // namespace
}  // namespace Tradehall
