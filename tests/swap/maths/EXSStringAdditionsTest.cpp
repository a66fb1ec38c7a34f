#include "swap/maths/EXSStringAdditions.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Swap::NSStringAdditions;

TEST(EXSStringAdditions, IdentityNumbersFollowTheCheckCharacterAndBothCenturies) {
    EXPECT_TRUE(validateIDCardNumber("11010519491231002X"));
    EXPECT_TRUE(validateIDCardNumber("  11010519491231002X\n"));
    EXPECT_FALSE(validateIDCardNumber("11010519491231002x"));  // pattern passes, check does not
    EXPECT_FALSE(validateIDCardNumber("110105194912310021"));
    EXPECT_TRUE(validateIDCardNumber("110105200001010016"));     // born in 2000
    EXPECT_FALSE(validateIDCardNumber("990105194912310021"));    // no such area
    EXPECT_TRUE(validateIDCardNumber("110105000229001"));        // 15 digits, "00" counted as a leap year
    EXPECT_FALSE(isValidPersonIDCardNumber("110105000229001"));  // 1900 is no leap year
    EXPECT_TRUE(isValidPersonIDCardNumber("110105491200001"));   // day 00 has no lower bound
    EXPECT_TRUE(isValidPersonIDCardNumber("110105200001010016"));
    EXPECT_FALSE(isValidPersonIDCardNumber(" 11010519491231002X"));
}

TEST(EXSStringAdditions, CardsAddressesAndPhones) {
    EXPECT_TRUE(isValidBankCardNumber("4111111111111111"));
    EXPECT_FALSE(isValidBankCardNumber("4111111111111112"));
    EXPECT_FALSE(isValidBankCardNumber(""));
    EXPECT_FALSE(isValidBankCardNumber("abcd"));
    EXPECT_TRUE(isValildIPAddress("192.168.0.255"));
    EXPECT_FALSE(isValildIPAddress("a.b.c.d"));
    EXPECT_FALSE(isValildIPAddress("1.2.3.256"));
    EXPECT_FALSE(isValildIPAddress("1.2.3"));
    EXPECT_TRUE(isValidIPPort("65535"));
    EXPECT_FALSE(isValidIPPort("65536"));
    EXPECT_TRUE(validateMobileNumber("13812345678"));
    EXPECT_FALSE(validateMobileNumber("12812345678"));
    EXPECT_EQ(mobileNumberServiceName("13512345678"), "China Mobile");
    EXPECT_EQ(mobileNumberServiceName("13012345678"), "China Unicom");
    EXPECT_EQ(mobileNumberServiceName("13312345678"), "China Telecom");
    EXPECT_EQ(mobileNumberServiceName("15412345678"), "Unknow");
    EXPECT_TRUE(validateEmailAddress("a.b@example.com"));
    EXPECT_FALSE(verifyEmail("a.b@example.com"));
    EXPECT_FALSE(validateURL("https://example.com"));
    EXPECT_TRUE(validateURL("10.0.0.1:8080/path"));
    EXPECT_TRUE(isChineseAlphabet("abc中文"));
    EXPECT_FALSE(isChineseAlphabet("abc1"));
    EXPECT_TRUE(validatePassword("      "));
    EXPECT_FALSE(isValidPassword("      "));
    EXPECT_TRUE(isPureInt(" -12"));
    EXPECT_FALSE(isPureInt("12a"));
}

TEST(EXSStringAdditions, MoneyFieldFilterAllowsDeletionsAndAtMostTwoDecimals) {
    std::string field;
    EXPECT_TRUE(isValidMoneyWithTextField(field, 0, 0, 0, "5"));
    EXPECT_FALSE(isValidMoneyWithTextField(field, 0, 0, 0, "0"));
    EXPECT_EQ(field, "0.");
    field = "12.3";
    EXPECT_TRUE(isValidMoneyWithTextField(field, 0, 4, 0, "4"));
    EXPECT_FALSE(isValidMoneyWithTextField(field, 0, 5, 0, "4"));
    // An over-long text still shrinks.
    field = "123456789";
    EXPECT_TRUE(isValidMoneyWithTextField(field, 4, 8, 1, ""));
    EXPECT_FALSE(isValidMoneyWithTextField(field, 4, 9, 0, "1"));
    EXPECT_TRUE(isValidMoneyWithRange("12", 2, 0, "."));
    EXPECT_TRUE(isValidMoneyWithRange("0.1", 3, 0, "2"));
    EXPECT_FALSE(isValidMoneyWithRange("0", 1, 0, "0"));
    EXPECT_FALSE(isValidMoneyWithRange("12.34", 5, 0, "5"));
    EXPECT_FALSE(isValidMoneyWithRange("12345678901234", 14, 0, ""));
}

TEST(EXSStringAdditions, FormatsAndSafeAddresses) {
    EXPECT_EQ(md5_16("abc"), "3cd24fb0d6963f7d");
    EXPECT_EQ(stringWithDecial(std::string_view("2"), 3.14159), "3.14");
    EXPECT_EQ(stringWithDecial(std::nullopt, 3.6), "4");
    EXPECT_EQ(stringWithDecial(std::string_view("%n%s"), 3.6), "4");  // never a format
    const std::pair<double, const char*> meters[] = {{7.9, "7"},    {157, "150"},  {1999, "1"},
                                                     {10999, "10"}, {11000, "10"}, {125000, "120"}};
    for (const auto& [meter, shown] : meters) EXPECT_EQ(meterStringWithCGFloatMeter(meter), shown) << meter;
    EXPECT_EQ(roundUpNum(1001, ""), "1.1k");
    EXPECT_EQ(roundUpFloorfNum(1099, ""), "1k");
    EXPECT_EQ(roundUpFloorfNum(1550, "m"), "1.5km");
    EXPECT_EQ(roundUpFloorfNum(999, "m"), "999m");
    EXPECT_EQ(bankCardNumberHidePrivacyInfo("12345678"), "12345678");
    EXPECT_EQ(bankCardNumberHidePrivacyInfo("123456789"), "1234*****6789");
    EXPECT_EQ(URLWithBaseURLString("https://h/api", "get", {}), "https://h/api?method=get");
    EXPECT_EQ(URLWithBaseURLString("https://h/api", "a b", {{"k", "x&y=1"}}), "https://h/api?method=a%20b&x%26y%3D1");
    EXPECT_EQ(telURL("+86 138-1234;5678"), "tel:+8613812345678");
    EXPECT_EQ(telURL("javascript:alert(1)"), "tel:1");
    EXPECT_EQ(telURL("abc"), std::nullopt);
    EXPECT_EQ(getCurrentDeviceModel("iPhone7,2"), "iPhone 6");
    EXPECT_EQ(getCurrentDeviceModel("Pixel9"), "Pixel9");
}

}  // namespace
