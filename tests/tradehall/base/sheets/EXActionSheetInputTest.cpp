/*
 * Drives the action sheet in its input mode, from the row models through the shown fields to the
 * form handed back. Most tests describe rows as models, show them through a fake presenter, then
 * tap and type as a user would. Dismissals and presses on a row's send button land in one log and
 * confirmed forms in a separate list, so a test can tell what happened and in which order. Time
 * moves only through the run loop, which matters because the form arrives after the sheet has
 * closed. Two plain model tests need no sheet.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

using Form = std::map<std::string, std::string>;

// A plain text row under the given key. Without a title it gets no title line, and without text
// its field starts empty. The false is for secure entry and the empty string after the keyboard is
// the unit.
EXInputSheetModelPtr row(const std::string& key, const std::string& title = {}, const std::string& text = {}) {
    return EXInputSheetModel::make(title, key, text, "placeholder", SheetFieldItemlStyle::input, false,
                                   UIKeyboardType::defaultType, "", "");
}

// The sheet is created here but not shown: a test finishes its row models first and then calls
// show. The callbacks write into the fixture, forms to forms and send buttons as "send:" plus the
// row's key to the presenter's log.
class InputSheet : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        // The bottom inset of 34 is part of every expected sheet height, so it is fixed before any
        // sheet is built.
        UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        sheet = EXActionSheetView::create();
        sheet->actionFormCallback = [this](const Form& form) { forms.push_back(form); };
        sheet->itemBtnCallback = [this](const std::string& key) { presenter.log.push_back("send:" + key); };
    }
    void TearDown() override { UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0}); }
    // An index past the last row throws from at, and an arranged view of another kind gives null.
    std::shared_ptr<EXInputFieldsSheet> rowAt(std::size_t i) {
        return std::dynamic_pointer_cast<EXInputFieldsSheet>(sheet->contentStacks->arrangedSubviews().at(i));
    }
    void show(const std::vector<EXInputSheetModelPtr>& fields, std::optional<std::string> title = "Verify") {
        sheet->showInputFields(title, fields);
        presenter.present(sheet);
    }
    // The text goes to whichever field has the focus, so the tap has to come first. A later
    // sendText without a tap continues in the same field.
    void typeInto(std::size_t i, const std::string& text) {
        RunLoop::advance(0.5);
        presenter.tap(rowAt(i)->rxField);
        UIWindow::sendText(text);
    }
    // In input mode the footer's cancel button is the confirm button, so this is the one to tap.
    void confirm() {
        RunLoop::advance(0.5);
        presenter.tap(sheet->footerCancelBtn);
    }
    sheettest::FakePresenter presenter;
    std::shared_ptr<EXActionSheetView> sheet;
    std::vector<Form> forms;
};

}  // namespace

TEST_F(InputSheet, HeightCountsRowsGapsFooterTitleAndInset) {
    const CGFloat title = EXActionSheetView::kTitleAreaHeight;
    auto titledWithError = row("a", "Title");
    titledWithError->errorTipShow = true;
    auto errorOnly = row("b");
    errorOnly->errorTipShow = true;
    struct Case {
        std::vector<EXInputSheetModelPtr> fields;
        bool withTitle;
        CGFloat expected;
    };
    // A plain row is 52 high, and a title line and an error line add 22 each: 52 + 22 + 22 = 96
    // with both, 74 with one. Gaps of 10 lie between rows, the footer takes 104 and the inset 34.
    // The second case adds up to 74 + 74 + 10 + 104 + 34 = 296. With no rows the gap count is one
    // less than zero, hence the -10 in the last case.
    const std::vector<Case> cases = {
        {{titledWithError, row("c")}, true, 96 + 52 + 10 + 104 + title + 34},
        {{row("d", "Title"), errorOnly}, false, 74 + 74 + 10 + 104 + 34},
        {{}, true, 104 + title - 10 + 34},
    };
    for (const auto& c : cases) {
        // The sheet is never presented here: showInputFields alone sets the height.
        auto s = EXActionSheetView::create();
        s->showInputFields(c.withTitle ? std::optional<std::string>("T") : std::nullopt, c.fields);
        EXPECT_DOUBLE_EQ(s->frame().size.height, c.expected) << c.fields.size();
        EXPECT_TRUE(s->inputSheetMode);
        EXPECT_EQ(s->sheetFooterHeight->constant(), 104);
        EXPECT_TRUE(s->seperator->isHidden());
    }
    // Three plain rows come to 3 * 52 + 2 * 10 + 104 + 34 = 314 even before the title, so the
    // limit of 200 has to cut in.
    auto capped = EXActionSheetView::create();
    capped->maxHeight = 200;
    capped->showInputFields("T", {row("a"), row("b"), row("c")});
    EXPECT_DOUBLE_EQ(capped->frame().size.height, 200);
}

TEST_F(InputSheet, ConfirmSendsTouchedAndPrefilledRowsAfterClosing) {
    // Both rows accept any text, so neither holds back the confirm button while empty, and only
    // the question of what is sent remains.
    auto anything = [](const std::string&) { return true; };
    auto untouched = row("untouched");
    untouched->validbtnEnableBlock = anything;
    auto cleared = row("cleared");
    cleared->validbtnEnableBlock = anything;
    show({row("nick", "Nickname", "satoshi"), untouched, cleared});
    // The prefilled nickname counts as valid without a keystroke.
    EXPECT_TRUE(sheet->footerCancelBtn->isEnabled());
    // Typing and erasing leaves the field as empty as the untouched one, but it now counts as
    // edited: the form carries "cleared" with an empty string and leaves "untouched" out.
    typeInto(2, "x");
    UIWindow::sendBackspace();
    // Drops what was logged while the sheet was presented, so only the effects of confirming
    // remain.
    presenter.log.clear();
    confirm();
    // Right after the tap only the dismissal has happened. The form follows within the next 0.4
    // seconds, so a callback may present something else without meeting the old sheet.
    EXPECT_EQ(presenter.log, std::vector<std::string>{"dismiss"});
    EXPECT_TRUE(forms.empty());
    RunLoop::advance(0.4);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], (Form{{"nick", "satoshi"}, {"cleared", ""}}));
}

// The footer button is a see-through cancel until input mode fills it as
// the confirm button; while the form is invalid it shows the disabled look.
TEST_F(InputSheet, FooterButtonTurnsFromSeeThroughCancelIntoFilledConfirm) {
    auto& button = sheet->footerCancelBtn;
    // Colours are dereferenced to compare their values, because equal colours may be separate
    // objects.
    EXPECT_EQ(*button->color(), *UIColor::clearColor());
    EXPECT_EQ(*button->highlightedColor(), *UIColor::clearColor());
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "common_text_btnCancel");
    EXPECT_EQ(*button->titleColorForState(UIControlStateNormal), *Keelbase::ThemeLabel::colorMedium());

    show({row("name")});
    EXPECT_EQ(*button->color(), *Keelbase::ThemeView::highlight());
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "common_text_btnConfirm");
    EXPECT_EQ(*button->titleColorForState(UIControlStateNormal), *Keelbase::themeColor("bText4"));
    // An empty row without a rule of its own is invalid. The test stops here if the button is
    // enabled, since the disabled picture checked next would then not be the current one.
    ASSERT_FALSE(button->isEnabled());
    EXPECT_EQ(button->currentBackgroundImage(), button->backgroundImageForState(UIControlStateDisabled));
    EXPECT_EQ(*button->disabledColor(), *Keelbase::themeColor("bButtonDisabled"));
}

TEST_F(InputSheet, ConfirmFollowsEveryRowsValidityAndStaysOpenWithoutAutoDismiss) {
    auto code = row("code");
    // A rule of its own replaces the plain check for some text: five characters are not enough,
    // six are.
    code->validbtnEnableBlock = [](const std::string& text) { return text.size() == 6; };
    show({row("name"), code});
    // Set after showing but before confirming, which is early enough, as the flag matters when the
    // button is tapped.
    sheet->autoDismiss = false;
    EXPECT_FALSE(sheet->footerCancelBtn->isEnabled());
    typeInto(0, "bob");
    EXPECT_FALSE(sheet->footerCancelBtn->isEnabled());
    typeInto(1, "12345");
    EXPECT_FALSE(sheet->footerCancelBtn->isEnabled());
    // The focus is still in the code field, so this completes "12345" to "123456" and makes the
    // last invalid row valid.
    UIWindow::sendText("6");
    EXPECT_TRUE(sheet->footerCancelBtn->isEnabled());
    presenter.log.clear();
    confirm();
    RunLoop::advance(0.4);
    EXPECT_TRUE(presenter.log.empty()) << "the caller closes it";
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], (Form{{"name", "bob"}, {"code", "123456"}}));
}

TEST_F(InputSheet, LongTextIsCutAndTheFormCarriesTheCutText) {
    auto limited = row("label");
    // The limit counts characters: the tenth is kept and the eleventh dropped. Models start with 0
    // here.
    limited->maxInput = 10;
    show({limited});
    typeInto(0, "abcdefghij");
    UIWindow::sendText("k");
    EXPECT_EQ(rowAt(0)->rxField->text(), "abcdefghij");
    confirm();
    RunLoop::advance(0.4);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].at("label"), "abcdefghij");
}

TEST_F(InputSheet, ErrorLineWaitsHiddenUntilTheCallerShowsAnErrorAndTypingHidesIt) {
    auto withTip = row("addr", "Address");
    // This flag makes room for the message and puts its label into the row; the label itself stays
    // hidden until an error is shown.
    withTip->errorTipShow = true;
    withTip->errorTip = "Bad address";
    withTip->maxInput = 64;
    show({withTip});
    auto r = rowAt(0);
    EXPECT_EQ(r->errorTipLabel->superview(), r->container);
    EXPECT_EQ(r->errorTipLabel->text(), "Bad address");
    EXPECT_TRUE(r->errorTipLabel->isHidden());
    // The call names no row. The message replaces the model's own text, and the line under the
    // field turns to the failure colour.
    sheet->showInputError("Server says no");
    EXPECT_FALSE(r->errorTipLabel->isHidden());
    EXPECT_EQ(r->errorTipLabel->text(), "Server says no");
    EXPECT_EQ(r->inputItem->baseLine()->backgroundColor(), Keelbase::ThemeState::fail());
    typeInto(0, "x");
    EXPECT_TRUE(r->errorTipLabel->isHidden());

    // A plain row has no place for the message.
    auto plain = EXActionSheetView::create();
    plain->showInputFields("T", {row("p")});
    auto pr = std::dynamic_pointer_cast<EXInputFieldsSheet>(plain->contentStacks->arrangedSubviews().at(0));
    // The label exists in a plain row too, but it was never added to a parent, so it cannot
    // appear.
    EXPECT_FALSE(pr->errorTipLabel->superview());
}

TEST_F(InputSheet, CodeRowSendButtonReportsItsKey) {
    auto email = EXInputSheetModel::make("me@example.com", "emailValidCode", "", "code", SheetFieldItemlStyle::sms,
                                         false, UIKeyboardType::numberPad, "", "");
    show({email});
    // A code row wraps its text field in a count field, which holds the send button. The cast
    // gives null if the row was built with another kind of field.
    auto field = std::dynamic_pointer_cast<EXCountField>(rowAt(0)->rxField->superview());
    ASSERT_TRUE(field);
    presenter.log.clear();
    RunLoop::advance(0.5);
    presenter.tap(field->tapAction);
    EXPECT_EQ(presenter.log, std::vector<std::string>{"send:emailValidCode"});
}

// Each row shows inside the sheet under the one before, where a finger reaches its input.
TEST_F(InputSheet, RowsShowInsideTheSheetWhereAFingerReachesThem) {
    auto email = EXInputSheetModel::make("me@example.com", "emailValidCode", "", "code", SheetFieldItemlStyle::sms,
                                         false, UIKeyboardType::numberPad, "", "");
    auto google = EXInputSheetModel::make("Google", "googleCode", "", "code", SheetFieldItemlStyle::paste, false,
                                          UIKeyboardType::numberPad, "", "");
    show({email, google, row("plain")});
    const CGRect sheetArea = sheet->convertRectToView(sheet->bounds(), nullptr);
    // Starts at the sheet's top edge and then moves to the bottom of each input in turn, so every
    // input must begin at or below the end of the one before.
    CGFloat above = sheetArea.minY();
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& input = rowAt(i)->rxField;
        ASSERT_EQ(rowAt(i)->container->superview().get(), rowAt(i).get()) << i;
        const CGRect r = input->convertRectToView(input->bounds(), nullptr);
        EXPECT_GE(r.minY(), above) << i;
        EXPECT_LE(r.maxY(), sheetArea.maxY()) << i;
        above = r.maxY();
        const CGPoint middle{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        // The touch may land on the input or on a view inside it. Another view covering the row,
        // or a parent too small to contain it, would give a different hit and fail.
        auto hit = presenter.window->hitTest(middle);
        EXPECT_TRUE(hit && (hit == input || hit->isDescendantOfView(input.get()))) << i;
    }
}

TEST(InputSheetModel, MakeTakesTheTitleModeFromTheTitle) {
    EXPECT_FALSE(row("k")->enableTitleMode);
    EXPECT_TRUE(row("k", "T")->enableTitleMode);
    EXPECT_EQ(row("k")->maxInput, 0);
    EXPECT_FALSE(row("k")->errorTipShow);
}

TEST(InputSheetModel, SecurityCodeRowsFollowTheUsersSettings) {
    struct Case {
        std::string mobileCheck, email, google;
        std::vector<std::string> keys;
        std::vector<SheetFieldItemlStyle> types;
    };
    using S = SheetFieldItemlStyle;
    // Rows come in the order mobile, email, Google. The email row depends on an address being
    // present. For the other two "0" leaves the row out, while an empty setting still includes it,
    // so a user with nothing filled in gets the mobile and Google rows.
    const std::vector<Case> cases = {
        {"1", "", "1", {"mobile", "googleCode"}, {S::sms, S::paste}},
        {"0", "", "0", {}, {}},
        {"1", "a@b.c", "0", {"mobile", "emailValidCode"}, {S::sms, S::sms}},
        {"", "", "", {"mobile", "googleCode"}, {S::sms, S::paste}},
    };
    for (const auto& c : cases) {
        auto user = UserInfoEntity::sharedInstance();
        user->isOpenMobileCheck = c.mobileCheck;
        user->email = c.email;
        user->googleStatus = c.google;
        user->mobileNumber = "138";
        // The settings are read from the shared user at this call, so they have to be filled in
        // before it.
        auto rows = EXInputSheetModel::securityCodeFields();
        std::vector<std::string> keys;
        std::vector<S> types;
        for (auto& r : rows) {
            keys.push_back(r->key);
            types.push_back(r->type);
            EXPECT_EQ(r->keyboard, UIKeyboardType::numberPad);
            EXPECT_TRUE(r->inputText.empty());
        }
        EXPECT_EQ(keys, c.keys) << c.mobileCheck << c.email << c.google;
        EXPECT_EQ(types, c.types);
        // The mobile row shows the user's number as its title; the case without rows has nothing
        // to check.
        if (!rows.empty() && rows[0]->key == "mobile") {
            EXPECT_EQ(rows[0]->title, "138");
        }
        // The user object is shared by the whole program, so it is emptied after each case and
        // leaves no settings for later tests.
        UserInfoEntity::removeAllData();
    }
}

TEST_F(InputSheet, InputRowsCarryPrivacyUnitAndTitleLine) {
    auto secret = EXInputSheetModel::make("Password", "pwd", "", "enter", SheetFieldItemlStyle::input, true,
                                          UIKeyboardType::asciiCapable, "USDT", "");
    auto plain = row("plain");
    plain->enableTitleMode = true;  // the title decides: none here
    show({secret, plain});
    auto r0 = rowAt(0);
    EXPECT_TRUE(r0->rxField->isSecureTextEntry());
    EXPECT_EQ(r0->rxField->keyboardType(), UIKeyboardType::asciiCapable);
    EXPECT_EQ(r0->inputItem->extraLabel->text(), "USDT");
    EXPECT_TRUE(r0->inputItem->enableTitleModel());
    EXPECT_EQ(r0->inputItem->titleLabel->text(), "Password");
    auto r1 = rowAt(1);
    EXPECT_FALSE(r1->rxField->isSecureTextEntry());
    EXPECT_FALSE(r1->inputItem->enableTitleModel());
    // The height of a row without a title line; had the flag counted, it would be 52 + 22 = 74.
    EXPECT_EQ(r1->fixedHeight, 52);
}

TEST_F(InputSheet, PasteRowTakesTheClipboardIntoTheForm) {
    UIPasteboard::general().setString("123456");
    auto google = EXInputSheetModel::make("Google code", "googleCode", "", "code", SheetFieldItemlStyle::paste, false,
                                          UIKeyboardType::numberPad, "", "");
    show({google});
    auto field = std::dynamic_pointer_cast<EXPasteField>(rowAt(0)->rxField->superview());
    ASSERT_TRUE(field);
    // The title line takes 22 points, the same amount a title adds to a row's height.
    EXPECT_EQ(field->topHeight->constant(), 22);
    EXPECT_FALSE(sheet->footerCancelBtn->isEnabled());
    RunLoop::advance(0.5);
    presenter.tap(field->pasteBtn);
    // Pasting counts as input just as typing does: the row becomes valid and its text reaches the
    // form.
    EXPECT_TRUE(sheet->footerCancelBtn->isEnabled());
    confirm();
    RunLoop::advance(0.4);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], (Form{{"googleCode", "123456"}}));
}
