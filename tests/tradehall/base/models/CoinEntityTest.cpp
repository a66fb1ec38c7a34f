/*
 * Checks that a new coin entity takes its name from the language tables and that its fields can be
 * listed, set and read by name. The first test builds its own tables and points the process-wide
 * bundles at them; the second overwrites the name before reading it, so it does not depend on the
 * language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinEntity.hpp"

using namespace Tradehall;

namespace {

TEST(CoinEntity, StartsAsTheUnchosenCustomZoneChipInTheUsersLanguage) {
    const auto root = testsupport::makeTempDir("coinentity");
    // The two tables hold different texts, so the expected name shows that the Chinese bundle
    // answered and not the English fallback.
    for (const auto& [folder, text] : {std::pair{"en.lproj", "Custom"}, std::pair{"zh-Hans.lproj", "自选区"}}) {
        std::filesystem::create_directories(root / folder);
        std::ofstream(root / folder / "Localizable.json") << R"({"market_text_customZone": ")" << text << R"("})";
    }
    platform::Bundle::setMainPath(root);
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    Keelbase::LanguageHandler::shareInstance().bundle = platform::Bundle::withPath(root / "zh-Hans.lproj");

    const auto entity = CoinEntity::create();
    EXPECT_EQ(entity->name, "自选区");
    EXPECT_FALSE(entity->showLine);

    // Undoes the process-wide main path, so that later tests do not look into this temporary
    // folder.
    platform::Bundle::setMainPath({});
}

TEST(CoinEntity, FieldsAreReachableByNameInDeclaredOrder) {
    auto entity = CoinEntity::create();
    EXPECT_EQ(entity->getAllPropertys(), (std::vector<std::string>{"name", "showLine"}));

    entity->config(platform::Value::Object{{"name", platform::Value("BTC")}, {"showLine", platform::Value(true)}});
    EXPECT_EQ(entity->name, "BTC");
    EXPECT_TRUE(entity->showLine);
    const auto name = entity->getValueOfProperty("name");
    ASSERT_TRUE(name && name->string());
    EXPECT_EQ(*name->string(), "BTC");
}

}  // namespace
