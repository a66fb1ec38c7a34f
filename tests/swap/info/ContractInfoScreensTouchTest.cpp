#include <gtest/gtest.h>
#include "tests/support/PlainMoneyAction.hpp"

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/info/EXSwapDetailViewController.hpp"
#include "swap/info/EXSwapInfoDetailListView.hpp"
#include "swap/info/EXSwapInsuranceFundViewController.hpp"
#include "swap/info/EXSwapNewFundsRateViewController.hpp"
#include "swap/linechart/MirovChartView.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "swap/settings/EXSwapSettingVc.hpp"
#include "swap/ui/EXCharSetAlert.hpp"
#include "tests/support/ContractDrawerRows.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

using platform::RunLoop;

namespace {

std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// The contract screens in a window against the simulator, driven by touches.
class ContractScreensTouchTest : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        window = platform::UIWindow::create({0, 0, 375, 812});
    }
    void TearDown() override {
        if (window) window->setRootViewController(nullptr);
        window.reset();
        ContractScreenFixture::TearDown();
    }

    void show(const std::shared_ptr<platform::UIViewController>& screen) {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        settle();
    }
    // A person waits for what is still loading before the next touch.
    // Sheets and alerts finish their slides first: a choice runs once its
    // sheet has gone, and may send a request then.
    void settle() {
        RunLoop::advance(1.0);
        EXPECT_TRUE(RunLoop::runUntil(
            [&] {
                RunLoop::advance(0.02);
                return pending->out == 0;
            },
            testsupport::kWait));
        RunLoop::runPending();
        window->layoutIfNeeded();
    }
    void tap(const platform::UIView& view) {
        settle();
        const auto f = view.convertRectToView(view.bounds(), nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        settle();
    }
    void tapRow(const std::shared_ptr<platform::UITableView>& table, int row) {
        settle();
        auto cell = table->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
        ASSERT_TRUE(cell) << "row " << row << " is not on screen";
        tap(*cell);
    }
    // Taps the button of that title on the sheet or alert on screen.
    void tapChoice(const std::string& title) {
        settle();
        auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(
            window->rootViewController()->presentedViewController());
        ASSERT_TRUE(alert) << "no sheet for " << title;
        const auto frame = alert->frameForAction(title);
        ASSERT_TRUE(frame) << "no button " << title;
        const auto f = alert->view()->convertRectToView(*frame, nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        settle();
        EXPECT_FALSE(window->rootViewController()->presentedViewController());
    }
    // Taps the contract of that name in the drawer the selector opened.
    void tapDrawerContract(const Swap::EXSwapDetailViewController& hub, const std::string& name) {
        settle();
        ASSERT_TRUE(hub.drawer() && hub.drawer()->isOpen) << "no drawer open";
        auto cell = testsupport::drawerRow(*hub.drawer(), [&](const Swap::EXSwapItemModel& row) {
            const auto contract = row.ex_contractInfo();
            return contract && contract->showName() == name;
        });
        if (cell) {
            settle();
            tap(*cell);
            EXPECT_FALSE(hub.drawer()->isOpen);
            return;
        }
        FAIL() << "no contract " << name;
    }
    std::shared_ptr<platform::UIAlertController> shownAlert() {
        return std::dynamic_pointer_cast<platform::UIAlertController>(
            window->rootViewController()->presentedViewController());
    }

    std::shared_ptr<Swap::EXSwapDetailViewController> openHub(std::int64_t contractId, const char* symbol) {
        auto hub = Swap::EXSwapDetailViewController::create();
        hub->viewModel.setItemModel(Swap::EXSwapItemModel{contractId, symbol});
        show(hub);
        return hub;
    }

    std::shared_ptr<platform::UIWindow> window;
};

std::vector<std::string> shownTexts(const std::shared_ptr<platform::UITableView>& table, int rows) {
    std::vector<std::string> texts;
    for (int row = 0; row < rows; ++row) {
        auto cell = table->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
        texts.push_back(cell ? cell->detailTextLabel()->text() : "<none>");
    }
    return texts;
}

}  // namespace

