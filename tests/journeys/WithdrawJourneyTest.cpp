#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/security/Security.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/PictureInk.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/deposits/EXCoinAddNewAddressVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/assets/deposits/EXConfirmOrderSheet.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace journey {
namespace {

const std::string kWithdrawMail(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kWithdrawGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);
using wallet::kAddressGoogleRow;
using wallet::kWithdrawGoogleRow;

std::string withdrawParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    return "<other>";
}

platform::CGRect withdrawFrameOf(const platform::UIView& view) {
    return view.convertRectToView(view.bounds(), nullptr);
}

// A label is whole when it is as tall as its lines at its width.
bool wholeLabel(const platform::UILabel& label) {
    const auto size = label.bounds().size;
    return size.height + 0.5 >= label.sizeThatFits({size.width, 0}).height;
}

// Whether each line of a wrapped label draws its own characters and nothing
// else: a line drawn alone by a label of the same font, width and alignment
// inks the same columns. A hyphen added at a break inks more.
::testing::AssertionResult linesDrawOnlyTheirCharacters(const platform::UILabel& label, const ScreenPicture& shot,
                                                        const platform::CGRect& onScreen) {
    const std::string text = label.text();
    platform::NSTextLayout layout(platform::NSAttributedString(text, {.font = label.font()}),
                                  {.width = label.bounds().size.width});
    std::vector<std::size_t> starts;
    std::vector<platform::CGRect> lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto rects = layout.rectsForRange({i, 1});
        if (rects.empty()) continue;
        if (lines.empty() || rects[0].origin.y > lines.back().origin.y + 0.5) {
            starts.push_back(i);
            lines.push_back(rects[0]);
        }
    }
    if (lines.size() < 2) return ::testing::AssertionFailure() << "\"" << text << "\" is not wrapped";
    const double top = onScreen.origin.y + (onScreen.size.height - layout.size().height) / 2;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
        auto alone = platform::UILabel::create({0, 0, label.bounds().size.width, lines[line].size.height + 4});
        alone->setFont(label.font());
        alone->setTextAlignment(label.textAlignment());
        alone->setTextColor(label.textColor());
        alone->setBackgroundColor(platform::UIColor::whiteColor());
        alone->setText(text.substr(starts[line], end - starts[line]));
        const double scale = shot.scale;
        platform::UIGraphicsBeginImageContextWithOptions(alone->bounds().size, true, scale);
        alone->layoutIfNeeded();
        alone->drawViewHierarchyInRect(alone->bounds(), true);
        auto image = platform::UIGraphicsGetImageFromCurrentImageContext();
        platform::UIGraphicsEndImageContext();
        ScreenPicture own;
        own.scale = scale;
        own.width = image->pixelWidth();
        own.height = image->pixelHeight();
        for (int y = 0; y < own.height; ++y)
            for (int x = 0; x < own.width; ++x) {
                const auto c = image->pixelAt(x, y);
                own.pixels.push_back((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
        const auto [ownLeft, ownRight] = inkColumns(own, alone->bounds());
        const platform::CGRect band{onScreen.origin.x, top + lines[line].origin.y, onScreen.size.width,
                                    lines[line].size.height};
        const auto [left, right] = inkColumns(shot, band);
        const double shownWidth = right - left, ownWidth = ownRight - ownLeft;
        if (shownWidth > ownWidth + 1.5)
            return ::testing::AssertionFailure() << "line " << line << " \"" << alone->text() << "\" draws "
                                                 << shownWidth << " pt, its characters " << ownWidth << " pt";
    }
    return ::testing::AssertionSuccess();
}

class WithdrawJourney : public Journey {
protected:
    // The screen on top of the program's navigation stack, when it is a T.
    template <typename T>
    std::shared_ptr<T> topScreen() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController || delegate->navController->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<T>(delegate->navController->viewControllers().back());
    }

    // The confirmation sheet a tap on the form's confirm brings up, at rest.
    void openConfirmSheet(std::shared_ptr<Tradehall::EXConfirmOrderSheet>& sheet) {
        tap(Keelbase::localized("common_text_btnConfirm"));
        ASSERT_TRUE(showsSoon(Keelbase::localized("confirm_withdraw"))) << screen();
        sheet = onScreen<Tradehall::EXConfirmOrderSheet>();
        ASSERT_TRUE(sheet) << screen();
        settle(1);
    }

    // A look at the screen, failing for each fault it finds past the first `before`.
    void expectNoFaultsSince(std::size_t before) {
        look();
        const auto faults = checks.faults();
        for (auto it = faults.begin() + static_cast<std::ptrdiff_t>(before); it != faults.end(); ++it)
            ADD_FAILURE() << it->line();
    }

    std::string spotUsdt(const std::string& token) {
        return exchange().assets().available(token, ExchangeSim::AssetAccount::spot, "USDT");
    }
};

}  // namespace

