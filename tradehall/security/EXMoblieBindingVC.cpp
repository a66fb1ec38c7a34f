/*
 * Takes the phone form from a country and a number to a bound or replaced phone. Next has the
 * number checked through `checkAccount`, whose callback opens the code sheet, and the sheet's form
 * goes on to `submitCodes`. The code rows, the missing-code test and the values sent all follow
 * `type`, the list of extra codes worked out in `setUp`. The country row's `info` string is shared
 * too: it picks the number's rule and supplies the country digits sent to the server. Whether the
 * phone is bound or replaced depends on the stored user's number at submission.
 */
#include "tradehall/security/EXMoblieBindingVC.hpp"

#include <algorithm>
#include <regex>

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

namespace {

bool hasFactor(const std::vector<std::string>& type, const char* factor) {
    return std::find(type.begin(), type.end(), factor) != type.end();
}

std::string regionName(const RegionEntity& region) {
    return LanguageTools::isHan() ? region.cnName : region.enName;
}

}  // namespace

std::shared_ptr<EXMoblieBindingView> EXMoblieBindingView::create() {
    auto view = std::make_shared<EXMoblieBindingView>();
    // `setUp` calls `shared_from_this`, which needs an owning `shared_ptr`, so it can't run from
    // the constructor.
    view->setUp();
    return view;
}

// The code is searched for anywhere in `info`, because a default country stores "+86" while a pick
// can store "156+86". Both ask for a 1 and ten more digits, eleven in all. An empty `info` falls
// under the general rule of 5 to 11 digits. The patterns are static, so they are compiled once
// although this runs on each edit.
bool EXMoblieBindingView::isNewPhoneValid(const std::string& info, const std::string& text) {
    static const std::regex china("^1[0-9]{10}$");
    static const std::regex other("^[0-9]{5,11}$");
    return std::regex_match(text, info.find("+86") != std::string::npos ? china : other);
}

std::string EXMoblieBindingView::countryDigits(const std::string& info) {
    const auto plus = info.find('+');
    if (plus == std::string::npos) return "86";
    const auto next = info.find('+', plus + 1);
    // The text ends before a second "+" if there is one. "156+86" has its "+" at 3 and no other,
    // giving "86"; "+1+2" has them at 0 and 2, so the length is 2 - 0 - 1 = 1, giving "1".
    return info.substr(plus + 1, next == std::string::npos ? std::string::npos : next - plus - 1);
}

std::vector<std::string> EXMoblieBindingView::factorTypes() {
    auto user = UserInfoEntity::sharedInstance();
    std::vector<std::string> type;
    if (!user->mobileNumber.empty()) type.push_back("2");
    // Any status other than "0", an empty one included, counts as needing the code. A user with a
    // bound number and status "1" gets {"2", "1"}.
    if (user->googleStatus != "0") type.push_back("1");
    return type;
}

// The keys "oldphone", "newphone" and "googleCode" come back in the sheet's form and button
// callbacks, so they must match those in `missingCode`, `sendPhoneCode` and `submitCodes`. The new
// number's row is there whatever `type` holds.
std::vector<EXInputSheetModelPtr> EXMoblieBindingView::sheetRows(const std::vector<std::string>& type,
                                                                 const std::string& phone) {
    auto user = UserInfoEntity::sharedInstance();
    std::vector<EXInputSheetModelPtr> rows;
    if (hasFactor(type, "2"))
        rows.push_back(EXSecuritySupport::codeRow(EXSecuritySupport::masked(user->mobileNumber), "oldphone",
                                                  "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms));
    rows.push_back(EXSecuritySupport::codeRow(EXSecuritySupport::masked(phone), "newphone",
                                              "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms));
    if (hasFactor(type, "1"))
        rows.push_back(EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                                  "common_tip_googleAuth", SheetFieldItemlStyle::paste));
    return rows;
}

// Returns a language key for `showFail`, not a finished text. The authenticator is tested first
// although its row comes last, so with all codes empty its message is the one shown. Codes that
// `type` doesn't ask for are not tested, since they have no row to fill.
std::optional<std::string> EXMoblieBindingView::missingCode(const std::vector<std::string>& type,
                                                            const std::map<std::string, std::string>& form) {
    using EXSecuritySupport::value;
    if (hasFactor(type, "1") && value(form, "googleCode").empty()) return "common_tip_googleAuth";
    if (hasFactor(type, "2") && value(form, "oldphone").empty()) return "personal_tip_inputPhoneCode";
    if (value(form, "newphone").empty()) return "personal_tip_inputPhoneCode";
    return std::nullopt;
}

void EXMoblieBindingView::setUp() {
    // The blocks below are kept by controls this view owns; a strong pointer in them would form a
    // cycle and keep the view alive.
    std::weak_ptr<EXMoblieBindingView> weak = std::static_pointer_cast<EXMoblieBindingView>(shared_from_this());
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickNextBtn();
        },
        platform::UIControlEventTouchUpInside);
    selectionText = EXSelectionField::create({0, 0, 345, 35});
    selectionText->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->chooseRegion();
    };
    textField = titledField(LanguageTools::getString("personal_text_phoneNumber"), "", false,
                            platform::UIKeyboardType::numberPad);
    textField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        // The number is copied here on each edit, and the later steps read `phone` rather than the
        // field.
        self->phone = text;
        self->refreshNext();
    };
    addRow(selectionText, 50);
    addRow(textField, 77);
    // Writes into both fields, so it has to follow their creation.
    fillRows();
    // Worked out once, so the sheet, the missing-code test and the submission agree on which codes
    // were asked for.
    type = factorTypes();
}

