#include <gtest/gtest.h>

#include "tradehall/market/CoinEntity.hpp"
#include "tradehall/shell/language/LanguageTools.hpp"

using namespace Tradehall;

namespace {

TEST(CoinEntity, StartsAsTheUnchosenCustomZoneChip) {
    const auto entity = CoinEntity::create();
    EXPECT_EQ(entity->name, LanguageTools::getString("market_text_customZone"));
    EXPECT_FALSE(entity->showLine);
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
