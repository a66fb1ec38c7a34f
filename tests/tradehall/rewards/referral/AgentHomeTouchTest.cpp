/*
 * Drives the agent home, its level table, the poster sheet and the invitation lists against the
 * local exchange. A test sets the agent and red packet switches first and then opens the screen,
 * because the switches decide which requests go out and what is shown. Replies land later, so the
 * tests poll while letting the interface settle, then read the screen's state and the exchange's
 * request counts. The configuration and the logged-in user are shared objects that the screens
 * read.
 */
#include <gtest/gtest.h>

#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/referral/Referrals.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/buttons/EXCopyInfoView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/rewards/referral/EXContractAgentHeader.hpp"
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"
#include "tradehall/rewards/referral/EXContractAgentInfoCell.hpp"
#include "tradehall/rewards/referral/EXInvitationDetailVC.hpp"
#include "tradehall/rewards/referral/EXInvitationPosterView.hpp"
#include "tradehall/rewards/referral/EXRebateRatioAlert.hpp"

using namespace Tradehall;

namespace {

class AgentHomeTouch : public transfertest::TransferOnline {
protected:
    void SetUp() override {
        TransferOnline::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The home takes its link from the shared user, so no screen is opened until that user has
        // been filled in.
        ASSERT_TRUE(waitFor([] { return !UserInfoEntity::sharedInstance()->uid.empty(); }));
        // The exchange's agent records are set by uid, not by the e-mail the demo account is known
        // by.
        demoUid = accounts->sharedModel()->uidOf(demo);
    }
    void configure(const std::string& agents, const std::string& redPackets) {
        // Works on a copy of the current configuration and changes two switches, "1" for on and
        // "0" for off, so the other settings stay as they were. It may be called again with a
        // screen open.
        auto config = EXAppConfigManager::shared()->cfgModel();
        config.coAgentStatus = agents;
        config.red_packet_open = redPackets;
        EXAppConfigManager::shared()->applyConfig(config, false);
    }
    void show(const std::shared_ptr<platform::UIViewController>& screen) {
        // The navigation controller is made on first use over a blank root; later screens are
        // pushed onto the same one. Its bar is hidden.
        if (!nav) {
            nav = platform::UINavigationController::create(platform::UIViewController::create());
            nav->setNavigationBarHidden(true, false);
            window->setRootViewController(nav);
        }
        nav->pushViewController(screen, false);
        settle(0.3);
    }
    std::shared_ptr<EXContractAgentHomeVc> openHome() {
        auto home = EXContractAgentHomeVc::create();
        show(home);
        // Waits for the invitation configuration alone. The agent's status and figures come by
        // other requests, so a test that needs them has to wait again.
        EXPECT_TRUE(waitFor([&] {
            settle(0.1);
            return home->configModel.has_value();
        }));
        return home;
    }
    std::size_t asked(const char* path) { return api->requestCount(path); }
    platform::CGFloat footer(EXContractAgentHomeVc& home, int section) {
        // The height comes back as an optional and is read unchecked, so the section has to be one
        // the home answers for.
        return *home.heightForFooterInSection(*home.agentTable(), section);
    }

