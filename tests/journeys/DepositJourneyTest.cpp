#include <zbar.h>

#include <ostream>

#include <boost/json.hpp>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"

namespace journey {
namespace {

// Every QR code zbar reads in a rectangle of the screen picture.
std::vector<std::string> readQrCodes(const ScreenPicture& picture, const platform::CGRect& points) {
    int width = 0, height = 0;
    auto grey = picture.grey(points, &width, &height);
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(static_cast<unsigned>(width), static_cast<unsigned>(height), "Y800", grey.data(), grey.size());
    scanner.scan(image);
    std::vector<std::string> read;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol) read.push_back(symbol->get_data());
    return read;
}

// Where a view shows on the screen (the deposit screens are not turned).
platform::CGRect depositFrameOf(const platform::UIView& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

platform::CGRect grown(const platform::CGRect& r, platform::CGFloat by) {
    return {{r.origin.x - by, r.origin.y - by}, {r.size.width + 2 * by, r.size.height + 2 * by}};
}

bool inside(const platform::CGRect& outer, const platform::CGRect& inner) {
    return inner.minX() >= outer.minX() - 0.5 && inner.maxX() <= outer.maxX() + 0.5 &&
           inner.minY() >= outer.minY() - 0.5 && inner.maxY() <= outer.maxY() + 0.5;
}

std::string paramText(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

class DepositJourney : public Journey {
protected:
    // Logged in as the demo account, from the trading tab's more sheet to USDT's deposit screen.
    void openUsdtDeposit() {
        // A look at the markets loads the catalogue the coin picker lists.
        tap("Markets");
        settle(2);
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        ASSERT_FALSE(HasFatalFailure());
        tap("Assets");
        ASSERT_TRUE(showsSoon("Total balance")) << screen();
        tap("Trade");
        auto header = onScreen<Tradehall::EXTradeHeaderView>();
        ASSERT_TRUE(header) << screen();
        tap(*header->moreBtn());
        auto deposit = onScreen<Tradehall::EXMenuItemView>(
            [](const Tradehall::EXMenuItemView& item) { return item.nameLabel->text() == "Deposit"; });
        ASSERT_TRUE(deposit) << screen();
        tap(*deposit);
        fill("Search", "USDT");
        tap("USDT");
        ASSERT_TRUE(showsSoon(landsOn)) << screen();
    }
    // What the deposit screen shows once it has opened.
    std::string landsOn = "Deposit address";
};

// The address request answered with a refusal, a failure of the exchange's,
// or a body that is no reply.
struct LostAddress {
    const char* name;
    ExchangeSim::ScriptedFault fault;
};

void PrintTo(const LostAddress& lost, std::ostream* out) {
    *out << lost.name;
}

class DepositAddressLost : public DepositJourney, public ::testing::WithParamInterface<LostAddress> {};

// The address could not be had: the failed view with its retry stands where
// the address would, with no blank address and no code of nothing, and its
// retry brings the address and a code that reads back to it.
TEST_P(DepositAddressLost, ShowsTheFailedViewWhoseRetryBringsTheAddress) {
    // Every ask fails until the exchange mends, the screen's own second ask included.
    auto fault = GetParam().fault;
    fault.path = "finance/get_charge_address";
    fault.count = 100;
    exchange().script(fault);
    landsOn = "This page did not load. Please try again.";
    mark();
    openUsdtDeposit();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(received("finance/get_charge_address").empty());
    settle(2);
    EXPECT_TRUE(shows("Retry")) << screen();
    EXPECT_FALSE(shows("Copy address")) << screen();
    auto code = onScreen<Tradehall::EXQRCodeView>();
    ASSERT_TRUE(code);
    EXPECT_FALSE(code->qrImage->image()) << "a code of no address";
    const auto account = std::string(ExchangeSim::AccountEndpoints::kDemoEmail);
    const auto address = exchange().wallet().depositAddress(account, "USDT").first;
    EXPECT_FALSE(shows(address)) << screen();

    exchange().resetFaults();
    mark();
    tap("Retry");
    ASSERT_TRUE(waitUntil([&] { return !received("finance/get_charge_address").empty(); })) << screen();
    ASSERT_TRUE(showsSoon(address)) << screen();
    EXPECT_FALSE(shows("Retry")) << screen();
    EXPECT_TRUE(shows("Copy address")) << screen();
    EXPECT_EQ(readQrCodes(picture(), grown(depositFrameOf(*code->qrImage), 12)), std::vector<std::string>{address});
}

INSTANTIATE_TEST_SUITE_P(Replies, DepositAddressLost,
                         ::testing::Values(LostAddress{"refused", {.code = "10001", .msg = "Address not available"}},
                                           LostAddress{"failed", {.status = 503}},
                                           LostAddress{"noReply", {.malformed = true}}),
                         [](const ::testing::TestParamInfo<LostAddress>& info) { return info.param.name; });

}  // namespace

// From the trading tab's more sheet to USDT's deposit screen: each chosen
// chain's address reaches the screen as text and as a QR code that reads
// back to it, and the history lists the deposits in rows that keep apart.
TEST_F(DepositJourney, DepositAddressOfEachChainShowsWithAQrCodeThatReadsBackToIt) {
    mark();
    openUsdtDeposit();
    ASSERT_FALSE(HasFatalFailure());

    // The first chain is chosen: its address is asked for and shown.
    ASSERT_TRUE(waitUntil([&] { return !received("finance/get_charge_address").empty(); })) << screen();
    const auto asked = received("finance/get_charge_address");
    ASSERT_EQ(paramText(asked.back(), "symbol"), "USDT");
    ASSERT_EQ(asked.back().code, "0");
    const auto account = exchange().accounts().accountOfToken(asked.back().token);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(*account, ExchangeSim::AccountEndpoints::kDemoEmail);
    const auto erc20 = exchange().wallet().depositAddress(*account, "USDT").first;
    ASSERT_TRUE(showsSoon(erc20)) << screen();
    EXPECT_TRUE(shows("Copy address")) << screen();
    EXPECT_TRUE(shows("Send only over ERC20_USDT. The deposit is credited after 12 network confirmations."))
        << screen();

    auto screenView = onScreen<Tradehall::EXQRCodeView>();
    ASSERT_TRUE(screenView && screenView->qrImage->image()) << "no QR code on screen";
    auto codeFrame = grown(depositFrameOf(*screenView->qrImage), 12);
    EXPECT_EQ(readQrCodes(picture(), codeFrame), std::vector<std::string>{erc20});
    docsPicture("tradehall-deposit.png");

    // A chain with a tag: its own address, the tag and the warning about it.
    mark();
    tap("TRC20");
    ASSERT_TRUE(waitUntil([&] { return !received("finance/get_charge_address").empty(); })) << screen();
    EXPECT_EQ(paramText(received("finance/get_charge_address").back(), "symbol"), "USDTTRC20");
    const auto [trc20, tag] = exchange().wallet().depositAddress(*account, "USDTTRC20");
    ASSERT_FALSE(tag.empty());
    ASSERT_TRUE(showsSoon("I know")) << screen();
    // Escape closes the note as its button does, and leaves the deposit in front.
    back();
    ASSERT_TRUE(waitUntil([&] { return !shows("I know"); })) << "the note ignores Escape: " << screen();
    EXPECT_TRUE(shows("Deposit history")) << screen();
    ASSERT_TRUE(showsSoon(trc20)) << screen();
    EXPECT_TRUE(shows(tag)) << screen();
    EXPECT_TRUE(shows("Copy tag")) << screen();
    EXPECT_FALSE(shows(erc20)) << screen();
    codeFrame = grown(depositFrameOf(*screenView->qrImage), 12);
    EXPECT_EQ(readQrCodes(picture(), codeFrame), std::vector<std::string>{trc20});

    // The notes under the tag are whole, and a finger scrolls down to them.
    drag({187, 650}, {187, 150});
    settle(1);
    const auto notes = find("Send only over TRC20_USDTTRC20", true);
    ASSERT_EQ(notes.size(), 1u) << screen();
    const auto& note = static_cast<const platform::UILabel&>(*notes.front().view);
    EXPECT_GE(note.bounds().size.height + 0.5, note.sizeThatFits({note.bounds().size.width, 0}).height) << screen();
    EXPECT_GE(notes.front().frame.size.height + 0.5, note.bounds().size.height) << "the notes stay out of reach\n"
                                                                                << screen();
    EXPECT_TRUE(
        shows("This chain needs both the address and the tag. A deposit sent without the tag cannot be credited."))
        << screen();

    // The history: deposits of the coin, every row tall enough for its texts.
    mark();
    tap("Deposit history");
    ASSERT_TRUE(waitUntil([&] { return !received("record/ex_transfer_list_v4").empty(); })) << screen();
    const auto listed = received("record/ex_transfer_list_v4").front();
    EXPECT_EQ(paramText(listed, "transactionScene"), "deposit");
    EXPECT_EQ(paramText(listed, "coinSymbol"), "USDT");
    ASSERT_TRUE(showsSoon("Completed")) << screen();
    settle(1);
    std::vector<std::shared_ptr<Tradehall::EXChargeHistoryCell>> rows;
    onScreen<Tradehall::EXChargeHistoryCell>([&](const Tradehall::EXChargeHistoryCell& cell) {
        rows.push_back(std::static_pointer_cast<Tradehall::EXChargeHistoryCell>(
            std::const_pointer_cast<platform::UIView>(cell.shared_from_this())));
        return false;
    });
    ASSERT_GE(rows.size(), 3u) << screen();
    const auto screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    for (const auto& row : rows) {
        const auto cell = depositFrameOf(*row);
        if (cell.maxY() > screenHeight) continue;
        const std::vector<std::shared_ptr<platform::UILabel>> texts{
            row->titleLabel,       row->leftTitleLabel,  row->leftValueLabel, row->middleTitleLabel,
            row->middleValueLabel, row->rightTitleLabel, row->rightValueLabel};
        for (const auto& label : texts) {
            const auto frame = depositFrameOf(*label);
            const auto needed = label->sizeThatFits({frame.size.width, 0}).height;
            EXPECT_GE(frame.size.height + 0.5, needed) << "\"" << label->text() << "\" is cut\n" << screen();
            EXPECT_TRUE(inside(cell, frame)) << "\"" << label->text() << "\" runs out of its row\n" << screen();
        }
        EXPECT_LE(depositFrameOf(*row->titleLabel).maxY(), depositFrameOf(*row->leftTitleLabel).minY());
        EXPECT_LE(depositFrameOf(*row->leftTitleLabel).maxY(), depositFrameOf(*row->leftValueLabel).minY());
    }
}

// The identity allowance comes before any address. When the exchange fails
// to give it, the screen shows its chains and no address; the next time the
// screen shows, it asks again and the address follows.
TEST_F(DepositJourney, AnAllowanceThatFailedIsAskedForAgainWhenTheScreenShowsAgain) {
    // The login's own request (no coin) fails too, so none is kept before the screen asks.
    int asked = 0;
    exchange().server().router().registerEndpoint("sumsub/get_equity", [&asked](const ExchangeSim::Request& r) {
        if (r.textParam("symbol").empty() || asked++ == 0) return ExchangeSim::failure("500", "Service busy");
        return ExchangeSim::success(boost::json::object{{"withdrawAmount", 100000},
                                                        {"canUseAmount", "100000"},
                                                        {"currentSymbolAmount", "0"},
                                                        {"c2cStatus", "1"},
                                                        {"depositStatus", "1"}});
    });
    // The screen's requests name its coin.
    const auto screenAsked = [&] {
        std::size_t n = 0;
        for (const auto& request : received("sumsub/get_equity")) n += !paramText(request, "symbol").empty();
        return n;
    };
    mark();
    openUsdtDeposit();
    ASSERT_FALSE(HasFatalFailure());
    settle(2);
    EXPECT_EQ(screenAsked(), 1u);
    EXPECT_TRUE(received("finance/get_charge_address").empty());
    EXPECT_TRUE(shows("ERC20")) << screen();

    tap("Deposit history");
    ASSERT_TRUE(showsSoon("Completed")) << screen();
    back();
    ASSERT_TRUE(waitUntil([&] { return !received("finance/get_charge_address").empty(); })) << screen();
    EXPECT_EQ(screenAsked(), 2u);
    const auto address =
        exchange().wallet().depositAddress(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), "USDT");
    EXPECT_TRUE(showsSoon(address.first)) << screen();
}

}  // namespace journey
