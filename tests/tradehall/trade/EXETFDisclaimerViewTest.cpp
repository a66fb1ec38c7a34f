/*
 * Works the ETF risk quiz and the disclaimer overlay by sending button events in a real window,
 * then advances the run loop so that pushes, dismissals and delays can finish. A fake text lookup
 * returns the key itself, or options joined by "&", so a test can tell which text a view asked
 * for. In the quiz, a right answer enables the next button, and the last one closes the screen and
 * calls the host. The overlay passes its decision to a callback and removes itself, while its link
 * hides it behind a help page for as long as that is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/trade/EXETFDisclaimerView.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

class EtfRiskScreens : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("etfrisk");
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        RunLoop::advance(0.5);
    }
    // The run loop goes on for a second after the window is released, so work still pending ends
    // while the fake texts are in place. They are a member of the fixture and last until after
    // this method.
    void TearDown() override {
        window.reset();
        RunLoop::advance(1);
    }
    // The quiz is pushed over a root screen because passing it takes it off the stack again, which
    // needs a screen beneath.
    std::shared_ptr<EXAnswersVc> openQuiz() {
        auto quiz = EXAnswersVc::create();
        nav->pushViewController(quiz, false);
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
        return quiz;
    }
    // Sends the event to the option itself, so no touch position is needed. at() throws for an
    // option that does not exist, which fails the test.
    static void tapOption(EXAnswersVc& quiz, std::size_t index) {
        auto rows = quiz.optionsBg->arrangedSubviews();
        std::static_pointer_cast<AnswerItem>(rows.at(index))
            ->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    }

    // Questions "Qn", options with "&" between them; the third question has three.
    testsupport::ScopedTexts texts{[](const std::string& key) -> std::string {
        // rfind with position 0 tests for a prefix. Keys with that prefix give option lists, with
        // three options for the one ending in "c" and two for the others.
        if (key.rfind("etf_question_anwsers", 0) == 0) return key == "etf_question_anwsersc" ? "a&b&c" : "a&b";
        return "L:" + key;
    }};
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
};

}  // namespace

TEST_F(EtfRiskScreens, CorrectAnswerEnablesNextAndTappingItAgainOrAWrongOneDisablesIt) {
    auto quiz = openQuiz();
    EXPECT_EQ(quiz->titleQuestion->text(), "(1/5)L:etf_question_a");
    ASSERT_EQ(quiz->optionsBg->arrangedSubviews().size(), 2u);
    EXPECT_FALSE(quiz->nextBtn->isEnabled());
    tapOption(*quiz, 0);  // correct
    EXPECT_TRUE(quiz->nextBtn->isEnabled());
    tapOption(*quiz, 0);  // deselected again
    EXPECT_FALSE(quiz->nextBtn->isEnabled());
    tapOption(*quiz, 0);
    // One option is selected at a time, so choosing the wrong one also clears the right one, and
    // the next button goes back to disabled.
    tapOption(*quiz, 1);  // wrong: the right one is deselected
    EXPECT_FALSE(quiz->nextBtn->isEnabled());
    auto right = std::static_pointer_cast<AnswerItem>(quiz->optionsBg->arrangedSubviews()[0]);
    auto wrong = std::static_pointer_cast<AnswerItem>(quiz->optionsBg->arrangedSubviews()[1]);
    EXPECT_FALSE(right->isSelected());
    EXPECT_TRUE(wrong->isSelected());
    EXPECT_FALSE(wrong->selectedIcon->isHidden());
    EXPECT_TRUE(right->selectedIcon->isHidden());
}

TEST_F(EtfRiskScreens, PassingAllFiveClosesTheQuizAndTellsTheHostOnce) {
    auto quiz = openQuiz();
    int passed = 0;
    quiz->onAnwserback = [&] { ++passed; };
    // The position of the right option for each of the five questions. The final 2 is never
    // tapped, since the fake texts give the fifth question two options, at 0 and 1.
    const std::vector<std::size_t> key{0, 1, 1, 0, 2};
    for (std::size_t q = 0; q < key.size(); ++q) {
        if (q == 2) {
            EXPECT_EQ(quiz->optionsBg->arrangedSubviews().size(), 3u);
        }
        if (q == 4) {
            EXPECT_EQ(quiz->nextBtn->titleForState(platform::UIControlStateNormal), "L:common_start_trade");
            // The fifth answer is at a place the texts do not reach: the quiz waits.
            EXPECT_EQ(quiz->optionsBg->arrangedSubviews().size(), 2u);
            // Moves the fifth answer to the second option and shows the question again, so that
            // the quiz can be passed with these texts.
            quiz->anwsers[4] = 1;
            quiz->showQuestion();
            tapOption(*quiz, 1);
        } else {
            tapOption(*quiz, key[q]);
        }
        // Stops here if the answer was not accepted, as the quiz would stay on this question and
        // the later steps would check the wrong one.
        ASSERT_TRUE(quiz->nextBtn->isEnabled()) << q;
        quiz->nextBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        RunLoop::advance(1.1);  // the button takes one tap a second
    }
    RunLoop::advance(1);
    EXPECT_EQ(passed, 1);
    // The root screen alone is left, so the quiz has closed itself.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(EtfRiskScreens, DeclineAndConfirmReportAndRemoveTheOverlay) {
    // Each choice needs an overlay of its own, because either button removes it.
    for (const bool confirm : {false, true}) {
        auto overlay = EXETFDisclaimerView::create(window->bounds());
        window->addSubview(overlay);
        std::vector<bool> told;
        overlay->alertCallback = [&](bool accepted) { told.push_back(accepted); };
        (confirm ? overlay->confirmBtn : overlay->cancelBtn)
            ->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        EXPECT_EQ(told, std::vector<bool>{confirm});
        EXPECT_FALSE(overlay->superview());
    }
    // Without a callback the button still removes the overlay.
    auto quiet = EXETFDisclaimerView::create(window->bounds());
    window->addSubview(quiet);
    quiet->cancelBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(quiet->superview());
}

TEST_F(EtfRiskScreens, ALinkOpensOnlyTheHelpPageAndClosingItBringsTheOverlayBack) {
    auto overlay = EXETFDisclaimerView::create(window->bounds());
    window->addSubview(overlay);
    overlay->faqUrl = "https://help.example.invalid/etf";
    EXPECT_EQ(overlay->titleLabel->text(), "L:etf_text_disclaimer");
    // The link's own address is never followed.
    EXPECT_FALSE(overlay->shouldInteractWithURL(*overlay->textView, "https://elsewhere.example.net/"));
    RunLoop::advance(1);
    auto page = std::dynamic_pointer_cast<WebVC>(nav->presentedViewController());
    ASSERT_TRUE(page);
    // The page's address has gone through composeAddress, so the expected one must as well.
    EXPECT_EQ(page->urlStr, WebVC::composeAddress("https://help.example.invalid/etf"));
    ASSERT_TRUE(page->lastRequest());
    EXPECT_TRUE(page->lastRequest()->headers.empty()) << "no login cookies for an outside page";
    // The overlay is hidden and not removed, so it can come back with the decision still open once
    // the page is dismissed.
    EXPECT_TRUE(overlay->isHidden());
    page->dismissViewControllerAnimated(false);
    RunLoop::advance(1);
    EXPECT_FALSE(overlay->isHidden());
}