    std::string demoUid;
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

// Without the programme switch nobody's role is asked for: the invitation
// section alone, 159 high with its last footer 0.01; the envelope still
// follows its own switch.
TEST_F(AgentHomeTouch, WithoutTheAgentSwitchOnlyTheInvitationShows) {
    configure("0", "1");
    auto home = openHome();
    // Gives an unwanted agent request time to go out; a count of 0 taken straight away would prove
    // little.
    settle(1);
    EXPECT_EQ(asked("co/agent/getAgentUser"), 0u);
    EXPECT_EQ(home->sections(), std::vector<EXContractCellType>{EXContractCellType::inviteLink});
    EXPECT_EQ(footer(*home, 0), 0.01);
    EXPECT_EQ(*home->heightForRowAtIndexPath(*home->agentTable(), {0, 0}), 159);
    // The envelope sits on the home's own view and not in the table; its superview is how these
    // tests tell whether it was placed at all.
    EXPECT_EQ(home->redPacketBtn()->superview(), home->view());
    EXPECT_EQ(home->inviteUrl, UserInfoEntity::sharedInstance()->inviteUrl);
    EXPECT_FALSE(home->inviteUrl.empty());

    // The header is the banner and the step row, ten points below its end.
    const auto header = home->agentHeader();
    EXPECT_NEAR(EXContractAgentHeader::stepWidth(375), 93.667, 0.001);
    EXPECT_NEAR(header->container->frame().size.width, 345, 0.001);
    EXPECT_EQ(header->frame().size.height,
              header->container->frame().origin.y + header->container->frame().size.height + 10);
}

// Status 0 shows the agent section under the fixed title and without figures.
TEST_F(AgentHomeTouch, AnAppliedAgentShowsTheSectionWithoutFigures) {
    // Set before the home opens, because opening it is what asks for the status.
    exchange.referrals().setAgent(demoUid, {.status = 0});
    configure("1", "0");
    auto home = openHome();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return home->stateModel.status == 0;
    }));
    // The status has landed, so a request for figures that followed from it would go out in this
    // time.
    settle(0.5);
    // The uid travels as a JSON number, not as text, hence the conversion of demoUid.
    EXPECT_EQ(api->lastRequest("co/agent/getAgentUser")->params.at("uid").as_int64(), std::stoll(demoUid));
    EXPECT_EQ(asked("co/agent/getCoAgentInfo"), 0u);
    ASSERT_EQ(home->sections().size(), 2u);
    EXPECT_EQ(home->sectionTitle(EXContractCellType::contract), EXContractAgentHomeVc::kAgentTitle);
    // The first footer is a gap of 10 between the two sections; the near-zero height goes to
    // whichever section is last, as in the test with one section.
    EXPECT_EQ(footer(*home, 0), 10);
    EXPECT_EQ(footer(*home, 1), 0.01);
    EXPECT_EQ(*home->heightForHeaderInSection(*home->agentTable(), 1), 52);
    EXPECT_EQ(home->redPacketBtn()->superview(), nullptr) << "red packets are off";
}

// An active agent's figures come with the role name as the section title;
// the range opens the level table, closed only by its button.
TEST_F(AgentHomeTouch, AnActiveAgentShowsFiguresAndTheLevelTable) {
    configure("1", "1");
    auto home = openHome();
    // No agent is set up here: the demo account's own record on the exchange is the active one.
    // contractAgent stays absent until the figures arrive, so it is a sure sign to wait for.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return home->contractAgent.has_value();
    }));
    settle(0.5);
    EXPECT_EQ(home->sectionTitle(EXContractCellType::contract), "Senior contract agent");
    auto cell = findView<EXContractAgentInfoCell>([](const EXContractAgentInfoCell&) { return true; });
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->infoView->bottomLeft->text(), "10%～35%");
    EXPECT_FALSE(cell->infoView->indicatorBtn->isHidden());
    ASSERT_EQ(cell->container->containers.size(), 2u);
    // The first figure is a plain count, while the second goes through usdtText. An empty amount
    // stays empty there and does not become a bare unit.
    EXPECT_EQ(cell->container->containers[0]->leftBottomLabel->text(), "25");
    EXPECT_EQ(cell->container->containers[1]->leftBottomLabel->text(),
              EXContractAgentInfoCell::usdtText("36.5"));
    EXPECT_TRUE(EXContractAgentInfoCell::usdtText("").empty());

    tap(*cell->infoView->indicatorBtn);
    auto alert = findView<EXRebateRatioAlert>([](const EXRebateRatioAlert&) { return true; });
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->mainViewHeight(), 104);
    EXPECT_EQ(alert->numberOfItemsInSection(*alert->mainView, 0), 5);
    // A cell that has not been given its level yet has no scaleItem, so that is tested before the
    // level is read. Level 5 carries 35%, the upper end of the range shown in the agent section.
    auto tile = findView<EXRebateRatioCell>([](const EXRebateRatioCell& c) { return c.scaleItem && c.scaleItem->level == "5"; });
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->valueLabel->text(), "35%");
    // The alert lives in the display window of EntryKit, so the tap has to be sent there and not
    // to the test's main window.
    tap(*alert->titleLabel, EntryKit::EntryDisplay::window());
    EXPECT_TRUE(findView<EXRebateRatioAlert>([](const EXRebateRatioAlert&) { return true; })) << "a tap beside the button";
    tap(*alert->sure, EntryKit::EntryDisplay::window());
    // The alert leaves the view tree only after its closing has run, so the search has to wait for
    // it.
    settle(0.5);
    EXPECT_FALSE(findView<EXRebateRatioAlert>([](const EXRebateRatioAlert&) { return true; }));

    // A closed envelope stays hidden when the configuration comes again.
    tap(*std::dynamic_pointer_cast<EXRedPacketButton>(home->redPacketBtn())->cancelBtn());
    EXPECT_TRUE(home->redPacketBtn()->isHidden());
    // Applying the configuration again with red packets still on must not undo the user's closing.
    // The envelope remains a subview and is merely hidden.
    configure("1", "1");
    settle(0.3);
    EXPECT_TRUE(home->redPacketBtn()->isHidden());
    EXPECT_EQ(home->redPacketBtn()->superview(), home->view());
}