TEST_F(ContractScreensTouchTest, InformationTabShowsTheContractAndFollowsTheSelector) {
    auto hub = openHub(1, "BTC-USDT");
    auto& info = *hub->infoVC;
    EXPECT_EQ(hub->contractMenuBtn()->currentTitle(), "BTC-USDT");
    ASSERT_EQ(info.contentTableView()->numberOfRowsInSection(0), 8);
    const auto rows = shownTexts(info.contentTableView(), 8);
    EXPECT_EQ(rows[0], "BTC-USDT");
    EXPECT_EQ(rows[1], text("cp_extra_text121"));
    EXPECT_EQ(rows[2], "BTC-USDT" + text("cp_contract_info_text13"));
    EXPECT_EQ(rows[3], "USDT");
    EXPECT_EQ(rows[4], "0.001 BTC");
    EXPECT_EQ(rows[5], "0.1 USDT");
    EXPECT_EQ(rows[6].back(), '%') << "the first tier's margin rate";
    EXPECT_EQ(rows[7], "480 Min");
    EXPECT_EQ(api->lastRequest("common/get_ladder_info")->numberParam("contractId", 0), 1);

    // Another contract from the selector: its own rows and its own tiers.
    tap(*hub->contractMenuBtn());
    EXPECT_FALSE(hub->view()->isUserInteractionEnabled()) << "the screen waits for the choice";
    tapDrawerContract(*hub, "SOL-USDT");
    EXPECT_TRUE(hub->view()->isUserInteractionEnabled());
    EXPECT_EQ(hub->contractMenuBtn()->currentTitle(), "SOL-USDT");
    EXPECT_EQ(api->lastRequest("common/get_ladder_info")->numberParam("contractId", 0), 3);
    const auto switched = shownTexts(info.contentTableView(), 8);
    EXPECT_EQ(switched[0], "SOL-USDT");
    EXPECT_EQ(switched[4], "0.001 SOL");
    EXPECT_EQ(switched[6].back(), '%');
}