// From the assets tab to a USDT withdrawal: the form scrolls to its notes,
// a chain with a tag shows its tag row above the amount, a new address is
// saved through the address book's add screen with the mailed and the
// authenticator's codes, chosen, confirmed in the sheet with the codes
// again, and the exchange pays it out of the spot account.
TEST_F(WithdrawJourney, WithdrawUsdtToAnAddressSavedOnTheWayAndTheSpotAccountPays) {
    mark();
    wallet::openWithdrawal(*this, "USDT");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(withdrawParam(received("cost/Getcost").back(), "symbol"), "USDT");
    const auto token = received("cost/Getcost").back().token;
    const auto before = spotUsdt(token);

    // The notes under the fee are whole, and a finger scrolls down to them.
    auto withdraw = topScreen<Tradehall::EXCoinWithdrawVc>();
    ASSERT_TRUE(withdraw);
    ASSERT_TRUE(showsSoon("Never withdraw to an address you do not control or trust.", 5, true)) << screen();
    drag({187, 600}, {187, 200});
    settle(1);
    EXPECT_TRUE(wholeLabel(*withdraw->hintContent)) << screen();
    EXPECT_LE(withdrawFrameOf(*withdraw->hintContent).maxY(), withdrawFrameOf(*withdraw->withdrawScroll).maxY() + 0.5)
        << "the notes stay out of reach\n"
        << screen();

    // A chain with a tag: its row shows between the address and the amount.
    tap("TRC20");
    settle(3);
    look();  // DEBUG
    ASSERT_TRUE(showsSoon("Enter the tag (memo)")) << screen();
    EXPECT_GE(withdrawFrameOf(*withdraw->amountView).minY(), withdrawFrameOf(*withdraw->emptyTagView).maxY());
    EXPECT_GE(withdrawFrameOf(*withdraw->emptyTagView).minY(), withdrawFrameOf(*withdraw->emptyAddress).maxY());
    // Back to the chain without one: the amount takes the tag row's place.
    tap("ERC20");
    settle(1);
    EXPECT_FALSE(shows("Enter the tag (memo)")) << screen();
    EXPECT_GE(withdrawFrameOf(*withdraw->amountView).minY(), withdrawFrameOf(*withdraw->emptyAddress).maxY());
    EXPECT_LT(withdrawFrameOf(*withdraw->amountView).minY(), withdrawFrameOf(*withdraw->emptyAddress).maxY() + 40);

    // The address book, and a new address saved from it.
    tap(*withdraw->emptyAddress->withdrawAddress->addressBtn);
    ASSERT_TRUE(showsSoon("Add new address")) << screen();
    tap("Add new address");
    ASSERT_TRUE(showsSoon("Add USDT address")) << screen();
    auto adding = topScreen<Tradehall::EXCoinAddNewAddressVc>();
    ASSERT_TRUE(adding);
    const std::string address = "0x1111222233334444555566667777888899990000";
    fill("Enter or paste the address", address);
    fill("Enter a remark", "Cold wallet");
    // The trust note under the rows is whole where the form shows it.
    EXPECT_TRUE(wholeLabel(*adding->trustView->contentLabel)) << screen();
    EXPECT_LE(withdrawFrameOf(*adding->trustView->contentLabel).maxY(),
              withdrawFrameOf(*adding->addressScroll).maxY() + 0.5);
    mark();
    tap("Confirm");
    wallet::enterCodes(*this, kAddressGoogleRow);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("addr/add_withdraw_addr_v5").empty(); })) << screen();
    const auto saved = received("addr/add_withdraw_addr_v5");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].code, "0");
    EXPECT_EQ(withdrawParam(saved[0], "address"), address);
    EXPECT_EQ(withdrawParam(saved[0], "label"), "Cold wallet");
    EXPECT_EQ(withdrawParam(saved[0], "coinSymbol"), "USDT");
    EXPECT_EQ(withdrawParam(saved[0], "trustType"), "0");
    EXPECT_EQ(withdrawParam(saved[0], "emailValidCode"), codeFor(kWithdrawMail));
    EXPECT_EQ(withdrawParam(saved[0], "googleValidCode"), kWithdrawGoogle);
    const auto book = exchange().wallet().addressBook(kWithdrawMail);
    ASSERT_EQ(book.size(), 1u);

    // Back in the book, the new address is chosen for the withdrawal.
    ASSERT_TRUE(showsSoon("Cold wallet")) << screen();
    tap("Cold wallet");
    ASSERT_TRUE(showsSoon("Withdrawal history")) << screen();
    EXPECT_TRUE(shows(address)) << screen();
    // Past the most one withdrawal may be: nothing is said to arrive, and the
    // refusal names the limit in its coin.
    fill("Minimum 1.0000", "50000");
    EXPECT_FALSE(shows("49995 USDT")) << screen();
    EXPECT_EQ(withdraw->footerView->amountLabel->text(), "--") << screen();
    watchMessages();
    tap("Confirm");
    settle(3);
    EXPECT_TRUE(messagesSeen.contains("The most one withdrawal may be is 10000 USDT"))
        << ::testing::PrintToString(messagesSeen);
    for (int i = 0; i < 5; ++i) press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    type("100");
    EXPECT_TRUE(shows("95 USDT")) << screen();

    mark();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Confirm withdrawal")) << screen();
    const auto checked = received("addr/add_withdraw_addr_validate_v4");
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(withdrawParam(checked[0], "address"), address);
    EXPECT_EQ(withdrawParam(checked[0], "coinSymbol"), "USDT");
    // The sheet repeats what goes out, every row on screen in full.
    for (const char* text : {"Coin", "95 USDT", "Cold wallet", "ERC20", "100 USDT", "5 USDT"})
        EXPECT_TRUE(shows(text)) << text << "\n" << screen();
    EXPECT_FALSE(shows("Pair")) << "the coin row names a pair\n" << screen();
    auto sheet = onScreen<Tradehall::EXConfirmOrderSheet>();
    ASSERT_TRUE(sheet);
    const auto shot = picture(2);
    bool addressShown = false;
    for (const auto& row : sheet->stacker->arrangedSubviews()) {
        if (auto item = std::dynamic_pointer_cast<Tradehall::ConfirmItemV>(row)) {
            EXPECT_TRUE(wholeLabel(*item->descLabel)) << "\"" << item->descLabel->text() << "\" is cut\n" << screen();
            // An address breaks between its characters, with nothing added.
            if (item->descLabel->text() != address) continue;
            addressShown = true;
            EXPECT_TRUE(linesDrawOnlyTheirCharacters(*item->descLabel, shot, frameOnScreen(*item->descLabel)));
        }
    }
    EXPECT_TRUE(addressShown) << screen();
    tap("Confirm");
    wallet::enterCodes(*this, kWithdrawGoogleRow);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Withdrawal submitted")) << screen();

    const auto sent = received("finance/do_withdraw_v5");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0");
    EXPECT_EQ(withdrawParam(sent[0], "address"), address);
    EXPECT_EQ(withdrawParam(sent[0], "label"), "Cold wallet");
    EXPECT_EQ(withdrawParam(sent[0], "symbol"), "USDT");
    EXPECT_EQ(withdrawParam(sent[0], "fee"), "5");
    EXPECT_EQ(withdrawParam(sent[0], "amount"), "95");
    EXPECT_EQ(withdrawParam(sent[0], "trustType"), "0");
    EXPECT_EQ(withdrawParam(sent[0], "addressId"), book[0].id);
    EXPECT_EQ(withdrawParam(sent[0], "emailAuthCode"), codeFor(kWithdrawMail));
    EXPECT_EQ(withdrawParam(sent[0], "googleCode"), kWithdrawGoogle);
    // The amount with the fee left the spot account.
    EXPECT_TRUE(Keelbase::isEqualValue(spotUsdt(token), Keelbase::stringBySubtracting(before, "100", 8)))
        << before << " then " << spotUsdt(token);
    const auto out = exchange().wallet().withdrawals(kWithdrawMail);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].amount, "95");

    // The alert's button goes back to the assets tab.
    tap("Confirm");
    EXPECT_TRUE(showsSoon("Total balance")) << screen();
}

