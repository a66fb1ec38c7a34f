#include "keelbase/net/MoneyAction.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "keelbase/net/RequestError.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/NetworkError.hpp"

using Keelbase::ApiTable;
using Keelbase::MoneyAction;
using Keelbase::MoneyGate;
using Keelbase::RequestError;
using State = MoneyAction::State;

namespace {

rx::Error lostReply() {
    return RequestError::layer(RequestError::Kind::Transport, platform::NetworkErrorCode::NetworkConnectionLost,
                               "The network connection was lost.", "https://api.example/order/create")
        .wrapped();
}

rx::Error refusal() {
    return RequestError::server(10001, "Insufficient balance").wrapped();
}

// A screen with one money action: the requests it sends stay open until the
// test answers them; its refreshes wait for the test too.
struct Screen {
    Screen() {
        action = MoneyAction::create([this](MoneyAction::Answered answered) { refreshes.push_back(answered); },
                                     [this](const std::string& text) { said.push_back(text); }, "Unknown: refreshing");
        action->onChange = [this](State state) { states.push_back(state); };
    }

    // A tap: true when a request went out.
    bool tap() {
        return action->run<int>(rx::Single<int>::create([this](const rx::SingleObserver<int>& observer) {
                                    replies.push_back(observer);
                                    return rx::Disposable();
                                }),
                                [this](const int& value) { succeeded.push_back(value); },
                                [this](const rx::Error&) { ++refused; });
    }

    std::shared_ptr<MoneyAction> action;
    std::vector<rx::SingleObserver<int>> replies;
    std::vector<MoneyAction::Answered> refreshes;
    std::vector<std::string> said;
    std::vector<State> states;
    std::vector<int> succeeded;
    int refused = 0;
};

}  // namespace

TEST(MoneyAction, ASecondTapSendsNothingUntilTheReplyCame) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    EXPECT_FALSE(screen.tap());
    EXPECT_EQ(screen.replies.size(), 1u);
    EXPECT_EQ(screen.action->state(), State::inFlight);

    screen.replies[0].onSuccess(7);
    EXPECT_EQ(screen.succeeded, std::vector<int>{7});
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.said.empty());

    // A refusal frees it too: the exchange said what happened.
    ASSERT_TRUE(screen.tap());
    screen.replies[1].onFailure(refusal());
    EXPECT_EQ(screen.refused, 1);
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.refreshes.empty());
    EXPECT_TRUE(screen.tap());
}

TEST(MoneyAction, ALostReplyHoldsTheActionUntilARefreshBringsTheStateBack) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    EXPECT_EQ(screen.action->state(), State::unknown);
    EXPECT_EQ(screen.said, std::vector<std::string>{"Unknown: refreshing"});
    EXPECT_EQ(screen.refused, 0) << "a lost reply is no refusal";
    ASSERT_EQ(screen.refreshes.size(), 1u);

    // Tapping again says it again and sends nothing.
    EXPECT_FALSE(screen.tap());
    EXPECT_EQ(screen.replies.size(), 1u);
    EXPECT_EQ(screen.said.size(), 2u);

    // Every failed refresh is tried again, each later than the one before,
    // and the action stays held through all of them.
    const double waits[] = {1, 2, 4, 8, 16, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    for (double wait : waits) {
        screen.refreshes.back()(false);
        EXPECT_EQ(screen.action->state(), State::unknown);
        const std::size_t before = screen.refreshes.size();
        platform::RunLoop::advance(wait - 0.01);
        EXPECT_EQ(screen.refreshes.size(), before) << "retried before " << wait << " s";
        platform::RunLoop::advance(0.02);
        ASSERT_EQ(screen.refreshes.size(), before + 1) << "no retry after " << wait << " s";
        EXPECT_FALSE(screen.tap());
    }
    EXPECT_EQ(screen.replies.size(), 1u);
    // Said once when the reply was lost, then again at every tap while held.
    EXPECT_EQ(screen.said.size(), 2u + std::size(waits));

    // An earlier try answering late frees nothing; the current one does.
    screen.refreshes[0](true);
    EXPECT_EQ(screen.action->state(), State::unknown);
    screen.refreshes.back()(true);
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.tap());
}

