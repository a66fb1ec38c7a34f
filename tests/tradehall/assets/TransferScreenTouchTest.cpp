/*
 * Works the transfer screen by touch against the simulated exchange: which accounts its sheet
 * offers, a full transfer from spot to contract, a late margin balance, an amount above the
 * balance, and the records that transfers leave. The helpers open the screen and pick rows from
 * sheets, which appear in a window of their own and must be tapped there. Replies arrive after the
 * screen is up, so tests wait for its models before they type or compare. Balances are checked on
 * the exchange's side as well as on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/assets/transfer/EXTransferVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

class TransferScreenTouch : public transfertest::TransferOnline {
protected:
    // The transfer screen as the assets tab opens it for the contract account.
    std::shared_ptr<EXAccountTransferVc> openForContract() {
        // The flow is set before the push, so the screen starts with the right accounts. It is
        // returned after a short settle and may still lack its balances; callers wait for the
        // models they need.
        auto screen = EXAccountTransferVc::create();
        screen->transferFlow = EXTransferFlow::contractToExchagne;
        auto nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        settle(0.5);
        return screen;
    }
    void pickCoin(EXAccountTransferVc& screen, const std::string& coin) {
        // The pick runs in three steps: open the sheet, tap the row titled with the coin, and wait
        // until the sheet has gone. The search is repeated because the row does not exist until
        // the sheet is up.
        tap(*screen.coinSelector);
        std::shared_ptr<EXActionSheetButtonItem> row;
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            row = findView<EXActionSheetButtonItem>(
                [&](const EXActionSheetButtonItem& item) { return item.actionBtn->currentTitle() == coin; });
            return row != nullptr;
        }));
        tap(*row->actionBtn, EntryKit::EntryDisplay::window());
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return !EntryKit::EntryDisplay::isCurrentlyDisplaying();
        }));
        // The choice reaches the screen after the sheet has closed, hence one more settle before
        // the caller looks at the symbol.
        settle(0.5);
    }
    // Taps a selection field, then the sheet's row titled `title`, without
    // waiting for any reply still out.
    void pickQuickly(EXSelectionField& field, const std::string& title) {
        // Sends the two phases of a touch at the view's centre, converted to the window's
        // coordinates: a view at (10, 20) sized 100 x 40 is hit at (60, 40). Layout is brought up
        // to date first, or the point could come from an old frame.
        const auto touch = [this](const platform::UIView& view, const std::shared_ptr<platform::UIWindow>& in) {
            in->layoutIfNeeded();
            const auto f = view.convertRectToView(view.bounds(), in.get());
            const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
            in->sendTouch(platform::UITouch::Phase::began, p);
            // A short time passes between the two phases, so they arrive as a press and a release
            // and not at the same instant.
            RunLoop::advance(0.05);
            in->sendTouch(platform::UITouch::Phase::ended, p);
            settle(0.1);
        };
        settle(0.2);
        touch(field, window);
        std::shared_ptr<EXActionSheetButtonItem> row;
        // The search is bounded at ten short steps, about 0.5 s, because the late-balance test has
        // a limited time for two picks.
        for (int i = 0; i < 10 && !row; ++i) {
            settle(0.05);
            row = findView<EXActionSheetButtonItem>(
                [&](const EXActionSheetButtonItem& item) { return item.actionBtn->currentTitle() == title; });
        }
        ASSERT_TRUE(row) << title;
        settle(0.3);  // the sheet comes to rest
        touch(*row->actionBtn, EntryKit::EntryDisplay::window());
        for (int i = 0; i < 10 && EntryKit::EntryDisplay::isCurrentlyDisplaying(); ++i) settle(0.05);
        settle(0.3);  // the sheet hands the row on once it has gone
    }
};

// The other account's sheet offers what the model offers and nothing else:
// the contract only once the exchange's user record says it is opened (the
// screen asks it itself, whatever asked before; a refused record offers
// none), P2P only while it is switched on.
TEST_F(TransferScreenTouch, TheOtherAccountsSheetOffersWhatTheModelOffersAndNoOther) {
    // How the contract user record stands when the screen opens: its question is refused, it was
    // answered beforehand, or the screen is left to ask for it.
    enum class Record { unread, askedBefore, askedByTheScreen };
    struct Row {
        const char* otc;
        Record record;
        std::vector<std::string> titles;
    };
    // contractOpen and lever_open are "1" for all four rows, so the contract missing from the
    // first one is due to the refused record alone, and P2P missing from the last one to the
    // switch.
    const std::vector<Row> rows = {
        {"1", Record::unread, {"L:assets_text_otc", "L:leverage_asset"}},
        {"1", Record::askedByTheScreen, {"L:assets_text_otc", "L:assets_text_contract", "L:leverage_asset"}},
        {"1", Record::askedBefore, {"L:assets_text_otc", "L:assets_text_contract", "L:leverage_asset"}},
        {"0", Record::askedBefore, {"L:assets_text_contract", "L:leverage_asset"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("P2P switch ") + row.otc + ", contract record " +
                     (row.record == Record::unread ? "unread" : row.record == Record::askedBefore ? "asked" : "left"));
        // The rows share one exchange and one user record. Without this reset the refusals
        // scripted for the first row, or an answer kept from an earlier one, would decide the
        // result of the next.
        exchange.resetFaults();
        Swap::EXSwapPersonInfo::shared().clearUserData();
        // Every try of the screen's own question refused: nothing says the account is opened.
        if (row.record == Record::unread)
            exchange.script({.path = "user/get_user_config", .count = 100, .code = "500", .msg = "System busy"});
        if (row.record == Record::askedBefore) {
            // The question is put for one instrument, so at least one contract has to be known
            // before front() is read.
            const auto contracts = Swap::EXSwapPublicInfo::shared().getAllSwapInfo();
            ASSERT_TRUE(contracts && !contracts->empty());
            bool answered = false;
            // A refusal runs the second callback, which does nothing; it would show as a timeout
            // of the wait below.
            Swap::EXContractNetwork::queryUserConfig(
                contracts->front().instrument_id, [&](const auto&) { answered = true; }, [&](const auto&) {});
            ASSERT_TRUE(waitFor([&] { return answered; }));
        }
        Tradehall::EXAppConfigModel config;
        config.otcOpen = row.otc;
        config.contractOpen = "1";
        config.lever_open = "1";
        // The switches are applied before the screen is created, so the accounts it offers are
        // built from this row's values.
        Tradehall::EXAppConfigManager::shared()->applyConfig(config, true);
        auto screen = EXAccountTransferVc::create();
        auto nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        settle(0.5);
        const auto& header = *screen->accountTransferHeader;
        // Just the side that accepts a tap opens the sheet, and which side that is depends on the
        // header, so the test asks instead of assuming.
        tap(header.toAccountView->enableTap ? *header.toAccountView : *header.fromAccountView);
        std::vector<std::string> shown;
        // The predicate returns false to walk through all the buttons and collects the visible
        // titles on the way. The list is cleared on each pass, or a repeated pass would add the
        // same titles twice.
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            shown.clear();
            findView<EXActionSheetButtonItem>([&](const EXActionSheetButtonItem& item) {
                if (!item.isHidden()) shown.push_back(item.actionBtn->currentTitle().value_or(""));
                return false;
            });
            return !shown.empty();
        }));
        // The vectors are compared in order, so the sequence of the accounts counts as well as
        // their presence.
        EXPECT_EQ(shown, row.titles) << "the sheet offers other accounts than the model";
        // The sheet must be gone before the next row starts; its buttons would otherwise be found
        // again and taken for the new sheet's.
        EntryKit::EntryDisplay::dismiss();
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return !EntryKit::EntryDisplay::isCurrentlyDisplaying();
        }));
    }
}

TEST_F(TransferScreenTouch, SpotToContractMovesBothBalancesAndTheScreenFollows) {
    // Both balances are read before the screen opens, so the later checks measure the change and
    // do not depend on the seeded amounts.
    const std::string spotBefore = spotHeld("USDT");
    const std::string contractBefore = contractUsers->balance(token, "USDT");
    auto screen = openForContract();
    // The form is ready once the contract account and the spot row are in.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->contractModels.size() > 1 && screen->coinModel;
    }));
    // The contract account's coins are offered by the coin field.
    pickCoin(*screen, "USDT");
    // The symbol and the coin's balance row are checked together: the symbol alone could already
    // be USDT while the model still belongs to the coin before.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->symbol == "USDT" && screen->coinModel && screen->coinModel->coinName == "USDT";
    })) << screen->symbol;
    // The flow is named contractToExchagne, yet the screen opens with the exchange account as the
    // source and the contract account as the target.
    EXPECT_EQ(screen->accountTransferHeader->fromAccountView->titleLabel->text(), "L:assets_text_exchange");
    EXPECT_EQ(screen->accountTransferHeader->toAccountView->titleLabel->text(), "L:assets_text_contract");
    // Compared by value, since the screen's form of a balance can carry more decimals than the
    // exchange's; a later test sees 222 as 222.00000000.
    EXPECT_TRUE(Keelbase::isEqualValue(screen->fromModel.balance, spotBefore));
    // With no amount typed the button is off; the 100 typed next turns it on.
    EXPECT_FALSE(screen->confirmBtn->isEnabled());

    type(*screen->amountView, screen->amountView->input(), "100");
    ASSERT_TRUE(screen->confirmBtn->isEnabled());
    tap(*screen->confirmBtn);
    // The button waits for the reply, then the trading guide comes up.
    std::shared_ptr<EXNormalAlert> guide;
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        guide = findView<EXNormalAlert>([](const EXNormalAlert&) { return true; });
        return guide != nullptr;
    }));
    // The same 100 has to leave one account and arrive in the other: with 500 and 20 before, this
    // would be 400 and 120.
    EXPECT_TRUE(Keelbase::isEqualValue(spotHeld("USDT"), Keelbase::stringBySubtracting(spotBefore, "100", 8)));
    EXPECT_TRUE(Keelbase::isEqualValue(contractUsers->balance(token, "USDT"),
                                       Keelbase::stringByAdding(contractBefore, "100", 8)));
    tap(*guide->passiveBtn, EntryKit::EntryDisplay::window());
    // Closing the guide empties the amount and shows the spot balance left.
    ASSERT_TRUE(waitFor([&] {
        // The exchange's balance already has the 100 taken off, so equality is reached once the
        // screen has loaded it anew.
        settle(0.1);
        return Keelbase::isEqualValue(screen->fromModel.balance, spotHeld("USDT"));
    }));
    EXPECT_EQ(screen->amountView->input()->text(), "");
    EXPECT_NE(screen->amountView->amountLabel->text().find("L:transfer_tip_maxTransfer"), std::string::npos);
    // One request and one journal entry show that the transfer was sent once, and that closing the
    // guide did not send it again.
    EXPECT_EQ(api->requestCount("app/co_transfer"), 1u);
    EXPECT_EQ(journals->entries(demo, "contract_transfer").size(), 1u);
}

// A margin pair picked while the balance of the pair picked before is still
// on its way: that late balance is dropped, so the maximum is the new pair's.
TEST_F(TransferScreenTouch, ALateBalanceOfTheMarginPairPickedBeforeIsDropped) {
    // Null entries and names without a slash are passed over. Two pairs are the least this test
    // can work with, one slow and one fast.
    std::vector<std::string> pairs;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->leverMarketList)
        if (pair && pair->name.find('/') != std::string::npos) pairs.push_back(pair->name);
    ASSERT_GE(pairs.size(), 2u);
    const std::string slow = pairs[0], fast = pairs[1];
    // Requests carry the pair without its slash, so "AAA/BBB" is looked for as "AAABBB". The
    // argument is a copy and the pair's name keeps its slash.
    const auto symbolOf = [](std::string pair) {
        pair.erase(std::remove(pair.begin(), pair.end(), '/'), pair.end());
        return pair;
    };
    // Each pair's margin account answers a balance of its own.
    api->add(
        server, "lever/finance/symbol/balance",
        [slowSymbol = symbolOf(slow), slow, fast](const ExchangeSim::Request& r) {
            const bool isSlow = r.textParam("symbol") == slowSymbol;
            const auto& pair = isSlow ? slow : fast;
            // The two amounts share no digits, so a search in the label's text tells clearly whose
            // balance is shown. Base and quote get the same amount, so the maximum does not depend
            // on which coin of the pair is chosen.
            const std::string held = isSlow ? "1111" : "222";
            return ExchangeSim::success(boost::json::object{{"baseCoin", pair.substr(0, pair.find('/'))},
                                                            {"baseCanTransfer", held},
                                                            {"quoteCanTransfer", held},
                                                            {"baseExNormalBalance", "0"},
                                                            {"quoteEXNormalBalance", "0"}});
        },
        true);

    auto screen = EXAccountTransferVc::create();
    screen->transferFlow = EXTransferFlow::leverageToExchagne;
    auto nav = platform::UINavigationController::create(platform::UIViewController::create());
    window->setRootViewController(nav);
    nav->pushViewController(screen, false);
    // Loads started by the opening are given time to finish before the delay is set, so that it
    // falls on the first pick.
    settle(1);
    // Out of the margin account, so its balance is the maximum.
    tap(*screen->accountTransferHeader->exchangeBtn);
    // This flow starts with the margin account as the target; the exchange button has to have
    // turned the header round before its balance can set the maximum.
    ASSERT_TRUE(screen->accountTransferHeader->upsideDown);

    // Longer than two picks take on the clock.
    server.setDelay(5, "lever/finance/symbol/balance");
    // Adding up the settles, a pick takes at most 0.2 + 0.15 + 0.5 + 0.3 + 0.15 + 0.5 + 0.3 = 2.1
    // s. Two picks come to 4.2 s, which stays below the delay of 5.
    const auto sent = server.requestCount();
    pickQuickly(*screen->coinDoubleSelector, slow);
    // The delay may be lifted once the first request is out: that one keeps its 5 s, while the
    // second pair's request is answered without delay. Lifting it earlier would let the first
    // balance arrive in order.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > sent; }));
    server.resetFaults();
    // A quick hand picks the next pair before the first pair's balance is in.
    pickQuickly(*screen->coinDoubleSelector, fast);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return api->requestCount("lever/finance/symbol/balance") == 2;
    }));
    // The late reply has been produced by now but must also reach the screen; checking sooner
    // could pass before the screen had a chance to use it.
    settle(0.5);
    // Guards the scenario itself: the slow pair must be the last one answered, or the checks below
    // would pass without a late balance ever arriving.
    ASSERT_EQ(api->lastRequest("lever/finance/symbol/balance")->textParam("symbol"), symbolOf(slow))
        << "the first pair's balance came last";
    EXPECT_EQ(screen->coinMapName, fast);
    EXPECT_EQ(screen->leverModel.baseCanTransfer, "222");
    // The held amount is written out to eight decimals here, while leverModel keeps the text as it
    // was received.
    EXPECT_EQ(screen->fromModel.balance, "222.00000000");
    EXPECT_NE(screen->amountView->amountLabel->text().find("222"), std::string::npos)
        << screen->amountView->amountLabel->text();
    EXPECT_EQ(screen->amountView->amountLabel->text().find("1111"), std::string::npos)
        << screen->amountView->amountLabel->text();
}

TEST_F(TransferScreenTouch, MoreThanTheBalanceIsRefusedBeforeAnythingIsSent) {
    auto screen = openForContract();
    // Both models have to be in before typing, since the amount is judged against the loaded
    // balance.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->contractModel && screen->coinModel;
    }));
    // Goes over by a small step: a balance of 100 is typed as 100.0001, so a check that rounds or
    // compares loosely would let it through.
    type(*screen->amountView, screen->amountView->input(), Keelbase::stringByAdding(spotHeld("USDT"), "0.0001", 8));
    tap(*screen->confirmBtn);
    // Leaves time for a request to go out, so the count of 0 below means that the screen refused
    // on its own.
    settle(0.5);
    // ASSERT and not EXPECT, because back() on an empty list is undefined.
    ASSERT_FALSE(ui.toasts.empty());
    EXPECT_EQ(ui.toasts.back(), "L:common_tip_balanceNotEnough");
    EXPECT_EQ(api->requestCount("app/co_transfer"), 0u);
}

}  // namespace

#include "tradehall/assets/transfer/SLSwapTransferModel.hpp"

namespace {

// The contract transfer records after one transfer each way.
TEST_F(TransferScreenTouch, ContractTransferRecordsNameTheirDirectionAsTheFilterDoes) {
    auto vm = EXTransferVm::create();
    // The transfers run one after the other, the first into the contract account and the second
    // out of it. The wait inside the loop lets one finish before the same view model starts the
    // next.
    for (auto [from, to] : {std::pair{EXAccountType::coin, EXAccountType::contract},
                            std::pair{EXAccountType::contract, EXAccountType::coin}}) {
        ASSERT_TRUE(vm->doTransfer(from, to, "5", "USDT", {}));
        ASSERT_TRUE(waitFor([&] { return !vm->transferring.value(); }));
    }
    struct Case {
        std::string direction;
        std::vector<std::string> texts;
    };
    // Direction "0" asks for both ways, "1" for transfers in and "2" for transfers out. In the
    // first case the outgoing text stands first although that transfer was made last, so the
    // newest record leads.
    for (const auto& c : std::vector<Case>{{"0",
                                            {"L:contract_assets_record_transfer_from_swap_account",
                                             "L:contract_assets_record_transfer_to_swap_account"}},
                                           {"1", {"L:contract_assets_record_transfer_to_swap_account"}},
                                           {"2", {"L:contract_assets_record_transfer_from_swap_account"}}}) {
        // A new loader for each direction, so neither rows nor the page number carry over from the
        // case before.
        auto loader = EXSwapTransferRecordLoader::create();
        loader->symbol = "USDT";
        loader->transactionType = c.direction;
        bool ended = false;
        // The callback is set before loadData starts, so the end of the load cannot be missed.
        loader->onEnded = [&] { ended = true; };
        loader->loadData(true);
        ASSERT_TRUE(waitFor([&] { return ended; }));
        std::vector<std::string> texts;
        for (const auto& row : loader->modelsArr) texts.push_back(row.status_text);
        EXPECT_EQ(texts, c.texts) << c.direction;
        EXPECT_EQ(loader->page, 1);
    }
}

}  // namespace