// The confirmation sheet with long values, as a person reaches it in each
// language: an address of 66 characters typed in, then one saved in the book
// as trusted with a long remark beside its mark. Every title of the sheet
// (the network's too) shows whole, the values wrap in what the titles leave,
// as the audit reads the painted picture.
TEST_F(WithdrawJourney, TheConfirmationSheetKeepsEveryTitleWholeBesideLongValues) {
    struct Case {
        const char* language;
        std::string address;
        std::string remark;  // saved in the book, trusted, when not empty
    };
    const std::vector<Case> cases{
        {"en-US", "0x4444555566667777888899990000aaaabbbbccccddddeeeeffff0000111122", ""},
        {"zh-CN", "0x7777888899990000aaaabbbbccccddddeeeeffff00001111222233334444",
         "家里的冷钱包，长期存放，每月定投的那一部分"},
    };
    wallet::openWithdrawal(*this, "USDT");
    ASSERT_FALSE(HasFatalFailure());
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        if (!c.remark.empty()) exchange().wallet().saveAddress(mail, {"", "USDT", c.address, c.remark, true});
        if (std::string(c.language) != "en-US") {
            // Chosen before: the program starts in it, still logged in.
            Keelbase::LanguageHandler::shareInstance().setLanguage(c.language);
            Swap::EXLanguageTools::shareInstance().setLanguage(c.language);
            restartProgram(false);
            tap(Keelbase::localized("mainTab_text_assets"));
            ASSERT_TRUE(showsSoon(Keelbase::localized("assets_total_balances"))) << screen();
            tap(Keelbase::localized("assets_action_withdraw"));
            ASSERT_TRUE(showsSoon(Keelbase::localized("assets_action_search"))) << screen();
            fill(Keelbase::localized("assets_action_search"), "USDT");
            settle(0.5);
            const auto rows = find("USDT");
            const auto row =
                std::find_if(rows.begin(), rows.end(), [](const Shown& s) { return s.frame.minY() > 120; });
            ASSERT_NE(row, rows.end()) << screen();
            tap(*row->view);
            ASSERT_TRUE(showsSoon(Keelbase::localized("withdraw_text_address"))) << screen();
            settle(1);
        }
        // A saved address fills the form itself.
        if (c.remark.empty()) fill(Keelbase::localized("withdraw_tip_addressEmpty"), c.address);
        fill(Keelbase::localized("withdraw_text_minimumVolume") + " 1.0000", "20");
        const auto before = checks.faults().size();
        std::shared_ptr<Tradehall::EXConfirmOrderSheet> sheet;
        openConfirmSheet(sheet);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<std::string> titles{"withdraw_text_address", "link_name", "common_text_coinsymbol",
                                        "charge_text_volume", "withdraw_text_fee"};
        if (!c.remark.empty()) titles.push_back("address_text_remark");
        for (const auto& key : titles) EXPECT_TRUE(shows(Keelbase::localized(key))) << key << "\n" << screen();
        expectNoFaultsSince(before);
        tap(*sheet->cancelBtn);
        settle(1);
    }
}

