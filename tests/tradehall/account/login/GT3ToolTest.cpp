/*
 * Checks which captcha language code is picked for the app's language: the first listed entry
 * found in the name wins, and a language without an entry, such as de_DE, gives an empty text.
 */
#include <gtest/gtest.h>

#include "tradehall/account/login/GT3Tool.hpp"

namespace Tradehall {
namespace {

TEST(OutsideCaptchaLanguage, TheFirstListedCodeTheLanguageContainsWins) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"zh_CN", "zh-cn"}, {"el_GR", "zh-tw"}, {"en_US", "en"},    {"ko_KR", "ko-kr"}, {"vi_VN", "vi"},
        {"ja_JP", "ja-jp"}, {"th_TH", "th"},    {"id_ID", "id-cn"}, {"de_DE", ""},      {"", ""},
    };
    for (const auto& [language, code] : cases) EXPECT_EQ(GT3Tool::setLan(language), code) << language;
}

}  // namespace
}  // namespace Tradehall