TEST_F(ContractScreensTouchTest, FundingRateTabShowsTheHistoryOfTheChosenContract) {
    auto hub = openHub(2, "ETH-USDT");
    tap(*hub->tabButtons()[1]);
    auto& funds = *hub->fundsRateVC;
    auto& list = *funds.fundRateListView();
    ASSERT_EQ(list.tableViewRowDatas.size(), 20u);
    EXPECT_EQ(api->lastRequest("common/funding_rate_list")->numberParam("contractId", 0), 2);
    EXPECT_GT(list.tableViewRowDatas.front().left, list.tableViewRowDatas.back().left) << "newest first";
    EXPECT_EQ(funds.chartView()->dateString.size(), 20u);
    auto cell = std::dynamic_pointer_cast<platform::UITableViewCell>(
        list.contentTableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(hub->contractMenuBtn()->isHidden());

    // Choosing another contract on this tab reloads this tab only.
    auto rates = [&] {
        std::vector<std::string> shown;
        for (const auto& row : list.tableViewRowDatas) shown.push_back(row.right);
        return shown;
    };
    const auto before = rates();
    const auto ladders = api->acceptedCount();
    tap(*hub->contractMenuBtn());
    tapDrawerContract(*hub, "BTC-USDT");
    EXPECT_EQ(api->lastRequest("common/funding_rate_list")->numberParam("contractId", 0), 1);
    EXPECT_EQ(funds.lastId, 1);
    ASSERT_EQ(list.tableViewRowDatas.size(), 20u);
    EXPECT_NE(rates(), before);
    EXPECT_EQ(api->acceptedCount(), ladders + 1) << "only the funding history was asked for";
}

TEST_F(ContractScreensTouchTest, InsuranceFundTabShowsTheFundOfEachMarginCoin) {
    auto hub = openHub(1, "BTC-USDT");
    tap(*hub->tabButtons()[2]);
    auto& fund = *hub->insurFundVc;
    EXPECT_TRUE(hub->contractMenuBtn()->isHidden()) << "the card's coin button takes its place";
    auto& card = *fund.balanceView();
    ASSERT_FALSE(card.isHidden());
    const std::string usdt = card.numbelLabel()->text();
    ASSERT_GT(usdt.size(), 4u);
    EXPECT_EQ(usdt.substr(usdt.size() - 5), " USDT") << "the figure stands apart from its coin";
    EXPECT_EQ(usdt.find('.'), usdt.size() - 5 - 5) << "four decimals of the margin coin: " << usdt;
    EXPECT_EQ(card.coinTitleButton()->currentTitle(), "USDT " + text("cp_contract_data_text21"));
    EXPECT_EQ(api->lastRequest("common/get_risk_account")->textParam("coinSymbol"), "USDT");
    ASSERT_EQ(fund.insuranceFundListView()->tableViewRowDatas.size(), 20u);
    EXPECT_EQ(fund.chartView()->dateString.size(), 20u);
    EXPECT_EQ(fund.chartView()->chartView->number, "0") << "balances above 1 need no decimals";

    // The coin button offers the margin coins; the other one loads its fund.
    fund.depositCoinList.push_back("ETH");
    tap(*card.coinTitleButton());
    tapChoice("BTC");
    EXPECT_EQ(fund.coin(), "BTC");
    EXPECT_EQ(api->lastRequest("common/risk_balance_list")->textParam("symbol"), "BTC");
    const std::string btc = card.numbelLabel()->text();
    EXPECT_EQ(btc.substr(btc.size() - 4), " BTC");
    EXPECT_EQ(btc.find('.'), btc.size() - 4 - 9) << "eight decimals: " << btc;
    EXPECT_EQ(fund.insuranceFundListView()->tableViewRowDatas.size(), 20u);

    // A coin without a fund leaves nothing of the last coin's data under its name.
    const auto asked = api->acceptedCount();
    tap(*card.coinTitleButton());
    tapChoice("ETH");
    EXPECT_EQ(api->acceptedCount(), asked);
    EXPECT_TRUE(card.isHidden());
    EXPECT_TRUE(fund.insuranceFundListView()->tableViewRowDatas.empty());
    EXPECT_TRUE(fund.chartView()->dateString.empty());
    EXPECT_EQ(card.coinTitleButton()->currentTitle(), "ETH " + text("cp_contract_data_text21"));
}

class ContractSettingsTouchTest : public ContractScreensTouchTest {
protected:
    void SetUp() override {
        ContractScreensTouchTest::SetUp();
        logIn("tok-settings");
        ASSERT_EQ(awaitCompletion<bool>(
                      [](auto done) { Swap::EXContractNetwork::creatContractAccount("tok-settings", done); }),
                  true);
    }
    std::shared_ptr<Swap::EXSwapSettingVc> openSettings() {
        auto screen = Swap::EXSwapSettingVc::create();
        screen->model()->currentID = 1;
        screen->changeUserConfigCallBlock = [this] { calls.push_back("config"); };
        screen->changePositionCallBlock = [this] { calls.push_back("position"); };
        screen->selectUnitBlock = [this] { calls.push_back("unit"); };
        show(screen);
        return screen;
    }
    std::string rowValue(const Swap::EXSwapSettingVc& screen, std::size_t row) const {
        return screen.model()->datalist.at(row).contentValue;
    }
    std::vector<std::string> calls;
};

TEST_F(ContractSettingsTouchTest, EachEditSendsOnlyItsOwnFieldAndShowsTheStoredChoice) {
    auto screen = openSettings();
    EXPECT_TRUE(screen->model()->isPositionModeCanSwitch);
    const auto table = screen->contentTableView();
    ASSERT_EQ(table->numberOfRowsInSection(0), 5);

    // The plan-order period: only it travels, and the server keeps the rest.
    tapRow(table, 4);
    tapChoice(text("cp_extra_text141"));
    const auto sent = api->lastRequest("user/edit_user_page_config");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->textParam("expireTime"), "30");
    EXPECT_FALSE(sent->params.as_object().contains("positionModel"));
    EXPECT_FALSE(sent->params.as_object().contains("coUnit"));
    const auto config = users->config("tok-settings");
    EXPECT_EQ(config.at("expireTime").as_string(), "30");
    EXPECT_EQ(config.at("positionModel").as_string(), "1");
    EXPECT_EQ(config.at("coUnit").as_string(), "1");
    EXPECT_EQ(platform::UserDefaults::standard().integer("EX_DATE_CYCLE"), 3);
    EXPECT_EQ(rowValue(*screen, 4), text("cp_extra_text141"));
    EXPECT_EQ(calls, std::vector<std::string>{"config"});

    // The position mode: the opener hears of the config, then of the position.
    calls.clear();
    tapRow(table, 0);
    tapChoice(text("cp_contract_setting_text16"));
    EXPECT_EQ(users->config("tok-settings").at("positionModel").as_string(), "2");
    EXPECT_EQ(users->config("tok-settings").at("expireTime").as_string(), "30");
    EXPECT_EQ(rowValue(*screen, 0), text("cp_contract_setting_text16"));
    EXPECT_EQ(calls, (std::vector<std::string>{"config", "position"}));

    // The unit's first option is "2" on the wire.
    calls.clear();
    tapRow(table, 1);
    tapChoice(text("cp_overview_text9"));
    EXPECT_EQ(users->config("tok-settings").at("coUnit").as_string(), "2");
    EXPECT_EQ(rowValue(*screen, 1), text("cp_overview_text9"));
    EXPECT_EQ(calls, std::vector<std::string>{"unit"});

    // The confirmation switch and the chart stay on the device.
    const auto edits = api->acceptedCount();
    auto confirm = std::dynamic_pointer_cast<Swap::EXSwapSettingTC>(
        table->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(confirm);
    EXPECT_TRUE(confirm->switchV()->isSelected());
    tap(*confirm->switchV());
    EXPECT_EQ(platform::UserDefaults::standard().string("swapComfirmAlert"), "0");
    tapRow(table, 3);
    auto sheet = testsupport::shownView<Swap::EXCharSetAlert>();
    ASSERT_TRUE(sheet) << "the chart sheet opened";
    settle();
    // Nothing stored yet: the chart is off, and the switch turns it on.
    EXPECT_FALSE(sheet->switchBtn()->isSelected());
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->switchBtn()));
    settle();
    EXPECT_TRUE(platform::UserDefaults::standard().boolean("contract_chart_open"));
    EXPECT_EQ(rowValue(*screen, 3), text("cp_set_3")) << "not before the sheet is gone";
    ASSERT_TRUE(testsupport::tapInItsWindow(*sheet->cancelBtn()));
    sheet.reset();
    settle();
    EXPECT_FALSE(testsupport::shownView<Swap::EXCharSetAlert>());
    EXPECT_EQ(rowValue(*screen, 3), text("cp_set_2")) << "refreshed once the sheet is gone";
    EXPECT_EQ(api->acceptedCount(), edits);
}

