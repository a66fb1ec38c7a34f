#include "tradehall/security/EXChangeOTCPWVC.hpp"

#include <algorithm>

#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

namespace {

bool fundHasFactor(const std::vector<std::string>& type, const char* factor) {
    return std::find(type.begin(), type.end(), factor) != type.end();
}

}  // namespace

std::shared_ptr<EXChangeOTCPWView> EXChangeOTCPWView::create() {
    auto view = std::make_shared<EXChangeOTCPWView>();
    view->setUp();
    return view;
}

std::vector<std::string> EXChangeOTCPWView::factorTypes() {
    auto user = UserInfoEntity::sharedInstance();
    std::vector<std::string> type;
    if (user->isOpenMobileCheck == "1") type.push_back("2");
    if (user->googleStatus == "1") type.push_back("1");
    return type;
}

std::optional<std::string> EXChangeOTCPWView::invalidPassword(const std::string& password,
                                                              const std::string& confirmation) {
    if (!BusinessTools::checkPasswordRule(password)) return "common_tip_pwdNotice";
    if (confirmation != password) return "common_tip_inputsNotMatch";
    return std::nullopt;
}

std::vector<EXInputSheetModelPtr> EXChangeOTCPWView::sheetRows(const std::vector<std::string>& type) {
    std::vector<EXInputSheetModelPtr> rows;
    if (fundHasFactor(type, "2"))
        rows.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_phoneCode"), "moblie",
                                                  "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms));
    if (fundHasFactor(type, "1"))
        rows.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                                  "common_tip_googleAuth", SheetFieldItemlStyle::paste));
    return rows;
}

EXSecurityCodes EXChangeOTCPWView::codesOf(const std::vector<std::string>& type,
                                           const std::map<std::string, std::string>& form) {
    using EXSecuritySupport::value;
    return {fundHasFactor(type, "2") ? value(form, "moblie") : "",
            fundHasFactor(type, "1") ? value(form, "googleCode") : ""};
}

void EXChangeOTCPWView::setUp() {
    tableViewNameDatas = {LanguageTools::getString("otcSafeAlert_text_otcPwd"),
                          LanguageTools::getString("safety_text_confrimPasswod")};
    std::weak_ptr<EXChangeOTCPWView> weak = std::static_pointer_cast<EXChangeOTCPWView>(shared_from_this());
    for (std::size_t i = 0; i < tableViewNameDatas.size(); ++i) {
        EXChangeOTCEntity row{tableViewNameDatas[i],
                              LanguageTools::getString(i == 0 ? "personal_Center_text21" : "safety_text_confrimPasswod"),
                              ""};
        tableViewRowDatas.push_back(row);
        auto field = titledField(row.name, row.placeHolder, true);
        field->textfieldValueChangeBlock = [weak, i](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            self->tableViewRowDatas[i].info = text;
            self->refreshConfirm();
        };
        fields.push_back(field);
        addRow(field, 73);
    }
    type = factorTypes();
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->addTarget([weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto self = weak.lock()) self->clickConfimBtn();
    }, platform::UIControlEventTouchUpInside);
}

void EXChangeOTCPWView::refreshConfirm() {
    nextBtn->setEnabled(std::all_of(tableViewRowDatas.begin(), tableViewRowDatas.end(),
                                    [](const EXChangeOTCEntity& row) { return !row.info.empty(); }));
}

void EXChangeOTCPWView::clickConfimBtn() {
    if (auto invalid = invalidPassword(tableViewRowDatas[0].info, tableViewRowDatas[1].info))
        return EXSecuritySupport::showFail(*invalid);
    std::weak_ptr<EXChangeOTCPWView> weak = std::static_pointer_cast<EXChangeOTCPWView>(shared_from_this());
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"), sheetRows(type));
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        if (self && key == "moblie") self->vm_->sendSmsCode("6");
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submit(form);
    };
    EXSecuritySupport::showSheet(sheet);
}

void EXChangeOTCPWView::submit(const std::map<std::string, std::string>& form) {
    const auto codes = codesOf(type, form);
    if (codes.sms.empty() && codes.google.empty()) return EXSecuritySupport::showFail("login_tip_inputCode");
    auto self = std::static_pointer_cast<EXChangeOTCPWView>(shared_from_this());
    vm_->changeFundPassword(tableViewRowDatas[0].info, codes.sms, codes.google, [self] {
        UserInfoEntity::sharedInstance()->isCapitalPwordSet = "1";
        UserInfoEntity::setTmpDict();
        EXSecuritySupport::showSuccess("otc_tip_changePwdSuccess");
        if (auto nav = EXSecuritySupport::navigationOf(*self)) nav->popViewControllerAnimated(true);
    });
}

const std::shared_ptr<EXChangeOTCPWView>& EXChangeOTCPWVC::mainView() {
    if (!mainView_) mainView_ = EXChangeOTCPWView::create();
    return mainView_;
}

void EXChangeOTCPWVC::setNavCustomV() {
    const bool set = UserInfoEntity::sharedInstance()->isCapitalPwordSet == "1";
    setTitle(LanguageTools::getString(set ? "safety_text_editOtcPassword" : "safety_action_otcPassword"), nullptr,
             nullptr);
    setXscrollView(mainView()->tableView);
}

void EXChangeOTCPWVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
