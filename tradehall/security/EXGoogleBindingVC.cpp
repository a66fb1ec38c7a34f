/*
 * Builds two screens: one that binds an authenticator in three steps, and one whose switch starts
 * its removal. On the first, the fetched key, the login password and the typed code are kept in
 * the step records; the button depends on the last two, and its tap sends all three. On the
 * second, the switch opens a sheet for the authenticator and phone codes and goes straight back to
 * on. Both screens pop themselves from the callback of their request, and a small controller hosts
 * each view.
 */
#include "tradehall/security/EXGoogleBindingVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> googleStepLabel() {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Zero lifts the line limit, so a long translated step wraps within the frame that
    // layoutSubviews gives it.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

// Adds the number just when the text does not already start with it, as translations may or may
// not carry one. With tag 2, "Copy the key" becomes "2.Copy the key", while "2. Copy the key"
// stays as it is. The rfind call with position 0 tests the beginning alone, so a "2." later in the
// sentence does not count.
std::string EXGoogleBindingView::numberedStep(int tag, const std::string& text) {
    const std::string prefix = std::to_string(tag) + ".";
    return text.rfind(prefix, 0) == 0 ? text : prefix + text;
}

// Two steps on purpose: setUp takes weak pointers through shared_from_this, which works once
// make_shared has returned and the view has an owner.
std::shared_ptr<EXGoogleBindingView> EXGoogleBindingView::create() {
    auto view = std::make_shared<EXGoogleBindingView>();
    view->setUp();
    return view;
}

void EXGoogleBindingView::setUp() {
    std::weak_ptr<EXGoogleBindingView> weak = std::static_pointer_cast<EXGoogleBindingView>(shared_from_this());
    const char* keys[] = {"register_text_googleAuth", "personal_Center_text13", "safety_explain_googleauthStepTwo"};
    // Entries are written by index, not appended, so tableViewRowDatas must already hold three of
    // them. The tag is one more than the index: step 2 sits at index 1.
    for (int i = 0; i < 3; ++i) {
        tableViewRowDatas[i].tag = i + 1;
        tableViewRowDatas[i].name = numberedStep(i + 1, LanguageTools::getString(keys[i]));
    }
    stepOneLabel = googleStepLabel();
    stepOneLabel->setText(tableViewRowDatas[0].name);
    downLoadBtn = EXButton::create();
    downLoadBtn->setSelectStyle(EXButtonStyles::lightColor);
    downLoadBtn->setTitle(LanguageTools::getString("personal_Center_text14"), platform::UIControlStateNormal);
    downLoadBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    downLoadBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickDownLoadBtn();
        },
        platform::UIControlEventTouchUpInside);
    auto stepOne = platform::UIView::create();
    stepOne->addSubview(stepOneLabel);
    stepOne->addSubview(downLoadBtn);

    stepTwoLabel = googleStepLabel();
    stepTwoLabel->setText(tableViewRowDatas[1].name);
    infoBackView = platform::UIView::create();
    infoBackView->setBackgroundColor(Keelbase::ThemeNav::bg());
    infoLabel = platform::UILabel::create();
    infoLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    infoLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    pasteBtn = platform::UIButton::create();
    pasteBtn->setTitle(LanguageTools::getString("common_action_copy"), platform::UIControlStateNormal);
    // The brand yellow does not read on the key's box; the label colour does.
    pasteBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    pasteBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    pasteBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    pasteBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickPasteBtn();
        },
        platform::UIControlEventTouchUpInside);
    infoBackView->addSubview(infoLabel);
    infoBackView->addSubview(pasteBtn);
    auto stepTwo = platform::UIView::create();
    stepTwo->addSubview(stepTwoLabel);
    stepTwo->addSubview(infoBackView);

    stepThreeLabel = googleStepLabel();
    stepThreeLabel->setText(tableViewRowDatas[2].name);
    pwInputV = titledField(LanguageTools::getString("register_text_loginPwd"),
                           LanguageTools::getString("register_tip_inputPassword"), true);
    // The password goes to info1 of the third record and the authenticator code, further down, to
    // info2. clickNextBtn reads them from there and not from the fields, so these two callbacks
    // must keep the record current.
    pwInputV->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->tableViewRowDatas[2].info1 = text;
        self->refreshNext();
    };
    googleCodeV = EXPasteField::create({0, 0, 345, 54});
    googleCodeV->showTitle = true;
    googleCodeV->topHeight->setConstant(22);
    googleCodeV->titleLabel->setText(LanguageTools::getString("safety_text_googleAuth"));
    googleCodeV->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    googleCodeV->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    googleCodeV->setPlaceholderText(LanguageTools::getString("common_tip_googleAuth"), 14);
    googleCodeV->input()->setKeyboardType(platform::UIKeyboardType::numberPad);
    googleCodeV->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->tableViewRowDatas[2].info2 = text;
        self->refreshNext();
    };
    auto stepThree = platform::UIView::create();
    stepThree->addSubview(stepThreeLabel);
    stepThree->addSubview(pwInputV);
    stepThree->addSubview(googleCodeV);

    // The heights belong to the fixed frames in layoutSubviews and must change with them. The
    // key's box ends at 71 + 44 = 115 inside 130, and the code field at 135 + 54 = 189 inside 200.
    addRow(stepOne, 70, 0);
    addRow(stepTwo, 130, 0);
    addRow(stepThree, 200, 0);
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickNextBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Comes last because the answer writes to infoLabel, which has to exist by then.
    requestKey();
}