// A coin listed on no chains goes over its own network: its confirmation
// says so in the network's row, every title of the sheet shows whole as the
// audit reads the painted picture, and the exchange checks the address for
// that coin.
TEST_F(WithdrawJourney, ACoinWithoutChainsIsConfirmedOverItsOwnNetworkWithEveryTitleWhole) {
    const std::string coin = "LINK";
    wallet::openWithdrawal(*this, coin);
    ASSERT_FALSE(HasFatalFailure());
    auto form = topScreen<Tradehall::EXCoinWithdrawVc>();
    ASSERT_TRUE(form) << screen();
    ASSERT_FALSE(form->hasFollowCoin) << coin << " is listed on chains here";
    fill(Keelbase::localized("withdraw_tip_addressEmpty"), "0x3333444455556666777788889999000011112222");
    fill(form->amountView->amountInputView->input()->placeholder(), "20");
    const auto before = checks.faults().size();
    std::shared_ptr<Tradehall::EXConfirmOrderSheet> sheet;
    openConfirmSheet(sheet);
    ASSERT_FALSE(HasFatalFailure());
    const auto title = find(Keelbase::localized("link_name"));
    ASSERT_EQ(title.size(), 1u) << screen();
    // The network's name stands on the title's line.
    const auto names = find(coin);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const Shown& s) {
        return s.frame.minX() > title[0].frame.maxX() && std::abs(s.frame.midY() - title[0].frame.midY()) < 4;
    })) << screen();
    expectNoFaultsSince(before);
    const auto checked = received("addr/add_withdraw_addr_validate_v4");
    ASSERT_FALSE(checked.empty());
    EXPECT_EQ(withdrawParam(checked.back(), "coinSymbol"), coin);
    tap(*sheet->cancelBtn);
    settle(1);
}