TEST(MoneyAction, TheLateReplyOfAnEarlierSubmitChangesNothing) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    screen.refreshes[0](true);
    ASSERT_TRUE(screen.tap());
    // The first request's single is done; the second's is out.
    screen.replies[0].onSuccess(1);
    EXPECT_EQ(screen.action->state(), State::inFlight);
    EXPECT_TRUE(screen.succeeded.empty());
    screen.replies[1].onSuccess(2);
    EXPECT_EQ(screen.succeeded, std::vector<int>{2});
}

TEST(MoneyAction, AGoneScreenIsToldNothingAndLeavesTheGateShut) {
    auto screen = std::make_unique<Screen>();
    ASSERT_TRUE(screen->tap());
    EXPECT_TRUE(MoneyGate::current().open());
    auto replies = screen->replies;
    screen.reset();
    EXPECT_FALSE(MoneyGate::current().open());
    replies[0].onFailure(lostReply());
    platform::RunLoop::advance(60);
}

TEST(MoneyGate, AMarkedRequestGoesOutOnlyWhileAnActionHoldsTheGate) {
    auto core = Keelbase::RequestCore::create();
    const auto send = [&](const std::string& path) {
        std::optional<RequestError> failure;
        bool answered = false;
        auto single = core->send([path]() -> std::variant<Keelbase::RequestCore::Prepared, RequestError> {
            Keelbase::ApiRequest request;
            request.name = "case";
            request.url = "http://127.0.0.1:1/" + path;
            return Keelbase::RequestCore::Prepared{request, {}};
        });
        auto kept = single.subscribe([&](const Keelbase::ApiReply&) { answered = true; },
                                     [&](const rx::Error& e) {
                                         answered = true;
                                         if (auto* r = RequestError::from(e)) failure = *r;
                                     });
        platform::RunLoop::runUntil([&] { return answered; }, 5);
        kept.dispose();
        return failure;
    };
    // Refused before anything is sent, as a failure whose outcome is known.
    const auto refused = send("order/create");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, RequestError::Kind::RequestMapping);
    EXPECT_FALSE(Keelbase::outcomeUnknown(*refused));
    ASSERT_EQ(MoneyGate::current().strays().size(), 1u);
    EXPECT_NE(MoneyGate::current().strays()[0].find("order/create"), std::string::npos);

    // A request that moves no money goes out as ever (to a closed port here).
    const auto plain = send("order/list/new");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, RequestError::Kind::Transport);
    {
        MoneyGate::Scope scope;
        const auto admitted = send("order/create");
        ASSERT_TRUE(admitted);
        EXPECT_EQ(admitted->kind, RequestError::Kind::Transport);
    }
    EXPECT_EQ(MoneyGate::current().strays().size(), 1u);
}

TEST(ApiTableMoney, EveryMarkedCaseIsARowAndNoOtherRowSharesItsPath) {
    const auto money = ApiTable::moneyActionRows();
    EXPECT_GE(money.size(), 40u);
    for (const auto& row : ApiTable::rows()) {
        EXPECT_EQ(ApiTable::isMoneyActionAt("/api/" + row.path), row.moneyAction)
            << row.set << "." << row.name << " at " << row.path;
    }
    // Cases that change no money, order, advert, payment or loan.
    for (const char* name : {"accountBalance", "getNewEntrustList", "leverTransferRecord", "otcOrderHistory"})
        EXPECT_FALSE(ApiTable::row("AppAPIEndPoint", name)->moneyAction) << name;
}

TEST(MoneyAction, ARefreshOfSeveralLoadsComesBackOnlyWhenEachDid) {
    struct Case {
        const char* what;
        int parts;
        std::vector<bool> ends;
        std::vector<bool> heard;
    } cases[] = {
        {"all came back", 2, {true, true}, {true}},
        {"one failed: heard at once, the rest change nothing", 3, {true, false, true}, {false}},
        {"nothing to load", 0, {}, {true}},
        {"not all ended yet", 2, {true}, {}},
    };
    for (const auto& c : cases) {
        std::vector<bool> heard;
        auto part = MoneyAction::allOf(c.parts, [&](bool back) { heard.push_back(back); });
        for (bool end : c.ends) part(end);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}
