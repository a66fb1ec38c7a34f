/*
 * Checks how filter sections are built: their kind, keys, placeholders and lists of choices. The
 * builders put the first field's items in items and those of a second field, or the markets of a
 * coin pair, in extraItems. The fixture's words give the localised texts, and market names come
 * from a lookup passed in or, without one, from the shared market store.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

using namespace Tradehall;

namespace {

class FilterModel : public testing::Test {
protected:
    sheettest::ScopedWords words{{{"filter_date_start", "Start"},
                                  {"filter_date_end", "End"},
                                  {"filter_mix_tradeCoinPair", "Pair"},
                                  {"filter_input_coinsymbol", "Coin"},
                                  {"filter_input_amount", "Amount"}}};
};

}  // namespace

TEST_F(FilterModel, NewSectionIsAnEmptyTextInput) {
    EXFilterDataModel model;
    EXPECT_EQ(model.filterType, AppFilterStyle::textInput);
    EXPECT_TRUE(model.leftKey.empty() && model.rightKey.empty() && model.title.empty());
    EXPECT_TRUE(model.items.empty() && model.extraItems.empty());
    EXPECT_FALSE(model.forceFilterItem);
    EXPECT_FALSE(model.itemListHiddenAll);
}

TEST(FilterStyle, RawValuesOutsideZeroToSixGiveNoKind) {
    struct Row {
        int raw;
        std::optional<AppFilterStyle> kind;
    };
    // The table covers both ends of the range and the first value beyond each: 0 and 6 give a
    // kind, -1 and 7 give an empty optional instead of a cast to an undefined enumerator.
    for (auto row : std::vector<Row>{{-1, std::nullopt},
                                     {0, AppFilterStyle::fold},
                                     {5, AppFilterStyle::selector},
                                     {6, AppFilterStyle::none},
                                     {7, std::nullopt}}) {
        EXPECT_EQ(appFilterStyleFromRaw(row.raw), row.kind) << row.raw;
    }
}

TEST_F(FilterModel, BuildersLocalisePlaceholdersButNotTitles) {
    auto input = EXFilterDataModel::inputFilter("amount", "filter_input_amount", "filter_input_amount", std::nullopt,
                                                platform::UIKeyboardType::decimalPad);
    // The same key is passed as title and as placeholder. It stays a key here and becomes "Amount"
    // in the placeholder, so callers must pass a title that is already localised.
    EXPECT_EQ(input->title, "filter_input_amount");
    EXPECT_EQ(input->keyBoardType, platform::UIKeyboardType::decimalPad);
    ASSERT_EQ(input->items.size(), 1u);
    EXPECT_EQ(input->items[0]->inputPlaceHolder, "Amount");
    EXPECT_EQ(input->items[0]->valueKey, "amount");
    EXPECT_EQ(input->items[0]->unit, "");
    EXPECT_EQ(EXFilterDataModel::inputFilter("a", "t", "already shown", "BTC", {})->items[0]->unit, "BTC");
    // A text that is no known key passes through unchanged, so a caller may hand over a finished
    // placeholder.
    EXPECT_EQ(EXFilterDataModel::inputFilter("a", "t", "already shown", "BTC", {})->items[0]->inputPlaceHolder,
              "already shown");

    auto dates = EXFilterDataModel::dateRange("begin", "end", "Time");
    EXPECT_EQ(dates->filterType, AppFilterStyle::datePair);
    ASSERT_EQ(dates->items.size(), 1u);
    ASSERT_EQ(dates->extraItems.size(), 1u);
    EXPECT_EQ(dates->items[0]->inputPlaceHolder, "Start");
    EXPECT_EQ(dates->items[0]->valueKey, "begin");
    EXPECT_EQ(dates->extraItems[0]->inputPlaceHolder, "End");
    EXPECT_EQ(dates->extraItems[0]->valueKey, "end");
}

TEST_F(FilterModel, CoinPairSectionNamesMarketsByTheCoinListAndFallsBackToTheMarketName) {
    auto lookup = [](const std::string& name) -> std::optional<std::string> {
        if (name == "usdt") return std::string("USDT");
        return std::nullopt;
    };
    // Of these three names the lookup knows just "usdt". The unknown "eth" and the empty name keep
    // their places in the list and are shown as they are, not dropped.
    auto section = EXFilterDataModel::makeCoinPairFilter({"usdt", "eth", ""}, lookup);
    EXPECT_EQ(section->filterType, AppFilterStyle::mix);
    EXPECT_EQ(section->title, "Pair");
    EXPECT_EQ(section->leftKey, "coin");
    EXPECT_EQ(section->rightKey, "market");
    EXPECT_TRUE(section->itemListHiddenAll);
    ASSERT_EQ(section->items.size(), 1u);
    EXPECT_EQ(section->items[0]->inputPlaceHolder, "Coin");
    ASSERT_EQ(section->extraItems.size(), 3u);
    std::vector<std::string> texts, values;
    for (auto& item : section->extraItems) {
        texts.push_back(item->text);
        values.push_back(item->valueKey);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"USDT", "eth", ""}));
    // The value follows the displayed name, not the market name that was passed in: "usdt" is
    // stored as "USDT". Whoever reads the chosen value gets the shown spelling.
    EXPECT_EQ(values, texts);

    auto empty = EXFilterDataModel::makeCoinPairFilter({}, lookup);
    EXPECT_EQ(empty->filterType, AppFilterStyle::mix);
    EXPECT_TRUE(empty->extraItems.empty());
}

TEST_F(FilterModel, CoinPairSectionReadsTheMarketStoresCatalogue) {
    EXAppMarketModel reply;
    reply.marketSort = {"USDT", "ETH"};
    // The catalogue names USDT but has no entry for ETH, so the second section item falls back to
    // the name in marketSort. The reply must be in the shared store before the builder without
    // arguments runs.
    platform::Value::Object usdt{{"name", "USDT"}, {"showName", "USDT-shown"}};
    reply.coinList = platform::Value::Object{{"USDT", usdt}};
    EXAppMarketManager::shared()->marketVm->setMarketModel(reply);
    auto section = EXFilterDataModel::makeCoinPairFilter();
    ASSERT_EQ(section->extraItems.size(), 2u);
    EXPECT_EQ(section->extraItems[0]->text, "USDT-shown");
    EXPECT_EQ(section->extraItems[1]->valueKey, "ETH");
}