// The poster choice changes only on the other poster; the first page of 20
// keeps the footer, the short second ends it; a failed page is asked again.
TEST_F(AgentHomeTouch, PostersChooseOnceAndInvitationPagesAppendUntilAShortOne) {
    auto sheet = EXInvitationPosterView::create();
    EXPECT_EQ(sheet->currentSelector, sheet->firstSelector);
    // The first poster is already chosen. Selecting it again, by its button or by the poster, must
    // not switch it off.
    sheet->selectButton(sheet->firstSelector);
    sheet->posterTapped(*sheet->firstPosterView);
    EXPECT_TRUE(sheet->firstSelector->isSelected());
    EXPECT_FALSE(sheet->secondSelector->isSelected());
    sheet->posterTapped(*sheet->secondPosterView);
    // The second tap on the same poster must neither clear the choice nor jump back to the first.
    sheet->posterTapped(*sheet->secondPosterView);
    EXPECT_EQ(sheet->currentSelector, sheet->secondSelector);
    EXPECT_FALSE(sheet->firstSelector->isSelected());
    EXPECT_EQ(EXInvitationPosterDetailView::accountFontSize(330), 20);
    EXPECT_EQ(EXInvitationPosterDetailView::tipFontSize(330), 12);
    // In plain proportion 150 would give 150 / 330 * 20, about 9.1, yet 10 is expected, so the
    // size does not simply follow the argument.
    EXPECT_EQ(EXInvitationPosterDetailView::accountFontSize(150), 10);

    auto details = EXInvitationDetailVC::create();
    show(details);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        // Opening the screen loads both lists, and each first page is a full 20 rows.
        return details->personList.size() == 20 && details->rewardlist.size() == 20;
    }));
    // The counter holds the page to ask for next, so it reads 2 once page 1 has landed.
    EXPECT_EQ(details->personsCurrentPage, 2);
    EXPECT_EQ(api->lastRequest("app-increment-api/invitation/myInvitations")->textParam("pageSize"), "20");
    // A full page may have another behind it, so the footer that loads more has to be there.
    EXPECT_TRUE(refresh::footer(*details->personsTableView()));
    // The first invitee signed up by phone, the second by e-mail; times are milliseconds.
    EXPECT_EQ(EXInvitationDetailVC::personRow(details->personList[0])[1], details->personList[0].mobileNumber);
    EXPECT_EQ(EXInvitationDetailVC::personRow(details->personList[1])[1], details->personList[1].email);
    EXPECT_EQ(EXInvitationDetailVC::personRow(details->personList[0])[2],
              Keelbase::DateTools::strToTimeString("1767600000", "yyyy-MM-dd"));
    // A blank record gives three blank cells; the dashes below are for a value that is present but
    // unusable.
    EXPECT_EQ(EXInvitationDetailVC::rewardRow({}), (std::vector<std::string>{"", "", ""}));
    // A UID or an account that is none draws "--", never the exchange's "NaN".
    for (const char* none : {"NaN", "inf", "1e400", "-1"}) {
        SCOPED_TRACE(none);
        EXInvitationPerson person;
        person.levelZeroRegisterUid = none;
        person.mobileNumber = none;
        const auto row = EXInvitationDetailVC::personRow(person);
        EXPECT_EQ(row[0], "--");
        EXPECT_EQ(row[1], "--");
        EXInvitationRewardDetail reward;
        reward.userAccountNum = none;
        EXPECT_EQ(EXInvitationDetailVC::rewardRow(reward)[1], "--");
    }

    exchange.script({.path = "app-increment-api/invitation/myInvitations", .code = "99999", .msg = "Busy"});
    refresh::footer(*details->personsTableView())->beginRefreshing();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        // A failed page changes neither the list nor the counter, so the footer's return to idle
        // is the sign that the reply has been handled.
        return refresh::footer(*details->personsTableView())->state() == refresh::RefreshState::idle;
    }));
    EXPECT_EQ(details->personsCurrentPage, 2) << "a failed page is asked for again";
    EXPECT_EQ(details->personList.size(), 20u);
    // The refusal is lifted before the footer is pulled again, so the second attempt at page 2
    // gets the real reply.
    exchange.resetFaults();
    refresh::footer(*details->personsTableView())->beginRefreshing();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        // 20 rows from the first page and 5 from the second.
        return details->personList.size() == 25;
    }));
    EXPECT_EQ(api->lastRequest("app-increment-api/invitation/myInvitations")->textParam("page"), "2");
    EXPECT_FALSE(refresh::footer(*details->personsTableView())) << "a page of 5 is the last";
    // Index 20 is the first row of the second page. Had the page replaced the list, there would be
    // no such row.
    EXPECT_EQ(details->personList[20].levelZeroRegisterUid, "20021") << "appended, not replaced";
}

