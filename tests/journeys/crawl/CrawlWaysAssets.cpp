#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <variant>

#include <sys/resource.h>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/crawl/ScreenCrawl.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameTwoVC.hpp"
#include "tradehall/account/login/EXCodeGroupView.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVerifyVc.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"
#include "tradehall/cardbuy/EXJumpTipViewController.hpp"
#include "tradehall/cardbuy/EXPayListViewController.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

// The money side's ways a person takes to their end, each from a screen the
// tour met: a withdrawal sent and its identity checked, a card purchase up to
// its payment page, an identity check's steps filled in, a margin transfer's
// records. Each way is touches and keys, with the codes the exchange mailed.
namespace journey {

using namespace crawl;
using platform::CGRect;

namespace {

// A way is bounded as a phase is: its own clock and real time, a few touches
// deep at its end.
constexpr double kWayClock = 180;
constexpr double kWayRealSeconds = 30;
constexpr int kWayDepth = 1;

std::string text(const char* key) {
    return Tradehall::LanguageTools::getString(key);
}

bool logging() {
    return std::getenv("CRAWL_LOG") != nullptr;
}

// What the ways cost the machine, user and system, said with CRAWL_LOG.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

void ScreenCrawl::arrive() {
    comeToRest();
    if (!inMode()) restoreMode();
    noteReached();
    lookOnce();
    if (logging()) std::fprintf(stderr, "crawl: way at %s\n%s\n", stateKey().c_str(), screen().c_str());
}

bool ScreenCrawl::press(const platform::UIView& view) {
    if (phaseOver()) return false;
    const CGRect f = shownFrame(view);
    const platform::CGPoint middle{f.midX(), f.midY()};
    auto hit = viewTouchedAt(middle);
    if (f.size.width < 2 || f.size.height < 2 || !hit || !related(hit.get(), &view)) {
        if (logging()) std::fprintf(stderr, "crawl: way finds %s untouchable\n", platform::viewTypeName(&view).c_str());
        return false;
    }
    tapAt(middle);
    arrive();
    return true;
}

bool ScreenCrawl::pressWords(const std::string& words) {
    if (words.empty()) return false;
    for (const auto& c : controlsNow())
        if (!c.field && (wordsOf(*c.view) == words || c.words == withoutFigures(words))) {
            tapAt({c.frame.midX(), c.frame.midY()});
            arrive();
            return true;
        }
    // Words that take the touch of what holds them: a row, a cell.
    for (const auto& s : Journey::find(words)) {
        const platform::CGPoint middle{s.frame.midX(), s.frame.midY()};
        if (!viewTouchedAt(middle)) continue;
        tapAt(middle);
        arrive();
        return true;
    }
    if (logging()) std::fprintf(stderr, "crawl: way finds no \"%s\" on %s\n", words.c_str(), stateKey().c_str());
    return false;
}

bool ScreenCrawl::enter(platform::UITextField& field, const std::string& value) {
    if (!field.text().empty() || phaseOver()) return !field.text().empty();
    const CGRect f = shownFrame(field);
    if (f.size.width < 2 || f.size.height < 2) return false;
    tapAt({f.midX(), f.midY()});
    type(value);
    comeToRest();
    lookOnce();
    return field.text() == value;
}

bool ScreenCrawl::comeToScreen(const std::string& screenClass) {
    // A way may not hold a second time (a pager's page turned elsewhere): the next is tried.
    std::vector<const std::vector<std::string>*> candidates;
    for (const auto& [key, way] : tourWays_)
        if (key.find(screenClass) != std::string::npos) candidates.push_back(&way);
    for (const auto& [key, ways] : waysTo_)
        if (key.find(screenClass) != std::string::npos)
            for (const auto& way : ways) candidates.push_back(&way);
    for (std::size_t i = 0; i < candidates.size() && i < 4 && !phaseOver(); ++i) {
        if (follow(*candidates[i]) && stateKey().find(screenClass) != std::string::npos) {
            arrive();
            return true;
        }
        if (logging()) std::fprintf(stderr, "crawl: way to %s led to %s\n", screenClass.c_str(), stateKey().c_str());
    }
    if (logging()) std::fprintf(stderr, "crawl: way cannot come to %s\n", screenClass.c_str());
    return false;
}

void ScreenCrawl::beginWay() {
    phaseEnds_ = platform::RunLoop::now() + kWayClock;
    const auto real = [](double seconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    };
    phaseRealEnds_ = std::min(std::chrono::steady_clock::now() + real(kWayRealSeconds), realStart_ + real(270));
}

void ScreenCrawl::endWay() {
    // What the way's last screen offers, a step deep, then home.
    if (!phaseOver() && !atTabs()) walkHere(kWayDepth);
    toRoot();
}

void ScreenCrawl::waysOfMoney() {
    if (!mode_.demo) return;
    const double from = processorSeconds();
    for (const auto way : {&ScreenCrawl::buyByCard, &ScreenCrawl::withdrawToItsEnd, &ScreenCrawl::checkIdentity,
                           &ScreenCrawl::moveIntoMargin}) {
        if (HasFatalFailure()) return;
        beginWay();
        (this->*way)();
        if (!atTabs()) toRoot();
    }
    if (logging()) std::fprintf(stderr, "crawl: the money ways took %.1f s of the processor\n", processorSeconds() - from);
}

void ScreenCrawl::buyByCard() {
    if (!comeToScreen("Tradehall::EXQuickBuyCoinViewController")) {
        // The home's row of features, swiped along until the card purchase shows: the way
        // the tour found runs through a banner or a swiped row, whose places move as the home fills.
        if (!toRoot()) return;
        const std::string card = mode_.chinese ? "刷卡买币" : "Card";  // the exchange's name for it
        std::map<const platform::UIView*, int> swiped;
        for (int i = 0; i < 8 && !shows(card); ++i)
            if (!swipeOn(swiped)) break;
        settle(1);
        // The feature's cell that holds its name, touched where it shows.
        const auto names = Journey::find(card);
        bool touched = false;
        for (const auto& c : controlsNow())
            for (const auto& name : names)
                if (!touched && c.kind.find("Cell") != std::string::npos && name.view->isDescendantOfView(c.view.get()) &&
                    c.frame.contains({name.frame.midX(), name.frame.midY()})) {
                    tapAt({name.frame.midX(), name.frame.midY()});
                    arrive();
                    touched = true;
                }
        if (stateKey().find("Tradehall::EXQuickBuyCoinViewController") == std::string::npos) return;
    }
    auto form = front<Tradehall::EXQuickBuyCoinViewController>();
    if (!form) return;
    auto& view = *form->mainView();
    // A first amount shows the limits the fiat takes; the person then types their least.
    enter(*view.send->input, "1");
    const std::regex range(R"((\d+(?:\.\d+)?)\s*-\s*\d+)");
    std::string least;
    for (const auto& s : shown())
        if (std::smatch m; least.empty() && std::regex_search(s.text, m, range)) least = m[1];
    if (least.empty()) return endWay();
    const CGRect f = shownFrame(*view.send->input);
    tapAt({f.midX(), f.midY()});
    type(least);
    arrive();
    if (!press(*view.buyBtn)) return endWay();
    // The first offer, its notice, and the service's page.
    if (auto offer = onScreen<Tradehall::EXPayItemCell>(); !offer || !press(*offer->buyBtn)) return endWay();
    if (auto notice = onScreen<Tradehall::EXJumpTipView>(); notice) press(*notice->sureBtn);
    endWay();
}

void ScreenCrawl::checkIdentity() {
    // The level's check from its first step: the country and the document type
    // come chosen; the name and the number are the person's own.
    if (!comeToScreen("Tradehall::EXRealNameOneVC")) {
        if (!comeToScreen("Tradehall::EXRealNameCertificationChooseVC")) return;
        // The document's country, the first of the list, before the next step takes a touch.
        pressWords(text("kyc_text_country"));
        for (const auto& c : controlsNow())
            if (c.owner == "Tradehall::RegionVC" && !c.field && c.kind.find("Header") == std::string::npos &&
                wordsOf(*c.view) != text("common_action_cancel") && c.frame.origin.y > 250) {
                tapAt({c.frame.midX(), c.frame.midY()});
                arrive();
                break;
            }
        pressWords(text("common_action_next"));
    }
    if (stateKey().find("Tradehall::EXRealNameOneVC") == std::string::npos) return endWay();
    for (const auto& c : controlsNow()) {
        if (!c.field) continue;
        auto field = std::static_pointer_cast<platform::UITextField>(c.view);
        const std::string hint = field->placeholder();
        if (hint == text("common_tip_inputRealName"))
            enter(*field, std::string(ExchangeSim::AccountEndpoints::kDemoRealName));
        else if (hint == text("personal_tip_inputIdnumber"))
            enter(*field, std::string(ExchangeSim::AccountEndpoints::kDemoIdNumber));
        else if (field->text().empty())
            enter(*field, valueFor(*field));
    }
    if (auto step = front<Tradehall::EXRealNameOneVC>()) press(*step->mainView()->nextBtn);
    // The second step's pictures, each from the album, then on to the third.
    auto second = front<Tradehall::EXRealNameTwoVC>();
    if (!second) return endWay();
    for (int slot = 0; slot < 4 && !phaseOver(); ++slot) {
        // A slot still empty shows its picture; a filled one offers to upload again.
        std::optional<Control> empty;
        for (const auto& c : controlsNow())
            if (c.owner == "Tradehall::EXRealNameTwoVC" && c.kind == "platform::UIButton" && c.words.starts_with("img:") &&
                c.frame.origin.y > 150) {
                empty = c;
                break;
            }
        if (!empty) break;
        tapAt({empty->frame.midX(), empty->frame.midY()});
        arrive();
        // From the album: the phone's camera waits for a picture the crawl cannot hold up.
        if (!pressWords(text("noun_camera_takeAlbum"))) break;
        for (const auto& c : controlsNow())
            // A picture of the album, not the bar's cancel.
            if (c.owner == "platform::PHPickerViewController" && c.words.starts_with("img:") && c.frame.origin.y > 150) {
                tapAt({c.frame.midX(), c.frame.midY()});
                arrive();
                break;
            }
        // The slots take no touch while a picture goes up.
        waitUntil([&] { return second->mainView()->tableView->isUserInteractionEnabled(); }, 10);
        comeToRest();
    }
    waitUntil([&] { return second->mainView()->nextBtn->isEnabled(); }, 10);
    // The next step's button at the foot of the pictures, scrolled to.
    for (int page = 0; page < 3 && !phaseOver(); ++page) {
        if (press(*second->mainView()->nextBtn)) break;
        if (!scrollOn()) break;
    }
    endWay();
}

void ScreenCrawl::moveIntoMargin() {
    // Money moved into margin once its agreement is accepted: the transfer's records then are margin's.
    if (!comeToScreen("Tradehall::EXLeverageAlertView")) return;
    if (auto agreement = onScreen<Tradehall::EXLeverageAlertView>()) {
        press(*agreement->chooseBtn);
        press(*agreement->confirmBtn);
    }
    pressWords(text("transfer_text_record"));
    endWay();
}

void ScreenCrawl::readTheSignUpAgreement() {
    // The account sign-in's sign-up with an address the exchange does not
    // know, its mailed code, and on the password step the agreement its link
    // opens: read before the account is made, which would log the run in.
    // From the sign-in, and back to it.
    const std::string signIn = stateKey();
    if (HasFatalFailure() || signIn.find("Tradehall::EXAccountSignInVc") == std::string::npos) return;
    const auto touchFirst = [&](const std::function<bool(const Control&)>& which) {
        for (const auto& c : controlsNow())
            if (which(c)) {
                tapAt({c.frame.midX(), c.frame.midY()});
                arrive();
                return true;
            }
        return false;
    };
    if (!touchFirst([](const Control& c) { return c.link && c.owner == "Tradehall::EXAccountSignInVc"; })) return;
    const std::string signUp = stateKey();
    const std::string address = "reader@trovane.example";
    for (const auto& c : controlsNow())
        if (c.field && c.owner == "Tradehall::EXAccountSignUpVc" &&
            std::static_pointer_cast<platform::UITextField>(c.view)->keyboardType() ==
                platform::UIKeyboardType::emailAddress) {
            addresses_.insert(address);
            enter(*std::static_pointer_cast<platform::UITextField>(c.view), address);
            break;
        }
    touchFirst([&](const Control& c) {
        return c.owner == "Tradehall::EXAccountSignUpVc" && !c.field && wordsOf(*c.view) == text("common_action_next");
    });
    // The code the exchange mailed, into the step's box of digits.
    if (auto box = onScreen<Tradehall::EXCodeGroupView>(); box && press(*box)) {
        const std::string code = exchange().accounts().lastCode(address);
        if (logging()) std::fprintf(stderr, "crawl: way types the mailed code %s\n", code.c_str());
        type(code);
        arrive();
    }
    touchFirst([](const Control& c) { return c.link && c.owner == "Tradehall::EXAccountPasswordVc"; });
    for (int i = 0; i < 4 && stateKey() != signUp; ++i) {
        back();
        comeToRest();
    }
    if (stateKey() == signUp)
        touchFirst([](const Control& c) { return c.link && c.owner == "Tradehall::EXAccountSignUpVc"; });
    if (logging()) std::fprintf(stderr, "crawl: way back on %s\n", stateKey().c_str());
}

void ScreenCrawl::withdrawToItsEnd() {
    // The exchange checks the identity of who withdraws, as it may for any withdrawal.
    exchange().wallet().setIdentityCheck(true);
    if (!comeToScreen("Tradehall::EXCoinWithdrawVc")) return;
    auto withdraw = front<Tradehall::EXCoinWithdrawVc>();
    if (!withdraw) return;
    // The address of another holder, pasted, and an amount between the least and the most one withdrawal takes.
    enter(*withdraw->emptyAddress->withdrawAddress->input(), valueFor(*withdraw->emptyAddress->withdrawAddress->input()));
    enter(*withdraw->amountView->amountInputView->input(), "20");
    if (!press(*withdraw->footerView->confirmBtn)) return endWay();
    // The sheet that repeats the withdrawal, then the sheet of codes.
    pressWords(text("common_text_btnConfirm"));
    answerCodeSheet();
    // The exchange asks who withdraws: the person's own name and document number, then the outcome.
    if (auto check = front<Tradehall::EXCoinWithdrawVerifyVc>()) {
        enter(*check->nameInputView->infoTextView->input(), std::string(ExchangeSim::AccountEndpoints::kDemoRealName));
        enter(*check->idInputView->infoTextView->input(), std::string(ExchangeSim::AccountEndpoints::kDemoIdNumber));
        press(*check->footer->confirmBtn);
    }
    endWay();
}

void ScreenCrawl::answerCodeSheet() {
    const std::string email(ExchangeSim::AccountEndpoints::kDemoEmail);
    // The program shows the phone masked; the person knows their own number.
    const auto profile = exchange().accounts().model().profileOf(email);
    const auto* known = std::get_if<ExchangeSim::Accounts::Profile>(&profile);
    const std::string phone = known ? known->mobile : std::string();
    // Each code asked for is sent, then read where it went: the mail, the phone, the authenticator.
    for (const auto& c : controlsNow()) {
        // The send button of a code's field, a counter once touched.
        bool sends = false;
        for (auto v = c.view->superview(); v && !sends; v = v->superview())
            sends = platform::viewTypeName(v.get()).find("CountField") != std::string::npos;
        if (c.field || !sends) continue;
        tapAt({c.frame.midX(), c.frame.midY()});
        comeToRest();
    }
    for (const auto& c : controlsNow()) {
        if (!c.field) continue;
        auto field = std::static_pointer_cast<platform::UITextField>(c.view);
        if (!field->text().empty()) continue;
        const std::string hint = field->placeholder();
        const auto says = [&](const char* key) { return !text(key).empty() && hint.find(text(key)) != std::string::npos; };
        std::string code;
        if (says("personal_text_googleCode"))
            code = exchange().accounts().model().googleCodeOf(email);
        else if (says("personal_text_phoneCode") || says("personal_text_smsCode"))
            code = exchange().accounts().lastCode(phone);
        else
            code = exchange().accounts().lastCode(email);
        if (logging()) std::fprintf(stderr, "crawl: way types code %s for \"%s\"\n", code.c_str(), hint.c_str());
        enter(*field, code);
    }
    pressWords(text("common_text_btnConfirm"));
}

}  // namespace journey