void EXMoblieBindingView::fillRows() {
    // Both rows start again from their defaults, so nothing of an earlier fill or pick stays in
    // them.
    tableViewRowDatas.assign(2, {});
    auto& country = tableViewRowDatas[0];
    country.type = "0";
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    // The number code is tried first and the dialling code is the fallback. If neither finds a
    // region, `info` stays empty and `clickNextBtn` asks for a country.
    auto region = CountryList::regionForNumberCode(config.default_country_code_real);
    if (!region) region = CountryList::regionWithDialingCode(config.default_country_code);
    if (region) {
        country.text = regionName(*region) + " " + region->dialingCode;
        country.info = region->dialingCode;
    }
    auto& number = tableViewRowDatas[1];
    number.type = "1";
    number.placeHolder = LanguageTools::getString("userinfo_tip_inputPhone");
    selectionText->input()->setText(country.text);
    // Without a default country the row asks for one rather than stand blank.
    selectionText->setPlaceholderText(LanguageTools::getString("filter_fold_country"), 14);
    textField->setPlaceholderText(number.placeHolder, 14);
}

void EXMoblieBindingView::refreshNext() {
    nextBtn->setEnabled(isNewPhoneValid(tableViewRowDatas[0].info, phone));
}

void EXMoblieBindingView::chooseRegion() {
    auto list = RegionVC::create();
    std::weak_ptr<EXMoblieBindingView> weak = std::static_pointer_cast<EXMoblieBindingView>(shared_from_this());
    // The pick comes back later through `choose`; if the form has gone by then, nothing happens.
    list->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto self = weak.lock()) self->choose(region);
    };
    selectionText->baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    selectionText->triangle->setChecked(false);
    Keelbase::KeelbaseAlert::showVc(list, true, 0.9);
}

void EXMoblieBindingView::choose(const RegionEntity& region) {
    // The name and its dialling code apart, as the default country shows them.
    selectionText->input()->setText(regionName(region) + " " + region.dialingCode);
    // The number code goes first, so "156" and "+86" make "156+86". `countryDigits` reads from the
    // first "+", which here opens the dialling code.
    tableViewRowDatas[0].info = region.numberCode + region.dialingCode;
    // The number's rule follows the country: a pick decides Next again.
    refreshNext();
}

void EXMoblieBindingView::clickNextBtn() {
    if (phone.empty()) return EXSecuritySupport::showFail("userinfo_tip_inputPhone");
    // This test is needed besides the button's state: with an empty `info`, a number of 5 to 11
    // digits passes the general rule and enables Next.
    if (tableViewRowDatas[0].info.empty()) return EXSecuritySupport::showFail("filter_fold_country");
    std::weak_ptr<EXMoblieBindingView> weak = std::static_pointer_cast<EXMoblieBindingView>(shared_from_this());
    vm_->checkAccount(phone, true, [weak] {
        if (auto self = weak.lock()) self->showCodeSheet();
    });
}