// Each login reloads the screen with the user as it is then: the link and
// code of whoever logged in last, and the requests sent again.
TEST_F(AgentHomeTouch, ALoginAfterOpeningShowsTheNewLinkAndCode) {
    configure("1", "0");
    auto home = openHome();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return home->contractAgent.has_value();
    }));
    // Counted after the opening requests have been answered, so the wait below measures what the
    // login adds.
    const auto configs = asked("co/agent/getInviteConfig");
    // This changes the shared user in place and then posts the login notification itself; no real
    // login takes place. The link and code have to be set first, because the screen reads them
    // when the notification arrives.
    auto user = UserInfoEntity::sharedInstance();
    user->inviteUrl = "https://www.trovane.example/register?inviteCode=TV20002";
    user->inviteCode = "TV20002";
    platform::NotificationCenter::defaultCenter().post(BusinessTools::kLoginSuccess);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        // Exactly one more request is expected for one login.
        return asked("co/agent/getInviteConfig") == configs + 1;
    }));
    // Lets the table redraw, since the texts are read from the cell on screen and not from the
    // model.
    settle(0.3);
    EXPECT_EQ(home->inviteCode, "TV20002");
    auto cell = findView<EXInvitationInfoTableViewCell>([](const EXInvitationInfoTableViewCell&) { return true; });
    ASSERT_TRUE(cell);
    // The copy view holds its label weakly, so it has to be locked for reading and exists only
    // while the cell keeps it.
    EXPECT_EQ(cell->codeView->copyLabel.lock()->text(), "TV20002");
    EXPECT_EQ(cell->linkView->copyLabel.lock()->text(), user->inviteUrl);
}

// A home closed before its config reply lands is gone at once: a live one
// would still answer the network events and take their placeholder.
TEST_F(AgentHomeTouch, AHomeClosedBeforeItsConfigReplyIsReleased) {
    configure("1", "0");
    auto home = EXContractAgentHomeVc::create();
    // Loading the view without showing it starts the requests and leaves this test's pointer as
    // the one meant to own the home.
    home->loadViewIfNeeded();
    std::weak_ptr<EXContractAgentHomeVc> watched = home;
    home.reset();
    // Checked before the run loop turns again, so a pending request that held the home strongly
    // would be caught here.
    EXPECT_TRUE(watched.expired());
    // Lets the outstanding replies arrive with the home already gone; their handlers have to cope
    // with that.
    settle(0.5);
}