TEST_F(ContractSettingsTouchTest, APositionModeTheServerLocksOnlyExplains) {
    // A resting order locks the mode on the server.
    ASSERT_TRUE(placeLimitBuy(1, "100", "1").value);

    auto screen = openSettings();
    EXPECT_FALSE(screen->model()->isPositionModeCanSwitch);
    const auto asked = api->acceptedCount();
    tapRow(screen->contentTableView(), 0);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->preferredStyle(), platform::UIAlertController::Style::alert);
    EXPECT_EQ(alert->message(), text("cp_contract_setting_text7"));
    tapChoice(text("cp_extra_text28"));
    EXPECT_EQ(api->acceptedCount(), asked);
    EXPECT_EQ(users->config("tok-settings").at("positionModel").as_string(), "1");
}

TEST_F(ContractScreensTouchTest, TiersOfAContractLeftBehindNeverShow) {
    auto hub = openHub(3, "SOL-USDT");
    auto& info = *hub->infoVC;
    const std::string solRate = info.marginRateInfo.describe;
    ASSERT_FALSE(solRate.empty());

    // Two switches before any reply: only the last contract's rate lands.
    info.setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    EXPECT_EQ(info.marginRateInfo.describe, "") << "no rate of the contract left";
    info.setCurrentItemModel(Swap::EXSwapItemModel{3, "SOL-USDT"});
    settle();
    EXPECT_EQ(info.marginRateInfo.describe, solRate);

    // A contract the server does not know: its row stays empty.
    info.setCurrentItemModel(Swap::EXSwapItemModel{99, "NONE"});
    settle();
    EXPECT_EQ(info.marginRateInfo.describe, "");
    EXPECT_TRUE(info.infoList().empty()) << "no definition, no rows";
}