void EXMoblieBindingView::showCodeSheet() {
    std::weak_ptr<EXMoblieBindingView> weak = std::static_pointer_cast<EXMoblieBindingView>(shared_from_this());
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(LanguageTools::getString("common_text_safetyAuth"), sheetRows(type, phone));
    // `key` is the key given to the row in `sheetRows`, which tells the two SMS rows apart.
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (auto self = weak.lock()) self->sendPhoneCode(key);
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->submitCodes(form);
    };
    EXSecuritySupport::showSheet(sheet);
}

// The new number is not on the account yet, so its request carries the country digits and the
// number; the old number's passes neither. Any other key sends nothing.
void EXMoblieBindingView::sendPhoneCode(const std::string& key) {
    if (key == "newphone")
        vm_->sendSmsCode("3", countryDigits(tableViewRowDatas[0].info), phone);
    else if (key == "oldphone")
        vm_->sendSmsCode("3");
}

void EXMoblieBindingView::submitCodes(const std::map<std::string, std::string>& form) {
    if (auto missing = missingCode(type, form)) return EXSecuritySupport::showFail(*missing);
    using EXSecuritySupport::value;
    // A code that was not asked for goes out as an empty string.
    const std::string google = hasFactor(type, "1") ? value(form, "googleCode") : "";
    const std::string oldCode = hasFactor(type, "2") ? value(form, "oldphone") : "";
    const std::string country = countryDigits(tableViewRowDatas[0].info);
    // Decided before the request goes out and passed on by value, so the success text matches the
    // request that was sent.
    const bool binding = UserInfoEntity::sharedInstance()->mobileNumber.empty();
    auto self = std::static_pointer_cast<EXMoblieBindingView>(shared_from_this());
    // Unlike the sheet's callbacks, this one holds the view, so `succeeded` still has `phone` to
    // pass on when the answer comes.
    auto done = [self, binding] { self->succeeded(binding); };
    if (binding)
        vm_->bindPhone(google, country, phone, value(form, "newphone"), done);
    else
        vm_->updatePhone(oldCode, google, country, phone, value(form, "newphone"), done);
}

void EXMoblieBindingView::succeeded(bool binding) {
    EXSecuritySupport::showSuccess(binding ? "common_tip_bindSuccess" : "common_tip_editSuccess");
    EXSecurityFormVm::phoneBound(phone);
    // The toast and `phoneBound` come first, so they take effect even when no navigation
    // controller is found and the pop is skipped.
    if (auto nav = EXSecuritySupport::navigationOf(*this)) nav->popViewControllerAnimated(true);
}

const std::shared_ptr<EXMoblieBindingView>& EXMoblieBindingVC::mainView() {
    // Created on first use. `setNavCustomV` and `viewDidLoad` both come through here, so they get
    // the same form whichever runs first.
    if (!mainView_) mainView_ = EXMoblieBindingView::create();
    return mainView_;
}

void EXMoblieBindingVC::setNavCustomV() {
    auto user = UserInfoEntity::sharedInstance();
    if (user->mobileNumber.empty()) {
        const auto& types = EXAppConfigManager::shared()->cfgModel().registTypes;
        // The list must be exactly {"2"}: a configuration of {"1", "2"} brings no prompt, and
        // neither does a user whose authenticator status is "1".
        if (types == std::vector<std::string>{"2"} && user->googleStatus != "1") bindGoogleOrMobliePrompt();
        setTitle(LanguageTools::getString("otcSafeAlert_action_bindphone"), nullptr, nullptr);
    } else {
        setTitle(LanguageTools::getString("safety_action_editPhone"), nullptr, nullptr);
    }
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXMoblieBindingVC::bindGoogleOrMobliePrompt() {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons("", LanguageTools::getString("common_text_bindPhonePrompt"),
                            LanguageTools::getString("common_text_stillBindPhone"),
                            LanguageTools::getString("otcSafeAlert_action_bindGoogle"));
    std::weak_ptr<EXMoblieBindingVC> weak = std::static_pointer_cast<EXMoblieBindingVC>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        // Locking keeps the controller alive through `popBack`, so `clickBlock` can still be read
        // afterwards. Any index but 0 leaves the form where it is.
        auto self = weak.lock();
        if (!self || index != 0) return;
        popBack(*self, false);
        if (self->clickBlock) self->clickBlock();
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 0, false);
}

void EXMoblieBindingVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // The form joins the content view before it is constrained, because edge constraints need both
    // views in one hierarchy.
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
