/*
 * Builds the form that binds or replaces an e-mail address and carries it from typed text to
 * finished request. The input's callback stores the text and enables the button; a tap checks the
 * format, has the account checked, then opens a sheet of code fields. The factor list taken at
 * set-up decides which rows that sheet shows, which codes must be filled in and which are sent.
 * The completion callback writes the new address into the shared user record and pops the screen.
 * The controller at the end hosts the view and picks its title.
 */
#include "tradehall/security/EXEmailBindingVC.hpp"

#include <algorithm>

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

namespace {

bool emailHasFactor(const std::vector<std::string>& type, const char* factor) {
    return std::find(type.begin(), type.end(), factor) != type.end();
}

// The bound address above the input, as a header.
class EXOldMailView : public platform::UIView {
public:
    EXOldMailView() : platform::UIView(platform::CGRect{0, 0, 375, 45}) {
        setBackgroundColor(Keelbase::UIColorEx().bBg1());
        left->setText(LanguageTools::getString("personal_Center_text8"));
        left->setFont(Keelbase::ThemeFont::BodyRegular());
        left->setTextColor(Keelbase::ThemeLabel::colorLite());
        right->setText(EXSecuritySupport::masked(UserInfoEntity::sharedInstance()->email));
        right->setFont(Keelbase::ThemeFont::BodyRegular());
        right->setTextColor(Keelbase::ThemeLabel::colorMedium());
        right->setTextAlignment(platform::NSTextAlignment::right);
    }
    void attach() {
        addSubview(left);
        addSubview(right);
    }
    void layoutSubviews() override {
        // The address takes what its caption leaves: a masked one runs long.
        const auto size = bounds().size;
        // The caption gets its natural width, but at most half the view less the 16-point left
        // margin, so a long translation cannot push the address out. At width 375 the cap is
        // 171.5: a 120-point caption stays 120, the address starts at 16 + 120 + 8 = 144 and gets
        // 375 - 16 - 144 = 215 points.
        const auto caption =
            std::min<platform::CGFloat>(left->sizeThatFits({size.width, size.height}).width, size.width / 2 - 16);
        left->setFrame({16, 0, caption, size.height});
        const platform::CGFloat start = 16 + caption + 8;
        right->setFrame({start, 0, std::max<platform::CGFloat>(0, size.width - 16 - start), size.height});
    }

private:
    std::shared_ptr<platform::UILabel> left = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> right = platform::UILabel::create();
};

}  // namespace

// Set-up runs after make_shared because it calls shared_from_this, which needs an owning
// shared_ptr; from the constructor it would throw bad_weak_ptr.
std::shared_ptr<EXEmailBindingView> EXEmailBindingView::create() {
    auto view = std::make_shared<EXEmailBindingView>();
    view->setUp();
    return view;
}

// The flags are texts, and just the exact text "1" counts as on; an empty or other value leaves
// the factor out. With the phone check at "1", the authenticator at "0" and no stored address the
// result is {"2"}. Order carries no meaning here, since the list is searched by content.
std::vector<std::string> EXEmailBindingView::factorTypes() {
    auto user = UserInfoEntity::sharedInstance();
    std::vector<std::string> type;
    if (user->isOpenMobileCheck == "1") type.push_back("2");
    if (user->googleStatus == "1") type.push_back("1");
    if (!user->email.empty()) type.push_back("3");
    return type;
}

// The new address's code is asked for whatever the factors are, and its row shows the typed
// address unmasked so the user can spot a typo. The other rows follow in a fixed order: {"1", "2"}
// gives newmailCode, moblie, googleCode. These keys tie the sheet to the rest: sendCode,
// missingCode and submitCodes look for the same spellings, so a key must change in all of them
// together.
std::vector<EXInputSheetModelPtr> EXEmailBindingView::sheetRows(const std::vector<std::string>& type,
                                                                const std::string& typed) {
    auto user = UserInfoEntity::sharedInstance();
    using EXSecuritySupport::codeRow;
    using EXSecuritySupport::masked;
    // Each address's row says which it is: two masked addresses may read the same.
    const auto named = [](const char* key, const std::string& address) {
        return Keelbase::formatWithArguments(LanguageTools::getString(key), {address});
    };
    std::vector<EXInputSheetModelPtr> rows{codeRow(named("safety_text_newMailRow", typed), "newmailCode",
                                                   "personal_tip_inputMailCode", SheetFieldItemlStyle::sms)};
    if (emailHasFactor(type, "3"))
        rows.push_back(codeRow(named("safety_text_currentMailRow", masked(user->email)), "oldemail",
                               "personal_tip_inputMailCode", SheetFieldItemlStyle::sms));
    if (emailHasFactor(type, "2"))
        rows.push_back(
            codeRow(masked(user->mobileNumber), "moblie", "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms));
    if (emailHasFactor(type, "1"))
        rows.push_back(codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                               "common_tip_googleAuth", SheetFieldItemlStyle::paste));
    return rows;
}

// Returns the language key of the first gap, or nullopt when the form may go out. The order is
// authenticator, phone, bound address, new address, which differs from the rows on the sheet: with
// type {"2", "3"} and just the phone code typed, the toast asks for the bound address's code
// before the new one's.
std::optional<std::string> EXEmailBindingView::missingCode(const std::vector<std::string>& type,
                                                           const std::map<std::string, std::string>& form) {
    using EXSecuritySupport::value;
    if (emailHasFactor(type, "1") && value(form, "googleCode").empty()) return "common_tip_googleAuth";
    if (emailHasFactor(type, "2") && value(form, "moblie").empty()) return "personal_tip_inputPhoneCode";
    if (emailHasFactor(type, "3") && value(form, "oldemail").empty()) return "personal_tip_pleaseInputOldMailCode";
    if (value(form, "newmailCode").empty()) return "personal_tip_pleaseInputBindMailCode";
    return std::nullopt;
}

void EXEmailBindingView::setUp() {
    type = factorTypes();
    // The callbacks below are stored in controls this view owns, so they hold it weakly; a strong
    // capture would form a cycle and keep the view alive.
    std::weak_ptr<EXEmailBindingView> weak = std::static_pointer_cast<EXEmailBindingView>(shared_from_this());
    // A stored address means replacement: the header with the masked address is added first, above
    // the input, and the input's title and placeholder change with it.
    const bool modify = !UserInfoEntity::sharedInstance()->email.empty();
    if (modify) {
        auto old = std::make_shared<EXOldMailView>();
        old->attach();
        header = old;
        addRow(header, 45, 0);
    }
    textField = titledField(LanguageTools::getString(modify ? "personal_Center_text10" : "personal_Center_text9"),
                            LanguageTools::getString(modify ? "personal_Center_text11" : "safety_tip_inputMail"), false,
                            platform::UIKeyboardType::emailAddress);
    textField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->email = text;
        // A non-empty text is enough to enable the button; the format waits for the tap, so the
        // user is not corrected while still typing.
        self->nextBtn->setEnabled(!text.empty());
    };
    addRow(textField, 73);
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickNextBtn();
        },
        platform::UIControlEventTouchUpInside);
}

