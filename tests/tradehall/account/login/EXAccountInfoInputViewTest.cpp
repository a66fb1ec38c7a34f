#include <gtest/gtest.h>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"

namespace Tradehall {
namespace {

// One input row in a window, with what its text signal said.
class AccountInputRow : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        row = EXAccountInfoInputView::create();
        row->setFrame({20, 100, 335, 52});
        window->rootViewController()->view()->addSubview(row);
        window->layoutIfNeeded();
        ASSERT_TRUE(row->textSignal());
        row->textSignal()->subscribe([this](const std::string& t) { seen.push_back(t); }).disposed(bag);
    }
    void TearDown() override {
        row->inputTextField->resignFirstResponder();
        window.reset();
        platform::UIApplication::shared().reset();
    }
    void tapOn(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
    }
    void typeText(const std::string& text) {
        row->inputTextField->becomeFirstResponder();
        platform::UIWindow::sendText(text);
        platform::RunLoop::runPending();
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXAccountInfoInputView> row;
    std::vector<std::string> seen;
    rx::DisposeBag bag;
};

TEST_F(AccountInputRow, TheClearButtonShowsOnlyWhileEditingAllowedTextAndEmptiesEverySubscriber) {
    typeText("abc");
    EXPECT_TRUE(row->clearButton->isHidden()) << "not allowed by the owner";
    row->inputTextField->resignFirstResponder();
    row->showClearButton = true;
    typeText("d");
    EXPECT_FALSE(row->clearButton->isHidden());
    tapOn(row->clearButton);
    EXPECT_EQ(row->inputTextField->text(), "");
    EXPECT_EQ(seen.back(), "") << "the owners hear the emptied field";
    EXPECT_TRUE(row->clearButton->isHidden());
    typeText("e");
    row->inputTextField->resignFirstResponder();
    EXPECT_TRUE(row->clearButton->isHidden()) << "editing has ended";
}

TEST_F(AccountInputRow, TheHintLineTakesTheAccentWhileEditingAndTextFromCodeNeedsTheOwnersEvent) {
    const auto rest = *row->hintLine->backgroundColor();
    row->inputTextField->becomeFirstResponder();
    EXPECT_NE(*row->hintLine->backgroundColor(), rest);
    row->inputTextField->resignFirstResponder();
    EXPECT_EQ(*row->hintLine->backgroundColor(), rest);
    const auto before = seen.size();
    row->inputTextField->setText("silent");
    EXPECT_EQ(seen.size(), before);
    row->setTextNotifying("told");
    EXPECT_EQ(seen.back(), "told");
}

TEST_F(AccountInputRow, OnlyTheStartOfAnEditCountsAgainstTheLengthLimit) {
    row->inputMaxLength = 11;
    typeText("12345678901");
    typeText("2");
    EXPECT_EQ(row->inputTextField->text(), "12345678901") << "the twelfth digit at the end is refused";
    row->inputTextField->setSelectedRange({0, 0});
    typeText("99");
    EXPECT_EQ(row->inputTextField->text(), "9912345678901") << "an edit before the limit is taken whole";
}

TEST_F(AccountInputRow, EveryIconOfTheRowIsDrawn) {
    EXPECT_TRUE(row->clearButton->imageForState(platform::UIControlStateNormal));
    EXPECT_TRUE(row->eyebutton->imageForState(platform::UIControlStateNormal));
    EXPECT_TRUE(row->eyebutton->imageForState(platform::UIControlStateSelected));
    EXPECT_TRUE(row->arrowImageView->image());
}

TEST_F(AccountInputRow, TheEyeButtonShowsAndHidesASecretAndTheCountryBlockRunsItsHandler) {
    row->inputTextField->setSecureTextEntry(true);
    row->eyebutton->setHidden(false);
    tapOn(row->eyebutton);
    EXPECT_FALSE(row->inputTextField->isSecureTextEntry());
    EXPECT_TRUE(row->eyebutton->isSelected());
    tapOn(row->eyebutton);
    EXPECT_TRUE(row->inputTextField->isSecureTextEntry());
    EXPECT_FALSE(row->eyebutton->isSelected());

    int clicks = 0;
    row->setLeftPartShown(true);
    row->countryLabel->setText("SINGAPORE");
    row->codeLabel->setText("+65");
    tapOn(row->leftSelectView);
    EXPECT_EQ(clicks, 0) << "no handler set: nothing happens";
    row->leftPartClick = [&] { ++clicks; };
    tapOn(row->leftSelectView);
    EXPECT_EQ(clicks, 1);
    window->layoutIfNeeded();
    EXPECT_GE(row->inputTextField->frame().origin.x, row->leftSelectView->frame().size.width)
        << "the field starts beside the block";
    row->setLeftPartShown(false);
    window->layoutIfNeeded();
    EXPECT_TRUE(row->leftSelectView->isHidden());
    EXPECT_EQ(row->inputTextField->frame().origin.x, 0) << "the field takes the block's room";
}

}  // namespace
}  // namespace Tradehall

namespace Tradehall {
namespace {

TEST(AccountContextDisplay, AnAccountIsMaskedOnlyOnceItsKindIsKnown) {
    struct Row {
        std::string account;
        std::optional<EXAccountSignUpType> kind;
        std::string shown;
    };
    const std::vector<Row> rows{
        {"13812345678", EXAccountSignUpType::phone, "138******78"},
        {"123456", EXAccountSignUpType::phone, "123456"},
        {"trader@trovane.example", EXAccountSignUpType::mail, "tra****@trovane.example"},
        {"ab@trovane.example", EXAccountSignUpType::mail, "a****@trovane.example"},
        {"a@trovane.example", EXAccountSignUpType::mail, "a@trovane.example"},
        {"13812345678", EXAccountSignUpType::none, "13812345678"},
        {"13812345678", std::nullopt, "13812345678"},
    };
    for (const auto& row : rows) {
        EXAccountContext context{.type = EXAccountContextType::login};
        context.account = row.account;
        context.signType = row.kind;
        EXPECT_EQ(context.displayAccount(), row.shown) << row.account;
    }
}

}  // namespace
}  // namespace Tradehall
