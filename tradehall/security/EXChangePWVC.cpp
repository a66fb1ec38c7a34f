#include "tradehall/security/EXChangePWVC.hpp"

#include <algorithm>

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Status.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

std::shared_ptr<EXChangePWV> EXChangePWV::create() {
    auto view = std::make_shared<EXChangePWV>();
    view->setUp();
    return view;
}

std::optional<std::string> EXChangePWV::invalidPasswords(const std::string& old, const std::string& fresh,
                                                         const std::string& confirmation) {
    if (old.empty()) return "personal_tip_inputOldPwd";
    if (fresh.empty()) return "login_tip_pleaseInputNewPwd";
    if (!BusinessTools::checkPasswordRule(fresh)) return "common_tip_pwdNotice";
    if (confirmation.empty()) return "personal_tip_inputOldPwdAgain";
    if (old == fresh) return "other_text1";
    if (confirmation != fresh) return "common_tip_inputsNotMatch";
    return std::nullopt;
}

std::vector<EXInputSheetModelPtr> EXChangePWV::sheetRows(const std::vector<std::string>& type) {
    const auto keyboard = platform::UIKeyboardType::defaultType;
    std::vector<EXInputSheetModelPtr> rows;
    if (std::find(type.begin(), type.end(), "2") != type.end())
        rows.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_phoneCode"), "moblie",
                                                  "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms, keyboard));
    if (std::find(type.begin(), type.end(), "1") != type.end())
        rows.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                                  "common_tip_googleAuth", SheetFieldItemlStyle::paste, keyboard));
    return rows;
}

std::optional<std::string> EXChangePWV::missingCode(const std::vector<std::string>& type,
                                                    const std::map<std::string, std::string>& form) {
    const auto codes = EXChangeOTCPWView::codesOf(type, form);
    if (std::find(type.begin(), type.end(), "1") != type.end() && codes.google.empty()) return "common_tip_googleAuth";
    if (codes.sms.empty() && codes.google.empty()) return "login_tip_inputCode";
    return std::nullopt;
}

void EXChangePWV::signOutLocally() {
    platform::reportFailure(XUserDefault::setObject(platform::Value(""), "faceIdOrTouchIdPassword"),
                            "save the setting faceIdOrTouchIdPassword");
    platform::reportFailure(XUserDefault::setObject(platform::Value(""), "gesturesPassword"),
                            "save the setting gesturesPassword");
    platform::reportFailure(XUserDefault::removeObject("quickToken"), "remove the setting quickToken");
    platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
    UserInfoHost::shared().setContractAccount(std::nullopt, "");
}

void EXChangePWV::setUp() {
    tableViewNameDatas = {LanguageTools::getString("safety_text_oldPassword"),
                          LanguageTools::getString("personal_text_newPwd"),
                          LanguageTools::getString("personal_text_confirmPwd")};
    const char* placeholders[] = {"personal_tip_inputOldPwd", "personal_tip_inputNewPwd", "personal_text_confirmPwd"};
    std::weak_ptr<EXChangePWV> weak = std::static_pointer_cast<EXChangePWV>(shared_from_this());
    for (std::size_t i = 0; i < tableViewNameDatas.size(); ++i) {
        EXChangePWEntity row{tableViewNameDatas[i], "", LanguageTools::getString(placeholders[i])};
        tableViewRowDatas.push_back(row);
        auto field = titledField(row.name, row.placeHolder, true);
        field->textfieldValueChangeBlock = [weak, i](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            self->tableViewRowDatas[i].info = text;
            self->refreshConfirm();
        };
        fields.push_back(field);
        addRow(field, 90);
    }
    type = EXChangeOTCPWView::factorTypes();
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto self = weak.lock()) self->clickConfimBtn();
    }, platform::UIControlEventTouchUpInside);
}

void EXChangePWV::refreshConfirm() {
    nextBtn->setEnabled(std::all_of(tableViewRowDatas.begin(), tableViewRowDatas.end(),
                                    [](const EXChangePWEntity& row) { return !row.info.empty(); }));
}

void EXChangePWV::clickConfimBtn() {
    if (auto invalid =
            invalidPasswords(tableViewRowDatas[0].info, tableViewRowDatas[1].info, tableViewRowDatas[2].info))
        return EXSecuritySupport::showFail(*invalid);
    std::weak_ptr<EXChangePWV> weak = std::static_pointer_cast<EXChangePWV>(shared_from_this());
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"), sheetRows(type));
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (self && key == "moblie") self->vm_->sendSmsCode("5");
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submit(form);
    };
    EXSecuritySupport::showSheet(sheet);
}

void EXChangePWV::submit(const std::map<std::string, std::string>& form) {
    if (auto missing = missingCode(type, form)) return EXSecuritySupport::showFail(*missing);
    const auto codes = EXChangeOTCPWView::codesOf(type, form);
    // One change at a time: the button stays off until the reply.
    if (vm_->submitting()) return;
    nextBtn->setEnabled(false);
    auto self = std::static_pointer_cast<EXChangePWV>(shared_from_this());
    vm_->changeLoginPassword(
        tableViewRowDatas[0].info, tableViewRowDatas[1].info, codes.sms, codes.google,
        [] {
            EXSecuritySupport::showSuccess("login_pwd_change_success");
            signOutLocally();
            platform::DispatchQueue::main().asyncAfter(kLoginDelay, [] {
                BusinessTools::resetToRootAfterLogout();
                BusinessTools::presentLogin("");
            });
        },
        [self] { self->nextBtn->setEnabled(true); });
}

const std::shared_ptr<EXChangePWV>& EXChangePWVC::mainView() {
    if (!mainView_) mainView_ = EXChangePWV::create();
    return mainView_;
}

void EXChangePWVC::setNavCustomV() {
    setTitle(LanguageTools::getString("safety_action_changeLoginPassword"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXChangePWVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
