/*
 * Exercises three pieces of the contract info screens: the settings rows, the insurance fund's
 * amounts with its chart and list data, and the layout of a settings cell. The fixture points the
 * bundle at the test resources and selects English, and expected texts are looked up by key
 * through the shared language tool instead of being spelled out. The rows are built anew from the
 * user defaults on each call, so a test writes a default and simply asks again. Language, defaults
 * and public contract info live in shared objects, so the order of writes within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSwapInsuranceFundViewController.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/settings/EXSwapSettingVc.hpp"
#include "tests/support/TestSupport.hpp"

using Swap::EXSContractSetItem;
using Swap::EXSwapInsuranceFundViewController;

namespace {

class ContractScreenTexts : public testing::Test {
protected:
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
    }
    void TearDown() override { platform::Bundle::setMainPath({}); }
    static std::string text(const char* key) { return Swap::EXLanguageTools::getString(key); }
    // Collects only the value texts, in row order, from a fresh build of the rows. Calling it
    // after a default changes is enough to see the new value; nothing has to be reloaded.
    static std::vector<std::string> values() {
        std::vector<std::string> shown;
        for (const auto& row : EXSContractSetItem::getSetDatalist()) shown.push_back(row.contentValue);
        return shown;
    }
};

}  // namespace

TEST_F(ContractScreenTexts, SettingsRowsFollowWhatIsStored) {
    auto& defaults = platform::UserDefaults::standard();
    // Nothing stored: the first option of each, the confirmation on, no chart.
    auto rows = EXSContractSetItem::getSetDatalist();
    ASSERT_EQ(rows.size(), 5u);
    // Row 2 is the confirmation switch: its text is empty and its state sits in open, which is why
    // it needs its own check each time.
    EXPECT_EQ(values(), (std::vector<std::string>{text("cp_contract_setting_text15"), text("cp_overview_text9"), "",
                                                  text("cp_set_3"), text("cp_extra_text88")}));
    EXPECT_TRUE(rows[2].open);
    EXPECT_EQ(rows[4].titleDes, text("cp_tip_text26"));
    for (const auto& row : rows) EXPECT_FALSE(row.title.empty());

    // What the server's configuration stores, as booleans, reads as set.
    defaults.setBool("SL_HOLD_MODE", true);
    defaults.setBool("EXS_UNIT_VOL", true);
    // Two flags feed the one chart row: open with top false reads as cp_set_2, while with neither
    // stored it reads as cp_set_3.
    defaults.setBool("contract_chart_open", true);
    defaults.setBool("contract_chart_top", false);
    defaults.setInteger("EX_DATE_CYCLE", 2);
    // The confirmation is stored as text. "0" switches it off, while an absent or empty value
    // leaves it on.
    defaults.setString("swapComfirmAlert", "0");
    EXPECT_EQ(values(), (std::vector<std::string>{text("cp_contract_setting_text16"), text("cp_extra_text82"), "",
                                                  text("cp_set_2"), text("cp_extra_text140")}));
    EXPECT_FALSE(EXSContractSetItem::getSetDatalist()[2].open);

    // A period outside the four shows nothing; text that is no number counts as 0.
    defaults.setInteger("EX_DATE_CYCLE", 7);
    EXPECT_EQ(values()[4], "");
    defaults.setString("EX_DATE_CYCLE", "x");
    EXPECT_EQ(values()[4], text("cp_extra_text88"));
    defaults.setString("swapComfirmAlert", "");
    EXPECT_TRUE(EXSContractSetItem::getSetDatalist()[2].open);
}

TEST_F(ContractScreenTexts, FundAmountsAreCutToTheMarginCoinsDecimals) {
    // Digits are dropped, never rounded: 0.123456789 at 6 gives 0.123456, where rounding would end
    // in 7. Short amounts are padded, exponents are written out (1e-3 at 4 gives 0.0010), an empty
    // amount stays empty and an empty precision leaves the amount as it came.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"12.3", "4", "12.3000"}, {"12.39", "0", "12"},  {"0.123456789", "6", "0.123456"},
        {"", "4", ""},            {"1e-3", "4", "0.0010"}, {"12.3", "", "12.3"},
    };
    for (const auto& [amount, precision, shown] : cases)
        EXPECT_EQ(EXSwapInsuranceFundViewController::amountText(amount, precision), shown) << amount << " " << precision;

    Swap::EXContractsModel usdt, btc;
    usdt.instrument_id = 1, usdt.marginCoin = "USDT", usdt.coinResultVo.marginCoinPrecision = "4";
    btc.instrument_id = 4, btc.marginCoin = "BTC", btc.coinResultVo.marginCoinPrecision = "6";
    Swap::EXSwapPublicInfo::shared().setSwapInfo({usdt, btc});
    EXPECT_EQ(EXSwapInsuranceFundViewController::marginPrecision("BTC"), "6");
    // No contract in the list has ETH as its margin coin, so the precision falls back to "0".
    EXPECT_EQ(EXSwapInsuranceFundViewController::marginPrecision("ETH"), "0");

    // The Y axis needs the coin's decimals only for balances below 1.
    Swap::EXSInstranceModel model;
    EXPECT_EQ(EXSwapInsuranceFundViewController::getChartYPrecision(model, "USDT"), "0");
    // One balance below 1 is enough: 0.5 brings in USDT's 4 decimals although 250 would not need
    // them.
    model.brokenLineList = {{"1700000000000", "0.5"}, {"1700086400000", "250"}};
    EXPECT_EQ(EXSwapInsuranceFundViewController::getChartYPrecision(model, "USDT"), "4");
    // The bound is strict: a lowest balance of exactly 1 goes back to no decimals.
    model.brokenLineList.front().amount = "1";
    EXPECT_EQ(EXSwapInsuranceFundViewController::getChartYPrecision(model, "USDT"), "0");

    // Oldest first in the reply: the chart keeps it, the list turns it round.
    const auto points = EXSwapInsuranceFundViewController::lineData(model, "USDT");
    const auto rows = EXSwapInsuranceFundViewController::instranceHistoryCellData(model, "USDT");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].right, "1.0000");
    EXPECT_EQ(rows[0].right, "250.0000");
}

// Each row's name and value read whole side by side on a phone's width, in
// both languages: the chart's long name beside its longest value included.
TEST_F(ContractScreenTexts, EachRowsNameAndValueShowWholeSideBySide) {
    for (const char* language : {"en-US", "zh-CN"}) {
        Swap::EXLanguageTools::shareInstance().setLanguage(language);
        auto rows = EXSContractSetItem::getSetDatalist();
        // Row 3 is the chart row. Copies of it with each possible value are added, so the longest
        // one is measured in either language without the test knowing which it is.
        for (const char* value : {"cp_set_1", "cp_set_2", "cp_set_3"}) {
            auto chart = rows[3];
            chart.contentValue = text(value);
            rows.push_back(chart);
        }
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(language) + ": " + row.title + " / " + row.contentValue);
            auto cell = std::make_shared<Swap::EXSwapSettingTC>(platform::UITableViewCellStyle::defaultStyle, "row");
            cell->setFrame({0, 0, 375, 52});
            cell->setSetItem(row);
            // Frames and text cutting can only be judged after a layout pass with the width and
            // the texts both in place.
            cell->layoutIfNeeded();
            EXPECT_FALSE(cell->nameLabel()->isTextCut());
            // With its value label hidden a row has nothing beside the name, so only the name is
            // checked.
            if (cell->typeLabel()->isHidden()) continue;
            EXPECT_FALSE(cell->typeLabel()->isTextCut());
            EXPECT_LE(cell->nameLabel()->frame().maxX(), cell->typeLabel()->frame().minX());
        }
    }
    // The language tool is shared, so English is put back after the Chinese round.
    Swap::EXLanguageTools::shareInstance().setLanguage("en-US");
}
