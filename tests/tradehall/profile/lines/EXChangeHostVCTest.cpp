/*
 * Drives the line-choosing screen inside a real window and navigation controller against a local
 * simulated exchange, and checks its rows, marks, stored settings and the lines it applies. A test
 * puts its settings and the shared EXNetworkDoctor in place first, then opens the screen, because
 * the first measuring pass starts with the screen. From there it taps views, moves the run loop's
 * clock and reads the outcome from the screen's data sources, its cells, XUserDefault and the
 * doctor. The timing rests on the 0.25 s hold on answers: half of it leaves a pass under way, and
 * awaitPass runs on to its end.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/LineEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/network/FakeNetworkDoctorHost.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXDomainSpeedTestEndPoint.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/profile/lines/EXChangeHostTableViewCell.hpp"
#include "tradehall/profile/lines/EXChangeHostVC.hpp"

using namespace Tradehall;

namespace {

// Lines on loopback: the simulator listens on 127.0.0.1 only, so every other
// loopback address refuses and its row becomes unusable.
const std::vector<std::string> kApiLines = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
// One entry shorter than the API list, so the third row has no websocket half. The refusing
// address differs from the API ones, so a mix-up of the two lists would show.
const std::vector<std::string> kWsLines = {"127.0.0.1", "127.0.0.4"};
// The time of the clock the simulator holds each answer for: measured lines show it.
constexpr double kHold = 0.25;

using testsupport::rgba;

// Holds one simulator, one window and one screen per test. The screen stays owned here after it is
// popped, which lets tests inspect its pings once it has left.
class LineScreen : public ::testing::Test {
protected:
    // The exchange must be running before its addresses are handed to the doctor. If it fails to
    // start, the ASSERT leaves SetUp and gtest skips the test body but still calls TearDown.
    void SetUp() override {
        ui.install();
        ASSERT_TRUE(exchange.start());
        EXDomainSpeedTestEndPoint::setDefaultApiBaseForTesting(server.httpUrl("/"));
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = server.httpUrl("/");
        doctor->wsKline = server.wsUrl("/kline-api/ws");
        doctor->hosts = kApiLines;
        doctor->wshosts = kWsLines;
        window->makeKeyAndVisible();
    }
    // Takes the screen down before the server it measures against: the controllers go first,
    // pending work gets a turn, and then the exchange stops. `nav` is null when SetUp failed
    // before anything was pushed.
    void TearDown() override {
        if (nav) nav->setViewControllers({}, false);
        window->setRootViewController(nullptr);
        platform::RunLoop::runPending();
        exchange.stop();
    }

    // Pushes the screen under a navigation controller whose bar is hidden, as
    // the shell's is.
    void push() {
        // Set before the screen exists, so that the requests of its first pass are already held.
        server.setDelay(kHold);
        screen = EXChangeHostVC::create();
        // Records what would be opened instead of showing a page; the diagnosis test reads both
        // values back.
        screen->openWebPage = [this](const std::string& url, const std::vector<std::string>& cookies) {
            pageUrl = url;
            pageCookies = cookies;
        };
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true);
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
    }
    // Pushes and lets the measured lines answer after a known time; the held
    // line is still being measured when this returns unless `waitForPass`.
    void open(bool waitForPass = true) {
        // Half the hold is 0.125 s: time enough to lay out the rows, too little for the held
        // line's answer. A test passing false therefore acts in the middle of a pass.
        push();
        platform::RunLoop::advance(kHold / 2);
        window->layoutIfNeeded();
        if (waitForPass) awaitPass();
    }
    void awaitPass() {
        // The refresh button stays selected while a pass runs, so its release marks the end. A
        // timeout fails the test but returns only from this helper; the caller's next lines still
        // run.
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !screen->refreshBtn()->isSelected(); }, 10.0));
        settle();
    }
    // Must stay shorter than kHold. Each tap ends with this 0.2 s, and a pass started by that tap
    // is then still under way at 0.2 of 0.25 s, which tests rely on.
    void settle() {
        platform::RunLoop::advance(0.2);
        window->layoutIfNeeded();
    }
    // The cast is unchecked and holds only as long as section 0 is made of this cell type.
    std::shared_ptr<EXChangeHostTableViewCell> cell(int row) {
        return std::static_pointer_cast<EXChangeHostTableViewCell>(
            screen->tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }
    // Sends the touch through the window at the middle of the view, rather than calling a handler,
    // so layout has to be current first. A view at x 300 and 40 wide is touched at x 320.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        auto frame = view->convertRectToView(view->bounds(), nullptr);
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
        settle();
    }
    // Stores the text the screen itself writes for its switch, \"1\" or \"0\". Call it before
    // opening, so the screen is built with that choice; with nothing stored the switch shows on.
    void setAutomatic(bool on) {
        EXPECT_TRUE(XUserDefault::setObject(platform::Value(on ? "1" : "0"), "automaticallyLines"));
    }
    // Reads the marks from the rows' data, not from the cells, so it also tells which row is
    // marked while the automatic choice hides the marks.
    std::vector<bool> apiMarks() {
        std::vector<bool> marks;
        for (const auto& row : screen->api_dataSource) marks.push_back(row.selected);
        return marks;
    }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into `exchange`, so it has to be declared after it: members are initialised in order
    // of declaration.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<EXChangeHostVC> screen;
    std::string pageUrl;
    std::vector<std::string> pageCookies;
};

}  // namespace

TEST_F(LineScreen, RowsShowEveryCandidateLineWithItsMeasuredTime) {
    open(false);
    EXPECT_TRUE(screen->isLoadingHudShown());
    EXPECT_EQ(screen->refreshBtn()->currentTitle(), "L:customSetting_action_testing");
    // The longer list sets the number of rows: three API lines and two websocket lines give three.
    ASSERT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
    // Only the held line is looked at here; the refusing ones need not wait for the hold and may
    // already have their result.
    EXPECT_EQ(cell(0)->apiSide->rttLabel->text(), "L:customSetting_action_testing");
    awaitPass();

    EXPECT_FALSE(screen->isLoadingHudShown());
    EXPECT_EQ(screen->refreshBtn()->currentTitle(), "L:customSetting_action_testSpeed");
    const std::string success = rgba(Keelbase::ThemeState::success());
    const std::string fail = rgba(Keelbase::ThemeState::fail());
    // What one half of a row should show; `ws` picks the half, so the two halves of row 0 are
    // separate entries.
    struct Side {
        int row;
        bool ws;
        std::string host, rtt, colour;
    };
    const std::vector<Side> sides = {
        {0, false, "127.0.0.1", "250ms", success},
        {1, false, "127.0.0.2", "L:customSetting_action_unusable", fail},
        {2, false, "127.0.0.3", "L:customSetting_action_unusable", fail},
        {0, true, "127.0.0.1", "250ms", success},
        {1, true, "127.0.0.4", "L:customSetting_action_unusable", fail},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.host + (s.ws ? " ws" : " api"));
        auto c = cell(s.row);
        ASSERT_TRUE(c);
        const auto& side = s.ws ? c->wsSide : c->apiSide;
        EXPECT_FALSE(side->isHidden());
        EXPECT_EQ(side->hostLabel->text(), s.host);
        EXPECT_EQ(side->rttLabel->text(), s.rtt);
        EXPECT_EQ(rgba(side->rttLabel->textColor()), s.colour);
    }
    // Names count from 1; the third row has no websocket line.
    EXPECT_EQ(cell(0)->nameLabel->text(), "L:customSetting_action_host1");
    EXPECT_EQ(cell(2)->nameLabel->text(), "L:customSetting_action_host3");
    EXPECT_TRUE(cell(2)->wsSide->isHidden());
    // The data keeps the bare number, and the label adds the unit: a hold of 0.25 s gives \"250\"
    // here and \"250ms\" on screen. A line without a time holds \"+\".
    EXPECT_EQ(screen->api_dataSource[0].apiTime, "250");
    EXPECT_EQ(screen->api_dataSource[1].apiTime, "+");
}

TEST_F(LineScreen, FirstTimeUserSeesAutomaticOnAndCannotChooseRows) {
    // Nothing is stored for the switch beforehand, so this covers the default, which is automatic.
    open();
    EXPECT_TRUE(screen->tableHeaderView()->lineSwitch->isSelected());
    EXPECT_TRUE(cell(0)->apiSide->selectorView->isAutomatic());
    EXPECT_TRUE(cell(0)->apiSide->selectorView->isHidden()) << "no mark shows while the choice is automatic";
    // Row 0 is measured and usable, so it is the automatic choice alone that makes these taps do
    // nothing, without even a toast.
    tap(cell(0)->apiSide);
    tap(cell(0)->wsSide);
    EXPECT_FALSE(XUserDefault::string("apiHost"));
    EXPECT_FALSE(XUserDefault::string("wsHost"));
    EXPECT_EQ(EXNetworkDoctor::shared()->currentHost, "");
    EXPECT_TRUE(ui.toasts.empty());
    // No current line on the holder: no row is marked after the pass.
    EXPECT_EQ(apiMarks(), (std::vector<bool>{false, false, false}));
}

TEST_F(LineScreen, AutomaticPassMarksTheHoldersCurrentLines) {
    setAutomatic(true);
    // A chosen line stored earlier does not count while the choice is automatic.
    EXPECT_TRUE(XUserDefault::setObject(platform::Value("127.0.0.2"), "apiHost"));
    // Both lines refuse connections and are still the ones marked below: in automatic mode the
    // mark follows the holder's current line, not the measurement.
    EXNetworkDoctor::shared()->selectApiLine("127.0.0.3");
    EXNetworkDoctor::shared()->selectWsLine("127.0.0.4");
    // Written again after the two selections, so that the pass starts from the simulator's
    // addresses whatever selecting did to them.
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    EXNetworkDoctor::shared()->wsKline = server.wsUrl("/kline-api/ws");
    open();
    EXPECT_EQ(apiMarks(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(cell(2)->apiSide->selectorView->isChosen());
    EXPECT_FALSE(screen->ws_dataSource[0].wsSelected);
    EXPECT_TRUE(screen->ws_dataSource[1].wsSelected);
}

TEST_F(LineScreen, TurningAutomaticOffRemeasuresThenStoresZeroAndOnStoresOne) {
    open();
    auto& doctor = *EXNetworkDoctor::shared();
    doctor.selectApiLine("127.0.0.1");
    // The switch was on by default, so this turns it off. The tap lets 0.2 s pass, less than the
    // 0.25 s hold, which is why the new pass can still be seen running below.
    tap(screen->tableHeaderView()->lineSwitch);
    EXPECT_EQ(XUserDefault::string("automaticallyLines"), "0");
    EXPECT_TRUE(screen->refreshBtn()->isSelected());
    EXPECT_TRUE(screen->isLoadingHudShown());
    EXPECT_EQ(screen->api_dataSource[0].status, EXHostStatus::testing);
    // Every line is probed once per pass, however often the rows were rebuilt.
    EXPECT_EQ(screen->pendingPings.size(), kApiLines.size() + kWsLines.size());
    awaitPass();
    // Off: without a stored choice the line of the holder's API address is marked.
    EXPECT_EQ(apiMarks(), (std::vector<bool>{true, false, false}));

    tap(cell(0)->apiSide);
    // A copy, not a reference: the comparison below needs the rows as they were before the switch
    // is touched again.
    const auto before = screen->api_dataSource;
    tap(screen->tableHeaderView()->lineSwitch);
    EXPECT_EQ(XUserDefault::string("automaticallyLines"), "1");
    // Turning automatic on starts no pass, so marks and statuses must come through unchanged.
    EXPECT_FALSE(screen->refreshBtn()->isSelected());
    ASSERT_EQ(screen->api_dataSource.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(screen->api_dataSource[i].selected, before[i].selected);
        EXPECT_EQ(screen->api_dataSource[i].status, before[i].status);
    }
}

TEST_F(LineScreen, ChoosingMeasuredRowsSelectsTheirLinesAtOnce) {
    setAutomatic(false);
    doctortest::ScopedFakeDoctorHost fake;
    // References into the fake host, so the checks at the end see changes recorded after this
    // point.
    const auto& apiChanges = fake.host->apiLines;
    const int& wsChanges = fake.host->wsChanges;
    open();
    tap(cell(0)->apiSide);
    tap(cell(0)->wsSide);
    auto doctor = EXNetworkDoctor::shared();
    EXPECT_EQ(XUserDefault::string("apiHost"), "127.0.0.1");
    EXPECT_EQ(XUserDefault::string("wsHost"), "127.0.0.1");
    EXPECT_EQ(doctor->currentHost, "127.0.0.1");
    EXPECT_EQ(doctor->currentWs, "127.0.0.1");
    EXPECT_EQ(apiMarks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(cell(0)->wsSide->selectorView->isChosen());
    EXPECT_FALSE(cell(0)->wsSide->selectorView->isAutomatic());

    // Leaving applies the same lines again, which changes nothing.
    nav->popViewControllerAnimated(false);
    settle();
    // One entry each from the taps; a second one would mean that leaving had announced a line
    // already in use.
    EXPECT_EQ(apiChanges, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(wsChanges, 1);
    // Leaving must also let go of the websocket of each ping, including one that was measured
    // successfully.
    for (const auto& ping : screen->pendingPings) EXPECT_FALSE(ping->socket);
}

TEST_F(LineScreen, UnusableOrUnmeasuredRowsAreRefusedWithTheirStatus) {
    setAutomatic(false);
    open(false);
    // The touch lands at 0.125 s, before row 0 has its answer at 0.25 s, hence the \"testing\"
    // toast. The tap's own 0.2 s then carries the clock to 0.325 s, past that answer.
    tap(cell(0)->apiSide);
    awaitPass();
    tap(cell(1)->apiSide);
    tap(cell(1)->wsSide);
    // Each toast is the host text followed directly by the status text, in the order of the taps.
    EXPECT_EQ(ui.toasts, (std::vector<std::string>{
                             "L:customSetting_action_hostL:customSetting_action_testing",
                             "L:customSetting_action_hostL:customSetting_action_unusable",
                             "L:customSetting_action_hostL:customSetting_action_unusable",
                         }));
    EXPECT_FALSE(XUserDefault::string("apiHost"));
    EXPECT_EQ(EXNetworkDoctor::shared()->currentHost, "");
    // Only the line of the holder's API address, marked when the rows were built.
    EXPECT_EQ(apiMarks(), (std::vector<bool>{true, false, false}));
}

TEST_F(LineScreen, LeavingAppliesOnlyChoicesWhoseLastPassSucceeded) {
    struct Case {
        const char* name;
        bool lineFailsLater;
        std::string lineAfterLeaving;
    };
    const std::vector<Case> cases = {
        {"still measured: applied again", false, "127.0.0.1"},
        {"unusable in the last pass: not applied", true, "127.0.0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the holder's defaults.
        auto doctor = EXNetworkDoctor::shared();
        *doctor = EXNetworkDoctor();

        doctor->appApihost = server.httpUrl("/");
        doctor->wsKline = server.wsUrl("/kline-api/ws");
        doctor->hosts = kApiLines;
        doctor->wshosts = kWsLines;
        setAutomatic(false);
        open();
        tap(cell(0)->apiSide);
        ASSERT_EQ(doctor->currentHost, "127.0.0.1");
        if (c.lineFailsLater) server.dropRequests(1, "health_check");
        tap(screen->refreshBtn());
        awaitPass();
        // Something else moves the holder meanwhile.
        doctor->selectApiLine("127.0.0.3");
        tap(screen->popBtn);
        platform::RunLoop::advance(1.0);
        EXPECT_EQ(doctor->currentHost, c.lineAfterLeaving);
        for (const auto& ping : screen->pendingPings) EXPECT_FALSE(ping->isMeasuring());
        // Keeps a fault set for this case from reaching the next one; push() sets the hold anew.
        server.resetFaults();
    }
}

TEST_F(LineScreen, AStreamLineThatDropsAfterItsMeasurementBecomesUnusableAndIsNotAppliedOnLeaving) {
    std::mutex mutex;
    std::vector<ExchangeSim::WsSessionPtr> sessions;
    // Registered before the screen opens, so that the session of the first pass is caught and can
    // be dropped later.
    server.registerWebSocket("/kline-api/ws", ExchangeSim::WsHandler{
                                                  .onOpen =
                                                      [&](const ExchangeSim::WsSessionPtr& s) {
                                                          // The list is shared between the server's callback
                                                          // and the test body, so both take the lock.
                                                          std::lock_guard lock(mutex);
                                                          sessions.push_back(s);
                                                      },
                                                  .onText = {},
                                                  .onBinary = {},
                                                  .onClose = {},
                                              });
    setAutomatic(false);
    open();
    auto doctor = EXNetworkDoctor::shared();
    ASSERT_EQ(screen->ws_dataSource[0].status, EXHostStatus::success);
    tap(cell(0)->wsSide);
    ASSERT_EQ(doctor->currentWs, "127.0.0.1");
    const int outcomes = screen->countDownValue;
    // One outcome per ping, failures included: three API and two websocket lines make five.
    ASSERT_EQ(outcomes, static_cast<int>(screen->pendingPings.size()));

    // Moves the holder away from the chosen line; otherwise the last check could not tell \"not
    // applied\" from \"applied again\".
    doctor->selectWsLine("127.0.0.4");
    {
        // The lock lasts only for this block. Held during the wait below, it would block a session
        // that opens meanwhile.
        std::lock_guard lock(mutex);
        ASSERT_FALSE(sessions.empty());
        for (const auto& session : sessions) session->drop();
    }
    ASSERT_TRUE(
        platform::RunLoop::runUntil([&] { return screen->ws_dataSource[0].status == EXHostStatus::unusable; }, 10.0));
    // The drop stands in for the line's result; it is no further outcome of the pass.
    EXPECT_EQ(screen->countDownValue, outcomes);
    tap(screen->popBtn);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(doctor->currentWs, "127.0.0.4");
}

// The stored line is one that refuses. It is marked before it has a result and keeps the mark once
// it turns out unusable.
TEST_F(LineScreen, StoredChoiceIsMarkedWhenRowsAreBuilt) {
    setAutomatic(false);
    EXPECT_TRUE(XUserDefault::setObject(platform::Value("127.0.0.2"), "apiHost"));
    open(false);
    EXPECT_EQ(apiMarks(), (std::vector<bool>{false, true, false}));
    awaitPass();
    EXPECT_EQ(apiMarks(), (std::vector<bool>{false, true, false}));
}

TEST_F(LineScreen, DiagnosisPageReceivesTheRowTextsAsShown) {
    // No clock time passes before the click, so all five texts are still the testing one.
    push();
    screen->clickBtn();
    EXPECT_EQ(pageUrl, EXChangeHostVC::networkDiagnosisAddress());
    EXPECT_EQ(pageCookies, (std::vector<std::string>{
                               "ApiSpeed=L:customSetting_action_testing,L:customSetting_action_testing,"
                               "L:customSetting_action_testing",
                               "WsSpeed=L:customSetting_action_testing,L:customSetting_action_testing",
                           }));
    awaitPass();
    screen->clickBtn();
    // One cookie per kind of line, its texts joined by commas in row order; the websocket cookie
    // has two because that list is shorter.
    EXPECT_EQ(pageCookies, (std::vector<std::string>{
                               "ApiSpeed=250ms,L:customSetting_action_unusable,L:customSetting_action_unusable",
                               "WsSpeed=250ms,L:customSetting_action_unusable",
                           }));
}

TEST_F(LineScreen, WithoutCandidateListsThereAreNoRowsAndThePassEndsAtOnce) {
    EXNetworkDoctor::shared()->hosts.reset();
    EXNetworkDoctor::shared()->wshosts.reset();
    // Uses push() and only pending work, not open(): the pass has to end without the clock moving.
    push();
    platform::RunLoop::runPending();
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(screen->pendingPings.empty());
    // Nothing to wait for: the screen must not stay in its measuring state.
    EXPECT_FALSE(screen->refreshBtn()->isSelected());
}

TEST_F(LineScreen, SwitchStopsTheLineCorrectorWhileTheUserChooses) {
    auto corrector = std::make_shared<EXNetworkCorrector>();
    // Handed over before the screen opens, so that both switch changes act on this object.
    EXNetworkDoctor::shared()->netWorkCorrector = corrector;
    open();
    // Off stops the corrector at once, with the new pass still running; on, further down, clears
    // the flag again.
    tap(screen->tableHeaderView()->lineSwitch);
    EXPECT_TRUE(corrector->aborting);
    awaitPass();
    tap(screen->tableHeaderView()->lineSwitch);
    EXPECT_FALSE(corrector->aborting);
}

TEST_F(LineScreen, CoveringTheScreenAppliesNothingUntilItLeaves) {
    setAutomatic(false);
    open();
    tap(cell(0)->apiSide);
    auto doctor = EXNetworkDoctor::shared();
    // Differs from the tapped line, so any applying shows as a change back to 127.0.0.1.
    doctor->selectApiLine("127.0.0.3");
    nav->pushViewController(platform::UIViewController::create(), false);
    settle();
    EXPECT_EQ(doctor->currentHost, "127.0.0.3");
    // Removes the cover and shows the screen again, which is not leaving it. The second pop takes
    // the screen itself away, and only then is the choice applied.
    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(doctor->currentHost, "127.0.0.3");
    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(doctor->currentHost, "127.0.0.1");
}

TEST_F(LineScreen, HeadersSitWhereTheColumnsAre) {
    // Texts of a real language's length, so no column has to give way.
    const std::map<std::string, std::string> texts = {{"customSetting_action_host", "Line"},
                                                      {"customSetting_title_apiSpeed", "API"},
                                                      {"customSetting_title_wsSpeed", "WS"}};
    // Keys outside the map keep the \"L:\" form the other tests expect. The map is captured by
    // value, so the lookup has its own copy.
    testsupport::ScopedTexts lookup([texts](const std::string& key) {
        auto it = texts.find(key);
        return it != texts.end() ? it->second : "L:" + key;
    });
    open();
    const platform::CGFloat width = 375;
    // A frame is relative to the parent view; nested views are converted to window coordinates
    // before they are compared with the screen's edges.
    auto inWindow = [](const std::shared_ptr<platform::UIView>& v) {
        return v->convertRectToView(v->bounds(), nullptr);
    };
    auto header = std::static_pointer_cast<EXChangeHostHeader>(screen->tableView()->headerViewForSection(0));
    ASSERT_TRUE(header);
    header->layoutIfNeeded();
    EXPECT_EQ(header->nodeLabel->frame().origin.x, 16);
    const auto api = header->titleApi->frame();
    // The API title is centred at 187.5 - 50 = 137.5, and the websocket title ends at 375 - 16 =
    // 359.
    EXPECT_NEAR(api.origin.x + api.size.width / 2, width / 2 - 50, 0.5);
    const auto ws = header->titleWs->frame();
    EXPECT_NEAR(ws.origin.x + ws.size.width, width - 16, 0.5);
    // The two positions scale with the width: about 106.9 and 277.5 at 375.
    EXPECT_NEAR(header->api_x_position, width * 0.285, 0.01);
    EXPECT_NEAR(header->ws_x_position, width * 0.74, 0.01);
    EXPECT_EQ(header->titleApi->text(), "API");

    const auto bar = screen->tableHeaderView();
    EXPECT_EQ(bar->frame().size.height, EXChangeHostVC::kTableHeaderHeight);
    EXPECT_EQ(bar->titleLabel->text(), "L:net_auto_select");
    EXPECT_EQ(bar->titleLabel->frame().origin.x, 16);
    const auto toggle = inWindow(bar->lineSwitch);
    EXPECT_NEAR(toggle.origin.x + toggle.size.width, width - 16, 0.5);
    EXPECT_EQ(inWindow(cell(0)).size.height, EXChangeHostVC::kRowHeight);
    EXPECT_EQ(screen->middleTitle->text(), "L:customSetting_action_changeHost");
    const auto refresh = inWindow(screen->refreshBtn());
    EXPECT_NEAR(refresh.origin.x + refresh.size.width, width - 16, 0.5);
}