void EXEmailBindingView::clickNextBtn() {
    if (!BusinessTools::isValidEmail(email)) return EXSecuritySupport::showFail("safety_tip_inputMail");
    std::weak_ptr<EXEmailBindingView> weak = std::static_pointer_cast<EXEmailBindingView>(shared_from_this());
    // The sheet opens from this callback, not directly after the call, so no code is asked for
    // before the account check has called back.
    vm_->checkAccount(email, false, [weak] {
        if (auto self = weak.lock()) self->showCodeSheet();
    });
}

void EXEmailBindingView::showCodeSheet() {
    std::weak_ptr<EXEmailBindingView> weak = std::static_pointer_cast<EXEmailBindingView>(shared_from_this());
    auto sheet = EXActionSheetView::create();
    // The sheet stays with its codes until the exchange takes them: a wrong
    // code is typed again, the others kept, nothing fetched anew.
    sheet->autoDismiss = false;
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"), sheetRows(type, email));
    // The callback passes the row's key, which sendCode turns into a request.
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (auto self = weak.lock()) self->sendCode(key);
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submitCodes(form);
    };
    EXSecuritySupport::showSheet(sheet);
}

// The empty address goes with the bound address's request, while the new address has to be sent
// along because it is not in the user record yet. The authenticator's key matches no branch, so
// nothing is sent for it.
void EXEmailBindingView::sendCode(const std::string& key) {
    if (key == "moblie")
        vm_->sendSmsCode("4");
    else if (key == "oldemail")
        vm_->sendEmailCode("", "15");
    else if (key == "newmailCode")
        vm_->sendEmailCode(email, "15");
}

void EXEmailBindingView::submitCodes(const std::map<std::string, std::string>& form) {
    if (auto missing = missingCode(type, form)) return EXSecuritySupport::showFail(*missing);
    using EXSecuritySupport::value;
    // A code the user was not asked for goes as an empty text.
    const std::string sms = emailHasFactor(type, "2") ? value(form, "moblie") : "";
    const std::string google = emailHasFactor(type, "1") ? value(form, "googleCode") : "";
    const std::string fresh = value(form, "newmailCode");
    // Read once, before the request, and captured by value: the callback fills the stored address
    // itself, and the toast has to match the request that was chosen here.
    const bool binding = UserInfoEntity::sharedInstance()->email.empty();
    std::weak_ptr<EXEmailBindingView> weak = std::static_pointer_cast<EXEmailBindingView>(shared_from_this());
    auto done = [weak, binding] {
        auto self = weak.lock();
        if (!self) return;
        // The sheet does not dismiss itself, so it is closed here, and just once the change has
        // gone through. The stored address is replaced before setTmpDict is called.
        Keelbase::KeelbaseAlert::dismiss();
        EXSecuritySupport::showSuccess(binding ? "login_tip_mailBindSuccess" : "login_tip_mailEditSucess");
        UserInfoEntity::sharedInstance()->email = self->email;
        UserInfoEntity::setTmpDict();
        if (auto nav = EXSecuritySupport::navigationOf(*self)) nav->popViewControllerAnimated(true);
    };
    if (binding)
        vm_->bindEmail(sms, google, fresh, email, done);
    else
        vm_->updateEmail(value(form, "oldemail"), fresh, sms, google, email, done);
}

const std::shared_ptr<EXEmailBindingView>& EXEmailBindingVC::mainView() {
    // Created on first use, so setNavCustomV and viewDidLoad share one view whichever of them runs
    // first.
    if (!mainView_) mainView_ = EXEmailBindingView::create();
    return mainView_;
}

void EXEmailBindingVC::setNavCustomV() {
    const bool bound = !UserInfoEntity::sharedInstance()->email.empty();
    setTitle(LanguageTools::getString(bound ? "safety_action_editMail" : "safety_text_bindMail"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXEmailBindingVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