// Two quick taps on the confirmation sheet's confirm: the first goes on to
// the code sheet, the second is lost on it, and the withdrawal goes once.
TEST_F(WithdrawJourney, ADoubleTapOnTheConfirmationSheetGoesOnToTheCodesOnce) {
    wallet::openWithdrawal(*this, "USDT");
    ASSERT_FALSE(HasFatalFailure());
    const auto token = received("cost/Getcost").back().token;
    const auto before = spotUsdt(token);
    const std::string address = "0x2222333344445555666677778888999900001111";
    fill("Enter or paste the address", address);
    fill("Minimum 1.0000", "20");
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Confirm withdrawal")) << screen();
    auto sheet = onScreen<Tradehall::EXConfirmOrderSheet>();
    ASSERT_TRUE(sheet);

    mark();
    tapTwice(*sheet->confirmBtn);
    settle(1);
    EXPECT_TRUE(onScreen<Tradehall::EXActionSheetView>([](const Tradehall::EXActionSheetView& s) {
        return s.inputSheetMode;
    })) << "no code sheet after a double tap\n"
        << screen();
    wallet::enterCodes(*this, kWithdrawGoogleRow);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("Withdrawal submitted")) << screen();
    settle(2);
    const auto sent = received("finance/do_withdraw_v5");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0");
    EXPECT_EQ(withdrawParam(sent[0], "address"), address);
    EXPECT_EQ(withdrawParam(sent[0], "amount"), "15");
    EXPECT_EQ(withdrawParam(sent[0], "addressId"), "<none>");
    EXPECT_TRUE(Keelbase::isEqualValue(spotUsdt(token), Keelbase::stringBySubtracting(before, "20", 8)));
    EXPECT_EQ(exchange().wallet().withdrawals(kWithdrawMail).size(), 1u);
}