// The base class lays out first; the frames after it are relative to each step's row, or to the
// key's box for its label and copy button. Sizes that depend on the width are clamped at zero, so
// a view not yet given a width yields no negative ones.
void EXGoogleBindingView::layoutSubviews() {
    EXSecurityFormView::layoutSubviews();
    const platform::CGFloat w = bounds().size.width;
    const platform::CGFloat inner = std::max<platform::CGFloat>(0, w - 30);
    const auto buttonTitle = downLoadBtn->titleForState(platform::UIControlStateNormal).value_or("");
    // The title's width is capped at 300 before 10 points of padding are added. A title 90 wide
    // gives a button of 100; at width 375 it starts at 260, and the step's text gets 375 - 15 -
    // 100 - 10 - 15 = 235 points, ending 10 before it.
    const platform::CGFloat buttonWidth =
        std::min<platform::CGFloat>(300, downLoadBtn->titleLabel()->sizeThatFits({300, 32}).width) + 10;
    downLoadBtn->setFrame({w - 15 - buttonWidth, 19, buttonWidth, 32});
    stepOneLabel->setFrame({15, 10, std::max<platform::CGFloat>(0, w - 15 - buttonWidth - 10 - 15), 50});
    stepTwoLabel->setFrame({15, 10, inner, 46});
    infoBackView->setFrame({15, 71, inner, 44});
    // These positions are inside the box, hence inner and not w. With inner at 345 the button
    // covers 230 to 330, and the key's label runs from 15 to 225, which leaves 5 points between
    // them.
    pasteBtn->setFrame({inner - 15 - 100, 12, 100, 20});
    infoLabel->setFrame({15, 0, std::max<platform::CGFloat>(0, inner - 15 - 100 - 5 - 15), 44});
    stepThreeLabel->setFrame({15, 5, inner, 46});
    pwInputV->setFrame({15, 66, inner, 54});
    googleCodeV->setFrame({15, 135, inner, 54});
    // The two fields arrange their own contents, so they are laid out again in this pass, now that
    // their frames are set.
    pwInputV->layoutIfNeeded();
    googleCodeV->layoutIfNeeded();
    (void)buttonTitle;
}

void EXGoogleBindingView::requestKey() {
    std::weak_ptr<EXGoogleBindingView> weak = std::static_pointer_cast<EXGoogleBindingView>(shared_from_this());
    vm->fetchKey([weak](const std::string& googleKey) {
        auto self = weak.lock();
        if (!self) return;
        // The key is kept in the second record as well as shown: the record is what goes into the
        // bind request, the label is what the copy button reads.
        self->tableViewRowDatas[1].info1 = googleKey;
        self->infoLabel->setText(googleKey);
    });
}

// Runs after each edit of either field, so clearing one disables the button again.
void EXGoogleBindingView::refreshNext() {
    const auto& step = tableViewRowDatas[2];
    nextBtn->setEnabled(!step.info1.empty() && !step.info2.empty());
}

void EXGoogleBindingView::clickNextBtn() {
    const auto& step = tableViewRowDatas[2];
    std::weak_ptr<EXGoogleBindingView> weak = std::static_pointer_cast<EXGoogleBindingView>(shared_from_this());
    // The order is password, code, key. The password and code come from the third record, the key
    // from the second.
    vm->bind(step.info1, step.info2, tableViewRowDatas[1].info1, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = EXSecuritySupport::navigationOf(*self)) nav->popViewControllerAnimated(true);
    });
}

void EXGoogleBindingView::clickDownLoadBtn() {
    const std::string address = kStoreAddress;
    // When the system reports that it cannot open the address, the tap does nothing.
    if (platform::UIApplicationURLs::canOpenURL(address)) platform::UIApplicationURLs::open(address);
}

void EXGoogleBindingView::clickPasteBtn() {
    auto& board = platform::UIPasteboard::general();
    board.setString(infoLabel->text());
    // The key does not stay on the pasteboard: once the user has had time to
    // paste it, it goes unless something else was copied since.
    const long copied = board.changeCount();
    platform::DispatchQueue::main().asyncAfter(kCopiedKeySeconds, [copied] {
        auto& later = platform::UIPasteboard::general();
        if (later.changeCount() == copied) later.setString("");
    });
    EXSecuritySupport::showSuccess("common_tip_copySuccess");
}

