#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

// Every look of these journeys also runs the language rule of the screen
// checks: once Chinese is chosen, no English of the shipped tables may show.
class LanguageJourney : public ContractJourney {
protected:
    void openTab(std::size_t slot) {
        auto bar = tabs();
        ASSERT_TRUE(bar && bar->itemButtons().size() > slot) << screen();
        tap(*bar->itemButtons()[slot]);
        settle(1);
    }

    // The personal centre's row that opens the settings.
    void openSettings(const std::string& row) {
        openPersonalCentre();
        ASSERT_FALSE(HasFatalFailure());
        tap(row);
        ASSERT_TRUE(frontSoon<Tradehall::EXSetVC>()) << screen();
    }

    // From the settings: the language row's sheet, one of its languages, and the new root it brings.
    void chooseLanguage(const std::string& row, const std::string& language) {
        tap(row);
        ASSERT_TRUE(showsSoon(language)) << screen();
        const auto before = tabs();
        tap(language);
        ASSERT_TRUE(waitUntil([&] { return tabs() && tabs() != before; })) << "the root stayed\n" << screen();
        settle(2);
    }

    void expectShown(const std::vector<std::string>& texts) {
        for (const auto& text : texts) EXPECT_TRUE(showsSoon(text, 5)) << text << "\n" << screen();
    }

    // Texts that need more room than their one-line label gives them.
    std::vector<std::string> cutTexts() const {
        std::vector<std::string> cut;
        for (const auto& item : shown()) {
            auto label = std::dynamic_pointer_cast<platform::UILabel>(item.view);
            if (!label || label->numberOfLines() != 1 || item.frame.size.width < 1) continue;
            const auto needed = label->sizeThatFits({1e6, 1e6}).width;
            if (needed > label->bounds().size.width + 0.5)
                cut.push_back("\"" + item.text + "\" needs " + std::to_string(needed) + " of " +
                              std::to_string(label->bounds().size.width));
        }
        return cut;
    }
    void expectNothingCut() {
        for (const auto& text : cutTexts()) ADD_FAILURE() << "cut: " << text << "\n" << screen();
    }

    // The contract screen's function menu, closed again by its button.
    void openAndCloseTheContractMenu(const std::vector<std::string>& items) {
        auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(tabs()->selectedViewController());
        ASSERT_TRUE(contracts) << screen();
        tap(*contracts->chargeBtn());
        ASSERT_TRUE(waitUntil([&] { return onScreen<Swap::EXContractMenuSheet>() != nullptr; })) << screen();
        settle(1);
        expectShown(items);
        expectNothingCut();
        tap(*onScreen<Swap::EXContractMenuSheet>()->closeBtn());
        ASSERT_TRUE(waitUntil([&] { return onScreen<Swap::EXContractMenuSheet>() == nullptr; })) << screen();
        settle(1);
    }

    // The exchange's pages as the engine lays them out: the futures menu's
    // guide and the account page its link opens, then back to the contracts.
    void readTheGuideAndTheAccountPage() {
        auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(tabs()->selectedViewController());
        ASSERT_TRUE(contracts) << screen();
        tap(*contracts->chargeBtn());
        std::shared_ptr<Swap::EXContractMenuItemView> guide;
        ASSERT_TRUE(waitUntil([&] { return (guide = futuresGuideItem()) != nullptr; })) << screen();
        settle(1);
        tap(*guide);
        ASSERT_TRUE(webPageShowing("合约指南")) << screen();
        EXPECT_TRUE(onPage("永续合约跟随指数价格，没有到期日。")) << screen();
        tapOnPage("我的账户");
        ASSERT_TRUE(webPageShowing("我的账户")) << screen();
        // The page's script greets in the language the bridge said.
        EXPECT_TRUE(waitInRealTime([&] { return onPage("欢迎回来，以下是您账户的服务。").has_value(); })) << screen();
        look();
        for (int i = 0; i < 3 && !front<Tradehall::TabbarController>(); ++i) {
            back();
            settle(1);
        }
        ASSERT_TRUE(front<Tradehall::TabbarController>()) << screen();
    }