// The exchange pays a withdrawal out and the connection breaks before its
// reply: the form says the outcome is unknown, keeps the address and the
// amount, asks for the balance again and starts no attempt until it has
// answered; then it shows the balance the withdrawal left, and confirm
// starts an attempt again.
TEST_F(WithdrawJourney, AWithdrawalWhoseReplyIsLostIsPaidOnceAndShown) {
    wallet::openWithdrawal(*this, "USDT");
    ASSERT_FALSE(HasFatalFailure());
    const auto token = received("cost/Getcost").back().token;
    const auto before = spotUsdt(token);
    const std::string address = "0x3333444455556666777788889999000011112222";
    fill("Enter or paste the address", address);
    fill("Minimum 1.0000", "20");
    const auto field = [&](const char* placeholder) {
        return onScreen<platform::UITextField>(
            [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
    };
    const auto addressField = field("Enter or paste the address");
    const auto amountField = field("Minimum 1.0000");
    ASSERT_TRUE(addressField && amountField) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Confirm withdrawal")) << screen();
    tap("Confirm");

    exchange().script({.path = "finance/do_withdraw_v5", .dropReply = true});
    // The balance's reply is held, so a tap can come before it answers.
    exchange().script({.path = "finance/v5/account_balance", .delay = 3});
    mark();
    wallet::enterCodes(*this, kWithdrawGoogleRow);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(kOutcomeUnknownText)) << screen();
    const auto sent = received("finance/do_withdraw_v5");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, "0") << "the exchange paid it out";
    EXPECT_EQ(exchange().wallet().withdrawals(kWithdrawMail).size(), 1u);
    const auto left = Keelbase::stringBySubtracting(before, "20", 8);
    EXPECT_TRUE(Keelbase::isEqualValue(spotUsdt(token), left)) << before << " then " << spotUsdt(token);
    EXPECT_FALSE(shows("Withdrawal submitted")) << screen();
    EXPECT_EQ(addressField->text(), address);
    EXPECT_EQ(amountField->text(), "20");

    // Before the balance has answered, confirm starts nothing.
    ASSERT_TRUE(waitUntil([&] { return !shows(kOutcomeUnknownText); })) << screen();
    tap("Confirm");
    settle(1);
    EXPECT_FALSE(shows("Confirm withdrawal")) << screen();
    EXPECT_TRUE(received("addr/add_withdraw_addr_validate_v4").empty()) << "an attempt started";
    EXPECT_EQ(received("finance/do_withdraw_v5").size(), 1u);

    // The balance reached the exchange; the form shows what the withdrawal left.
    ASSERT_TRUE(waitUntil([&] { return !received("finance/v5/account_balance").empty(); }, 120)) << screen();
    exchange().resetFaults();
    const std::string shownLeft = Keelbase::DecimalString(left, 0);
    EXPECT_TRUE(showsSoon(shownLeft, 5, true)) << "the balance after the withdrawal, " << left << ":\n" << screen();
    EXPECT_EQ(addressField->text(), address);
    EXPECT_EQ(amountField->text(), "20");

    // And confirm starts an attempt again.
    mark();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Confirm withdrawal")) << screen();
    EXPECT_EQ(received("addr/add_withdraw_addr_validate_v4").size(), 1u);
    EXPECT_EQ(exchange().wallet().withdrawals(kWithdrawMail).size(), 1u);
}

// A session the exchange ends while a withdrawal is half filled: the next
// request says so, the login comes over the form, and once the same person
// has logged in again the form shows as they left it.
TEST_F(WithdrawJourney, ALoginThatExpiresOnAHalfFilledWithdrawalReturnsToItOnceLoggedInAgain) {
    wallet::openWithdrawal(*this, "USDT");
    ASSERT_FALSE(HasFatalFailure());
    fill("Enter or paste the address", wallet::kOutsideAddress);
    fill("Minimum 1.0000", "20");
    auto form = topScreen<Tradehall::EXCoinWithdrawVc>();
    ASSERT_TRUE(form) << screen();

    const auto token = Tradehall::savedLoginToken();
    ASSERT_TRUE(token);
    exchange().accounts().model().endSession(*token);
    // The confirm has the address checked, and finds the session gone.
    tap("Confirm");
    ASSERT_TRUE(showsFieldSoon("Password", 15)) << "the login comes up:\n" << screen();
    look();
    fill("Email address", kWithdrawMail);
    fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    tap("Log in");
    ASSERT_TRUE(showsSoon("Enter the code from your authenticator app")) << screen();
    settle(1);
    type(exchange().security().googleCode(kWithdrawMail));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
    settle(2);
    passLockPrompt();
    ASSERT_TRUE(waitUntil([&] { return topScreen<Tradehall::EXCoinWithdrawVc>() == form; })) << screen();
    settle(1);
    EXPECT_TRUE(shows(wallet::kOutsideAddress)) << screen();
    EXPECT_TRUE(shows("20")) << screen();
    EXPECT_FALSE(shows("Security verification")) << "the codes are asked again: " << screen();
    look();
    // The form goes on from where it was.
    wallet::confirmToTheCodes(*this);
}

}  // namespace journey