const std::shared_ptr<EXGoogleBindingView>& EXGoogleBindingVC::mainView() {
    // Both setNavCustomV and viewDidLoad ask for the view, so the first caller creates it and the
    // other gets the same one.
    if (!mainView_) mainView_ = EXGoogleBindingView::create();
    return mainView_;
}

void EXGoogleBindingVC::setNavCustomV() {
    setTitle(LanguageTools::getString("safety_action_googleBind"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
}

void EXGoogleBindingVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

// --- The switch screen ---

std::shared_ptr<EXGoogleOpenView> EXGoogleOpenView::create() {
    auto view = std::make_shared<EXGoogleOpenView>();
    view->setUp();
    return view;
}

void EXGoogleOpenView::setUp() {
    // The form's base supplies a button, but this screen acts through the switch alone.
    nextBtn->setHidden(true);
    std::weak_ptr<EXGoogleOpenView> weak = std::static_pointer_cast<EXGoogleOpenView>(shared_from_this());
    auto row = platform::UIView::create();
    nameLabel = googleStepLabel();
    nameLabel->setText(LanguageTools::getString("common_action_activeGoogle"));
    switchV = EXSwitch::create({0, 0, 40, 24});
    switchV->isOn = true;
    switchV->setSelected(true);
    // The new value is ignored: any flip is a request to remove the authenticator. The switch
    // returns to on at once because opening the sheet has changed nothing yet, and a cancelled
    // sheet must not leave it showing off. A finished removal is shown by leaving the screen.
    switchV->onValueChangeCallback = [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->closeGoogle();
        self->switchV->isOn = true;
        self->switchV->setSelected(true);
    };
    row->addSubview(nameLabel);
    row->addSubview(switchV);
    addRow(row, 52, 0);
}

void EXGoogleOpenView::closeGoogle() {
    auto user = UserInfoEntity::sharedInstance();
    // Removal needs a code sent to the phone, so with the phone check at "0" the user gets a toast
    // and no sheet.
    if (user->isOpenMobileCheck == "0") return EXSecuritySupport::showFail("login_tip_bindPhoneFirst");
    auto sheet = EXActionSheetView::create();
    // The sheet must outlive the tap that submits it, so that codes can be corrected; the callback
    // of unbind dismisses it.
    sheet->autoDismiss = false;
    sheet->showInputFields(
        LanguageTools::getString("common_text_safetyAuth"),
        {EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                    "common_tip_googleAuth", SheetFieldItemlStyle::paste),
         EXSecuritySupport::codeRow(EXSecuritySupport::masked(user->mobileNumber), "smsAuthCode",
                                    "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms)});
    std::weak_ptr<EXGoogleOpenView> weak = std::static_pointer_cast<EXGoogleOpenView>(shared_from_this());
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        // Just the phone row has a code to send; the authenticator's code is made on the user's
        // own device.
        if (!self || key != "smsAuthCode") return;
        self->vm->sendRemovalCode();
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        auto self = weak.lock();
        // Both keys are checked before form.at is used below, since at throws on a key that is
        // absent.
        if (!self || form.empty() || !form.count("googleCode") || !form.count("smsAuthCode")) return;
        if (form.at("googleCode").empty() && form.at("smsAuthCode").empty())
            return EXSecuritySupport::showFail("login_tip_inputCode");
        // The screen stays until the answer, to close itself.
        self->vm->unbind(form.at("smsAuthCode"), form.at("googleCode"), [self] {
            if (auto nav = EXSecuritySupport::navigationOf(*self)) nav->popViewControllerAnimated(true);
            Keelbase::KeelbaseAlert::dismiss();
        });
    };
    EXSecuritySupport::showSheet(sheet);
}

void EXGoogleOpenView::layoutSubviews() {
    EXSecurityFormView::layoutSubviews();
    // At width 375 the switch covers 320 to 360, and the label runs from 15 to 310, 10 points
    // short of it.
    const platform::CGFloat w = bounds().size.width;
    switchV->setFrame({w - 15 - 40, 14, 40, 24});
    nameLabel->setFrame({15, 0, std::max<platform::CGFloat>(0, w - 15 - 40 - 10 - 15), 52});
}

const std::shared_ptr<EXGoogleOpenView>& EXGoogleOpenVC::mainView() {
    if (!mainView_) mainView_ = EXGoogleOpenView::create();
    return mainView_;
}

void EXGoogleOpenVC::setNavCustomV() {
    setTitle(LanguageTools::getString("title_google_verified"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
}

void EXGoogleOpenVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

// A dictionary that makeRecord cannot turn into a record yields a default entity, so callers get a
// value either way and cannot tell the two cases apart by the return type.
EXGoogleEntity EXGoogleEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXGoogleEntity>(d).value_or(EXGoogleEntity{});
}

}  // namespace Tradehall