    const std::vector<std::string> chineseTabs{"首页", "行情", "交易", "合约", "资产"};
};

}  // namespace

// The demo user picks 简体中文 in the settings' language sheet: the tab bar,
// home, markets, settings, the contract framework's screens and the exchange's
// pages speak Chinese, also after the program starts again, and English comes
// back the same way.
TEST_F(LanguageJourney, ChineseReachesTheTabsTheSettingsAndTheContractScreensAndEnglishComesBack) {
    openTab(4);
    ASSERT_FALSE(HasFatalFailure());
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    openSettings("Settings");
    ASSERT_FALSE(HasFatalFailure());
    mark();
    chooseLanguage("Language", "简体中文");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Keelbase::LanguageHandler::priviatePhoneLanguage(), "zh_CN");

    // Home, with the exchange's own texts in the language asked for.
    expectShown(chineseTabs);
    expectShown({"总余额", "充币", "帮助", "热门", "涨幅榜"});
    // The run's one envelope, made in English, takes the language too.
    auto envelope = onScreen<Tradehall::EXRedPacketButton>();
    ASSERT_TRUE(envelope) << screen();
    EXPECT_EQ(envelope->redPacketBtn()->imageForState(platform::UIControlStateNormal),
              Keelbase::UIImageTheme::themeImageNamed("redenvelope"))
        << "the envelope kept its English picture";
    look();
    expectNothingCut();
    docsPicture("tradehall-home-chinese.png");
    const auto index = received("common/index_v6");
    ASSERT_FALSE(index.empty());

    openTab(1);
    ASSERT_FALSE(HasFatalFailure());
    expectShown({"交易对", "最新价", "24h涨跌", "自选"});
    look();
    expectNothingCut();

    // The contract framework took the language: its screen, the account
    // opening and its function menu.
    openContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("开通合约账户")) << screen();
    // The form's rows under the account's cover are not drawn there.
    expectShown({"可用", "全仓", "资金费率", "持仓", "当前委托", "计划委托"});
    look();
    expectNothingCut();
    tap("开通合约账户");
    // The agreement's title and its own button, over the screen's.
    ASSERT_TRUE(waitUntil([&] { return find("开通合约账户").size() >= 3; })) << screen();
    look();
    tap("开通合约账户");
    ASSERT_TRUE(showsSoon("合约账户开通成功")) << screen();
    expectShown({"划转资金", "您的合约账户已开通，划入资金即可开始交易。"});
    look();
    tap("取消");
    ASSERT_TRUE(showsSoon("10000.0000 USDT")) << screen();
    expectShown({"做多", "做空"});
    look();
    // The framework fetched the exchange's Chinese file and gave the kit its texts.
    EXPECT_FALSE(received("contract/lang/swap_lang.json").empty());
    EXPECT_EQ(Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, "知道了");
    openAndCloseTheContractMenu({"划转", "资金流水", "偏好设置", "计算器", "合约信息", "合约指南"});
    ASSERT_FALSE(HasFatalFailure());
    readTheGuideAndTheAccountPage();
    ASSERT_FALSE(HasFatalFailure());

    openSettings("设置");
    ASSERT_FALSE(HasFatalFailure());
    expectShown({"设置", "语言", "简体中文", "涨跌颜色", "主题", "关于我们", "退出登录"});
    look();
    expectNothingCut();

    // The choice holds for the next start, in the framework too.
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    expectShown(chineseTabs);
    openContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    expectShown({"可用", "做多", "做空", "持仓 (0)"});
    look();

    openSettings("设置");
    ASSERT_FALSE(HasFatalFailure());
    chooseLanguage("语言", "English");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Keelbase::LanguageHandler::priviatePhoneLanguage(), "en_US");
    expectShown({"Home", "Markets", "Trade", "Futures", "Assets"});
    for (const auto& text : chineseTabs) EXPECT_FALSE(shows(text)) << text << "\n" << screen();
    openContractsTab();
    ASSERT_FALSE(HasFatalFailure());
    expectShown({"Available", "Long", "Short", "Positions (0)"});
    look();
    expectNothingCut();
}

}  // namespace journey
