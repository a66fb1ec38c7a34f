/*
 * Shows the bound number and the phone check's switch, and carries out what each row starts. The
 * rows are built from the stored user and copied into the cells by index, so a change shows once
 * the user is updated and `refreshRows` runs. A tap on the number leads through a warning to the
 * phone form. Turning the check on goes straight to the server, while turning it off first needs
 * an authenticator and a sheet of codes. The stored flag changes after the server has agreed, and
 * until then the switch is held at its earlier position.
 */
#include "tradehall/security/EXMoblieOneVC.hpp"

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"

namespace Tradehall {

std::shared_ptr<EXBindingBaseTC> EXBindingBaseTC::create() {
    auto cell = std::make_shared<EXBindingBaseTC>();
    // Parts join once the cell is owned: a view under construction is nobody's superview.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{cell->infoLabel, cell->switchV,
                                                                         cell->rightLabel, cell->rightImgV, cell->lineV})
        cell->addSubview(v);
    // The cell owns the switch and the switch owns this callback, so a strong pointer would be a
    // cycle. `tag` and `valueChangeCallback` are read when the switch moves, which lets `setUp`
    // assign them after creation.
    std::weak_ptr<EXBindingBaseTC> weak = cell;
    cell->switchV->onValueChangeCallback = [weak](bool isOn) {
        auto self = weak.lock();
        if (self && self->valueChangeCallback) self->valueChangeCallback(self->tag, isOn);
    };
    return cell;
}

void EXBindingBaseTC::onRowTap(std::function<void()> block) {
    // A further call replaces the block but adds another recognizer, so this is called once per
    // cell.
    rowTapBlock = std::move(block);
    // Only value rows take taps of their own: on a switch row the switch takes them.
    std::weak_ptr<EXBindingBaseTC> weak = std::static_pointer_cast<EXBindingBaseTC>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        auto self = weak.lock();
        if (self && self->rowTapBlock) self->rowTapBlock();
    }));
}

EXBindingBaseTC::EXBindingBaseTC()
    : platform::UIView(platform::CGRect{0, 0, 375, 50}),
      infoLabel(platform::UILabel::create()),
      switchV(EXSwitch::create({0, 0, 40, 24})),
      rightLabel(platform::UILabel::create()),
      rightImgV(platform::UIImageView::create()),
      lineV(platform::UIView::create()) {
    infoLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    infoLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Zero lifts the line limit, so a long title wraps instead of being cut at one line.
    infoLabel->setNumberOfLines(0);
    rightLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    rightLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    rightImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
}

// Each visibility follows from the one before, so the order matters. Type "1" hides the switch,
// which shows the value and then its arrow; type "0" shows the switch and hides both.
void EXBindingBaseTC::configure(const EXBindingBaseEntity& row) {
    switchV->setHidden(row.type == "1");
    rightLabel->setHidden(!switchV->isHidden());
    rightImgV->setHidden(rightLabel->isHidden());
    infoLabel->setText(row.name);
    if (row.type == "0") {
        switchV->isOn = row.switchType == "1";
        // Set together with `isOn`, so the control's selected state and its value agree.
        switchV->setSelected(switchV->isOn);
    } else {
        rightLabel->setText(row.rightName);
    }
    // The value's frame starts where the title ends, so new text needs a new layout.
    setNeedsLayout();
}

void EXBindingBaseTC::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const platform::CGFloat mid = size.height / 2;
    // The title gets 70 percent of the width, 262.5 of 375. The second limit, which leaves 15 on
    // each side, takes over below a width of 100.
    const platform::CGFloat labelWidth = std::min<platform::CGFloat>(size.width * 0.7, size.width - 30);
    const auto fitted = infoLabel->sizeThatFits({labelWidth, 1e6}).width;
    // The title is as wide as its text needs, up to the limit. Its height leaves 14 above and
    // below, 22 in a row of 50, and is kept from going negative in a very low row.
    infoLabel->setFrame({15, 14, std::min(labelWidth, fitted), std::max<platform::CGFloat>(0, size.height - 28)});
    switchV->setFrame({size.width - 15 - 40, mid - 12, 40, 24});
    rightImgV->setFrame({size.width - 15 - 7, mid - 5, 7, 10});
    const platform::CGFloat valueLeft = 15 + std::min(labelWidth, fitted) + 10;
    // With a width of 375 and a title 100 wide, the value starts at 15 + 100 + 10 = 125 and is 375
    // - 22 - 5 - 125 = 223 wide. It ends at 348, 5 short of the arrow at 353. The lower bound of
    // zero covers a row too narrow for both.
    rightLabel->setFrame({valueLeft, mid - 8.5, std::max<platform::CGFloat>(0, size.width - 22 - 5 - valueLeft), 17});
    lineV->setFrame({15, size.height - 0.5, size.width - 15, 0.5});
}

std::shared_ptr<EXMoblieOneView> EXMoblieOneView::create() {
    auto view = std::make_shared<EXMoblieOneView>();
    view->setUp();
    return view;
}

void EXMoblieOneView::setUp() {
    // The rows act by themselves here, so the form's shared Next button has nothing to do.
    nextBtn->setHidden(true);
    std::weak_ptr<EXMoblieOneView> weak = std::static_pointer_cast<EXMoblieOneView>(shared_from_this());
    for (int i = 0; i < 2; ++i) {
        // The index ties a cell to its row: 0 is the number and 1 the switch, in the order
        // `rowsOfUser` returns them.
        auto cell = EXBindingBaseTC::create();
        cell->tag = i;
        cells.push_back(cell);
        addRow(cell, 50, 0);
    }
    cells[0]->onRowTap([weak] {
        if (auto self = weak.lock()) self->confirmPhoneChange();
    });
    cells[1]->valueChangeCallback = [weak](int, bool isOn) {
        auto self = weak.lock();
        if (!self) return;
        self->switchPhoneCheck(isOn);
        // Until the server answers, the switch shows what it showed.
        self->cells[1]->switchV->isOn = !isOn;
        // A move to on arrives as true and is put back to false here. `refreshRows` moves the
        // switch once the stored flag has changed, so a refused request or an abandoned sheet
        // leaves it as it was.
        self->cells[1]->switchV->setSelected(!isOn);
    };
    refreshRows();
}

std::vector<EXBindingBaseEntity> EXMoblieOneView::rowsOfUser() {
    auto user = UserInfoEntity::sharedInstance();
    // The number row has an empty switch value and the check row an empty right text, as
    // `configure` reads just the one that belongs to the row's type.
    EXBindingBaseEntity number{LanguageTools::getString("personal_Center_text12"), "",
                               EXSecuritySupport::masked(user->mobileNumber), "1"};
    EXBindingBaseEntity check{LanguageTools::getString("safety_action_activePhone"), user->isOpenMobileCheck, "", "0"};
    return {number, check};
}

// A form lacking either key, such as an empty one, is ignored without a message, while two present
// but empty codes bring the toast. The key test must come first: `at` throws on a missing key, and
// `closePhoneCheck` relies on both being there once this returns `send`.
EXMoblieOneView::CloseStep EXMoblieOneView::closeStep(const std::map<std::string, std::string>& form) {
    if (form.empty() || !form.count("googleCode") || !form.count("smsAuthCode")) return CloseStep::ignore;
    if (form.at("googleCode").empty() && form.at("smsAuthCode").empty()) return CloseStep::askForCode;
    return CloseStep::send;
}

void EXMoblieOneView::refreshRows() {
    tableViewRowDatas = rowsOfUser();
    // Rows are read by the cell's index without a bounds check, so `rowsOfUser` must return at
    // least as many rows as there are cells.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->configure(tableViewRowDatas[i]);
}

void EXMoblieOneView::switchPhoneCheck(bool isOn) {
    std::weak_ptr<EXMoblieOneView> weak = std::static_pointer_cast<EXMoblieOneView>(shared_from_this());
    if (isOn) {
        vm_->openPhoneCheck([weak] {
            auto self = weak.lock();
            if (!self) return;
            UserInfoEntity::sharedInstance()->isOpenMobileCheck = "1";
            UserInfoEntity::setTmpDict();
            self->refreshRows();
        });
        return;
    }
    // Turning the check off asks for an authenticator code, which a user with status "0" can't
    // give, so the sheet is not opened.
    if (UserInfoEntity::sharedInstance()->googleStatus == "0") {
        EXSecuritySupport::showFail("personal_tip_pleaseOpenGoogleFirst");
        refreshRows();
        return;
    }
    showPhoneCheckOffSheet();
}

void EXMoblieOneView::showPhoneCheckOffSheet() {
    auto sheet = EXActionSheetView::create();
    // The sheet stays open after a submission, so empty codes can still be filled in;
    // `closePhoneCheck` dismisses it once the server agrees.
    sheet->autoDismiss = false;
    sheet->showInputFields(
        LanguageTools::getString("common_text_safetyAuth"),
        {EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_phoneCode"), "smsAuthCode",
                                    "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms,
                                    platform::UIKeyboardType::defaultType),
         EXSecuritySupport::codeRow(LanguageTools::getString("personal_text_googleCode"), "googleCode",
                                    "common_tip_googleAuth", SheetFieldItemlStyle::paste)});
    std::weak_ptr<EXMoblieOneView> weak = std::static_pointer_cast<EXMoblieOneView>(shared_from_this());
    // The sheet keeps the callback that captures this pointer, so a strong one would keep the
    // sheet alive.
    std::weak_ptr<EXActionSheetView> weakSheet = sheet;
    sheet->itemBtnCallback = [weak](const std::string& key) {
        auto self = weak.lock();
        // The keys are those given to the rows above; the authenticator row has no code to send.
        if (self && key == "smsAuthCode") self->vm_->sendSmsCode("27");
    };
    sheet->actionFormCallback = [weak, weakSheet](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->closePhoneCheck(form, weakSheet);
    };
    EXSecuritySupport::showSheet(sheet);
}

void EXMoblieOneView::closePhoneCheck(const std::map<std::string, std::string>& form,
                                      const std::weak_ptr<EXActionSheetView>&) {
    switch (closeStep(form)) {
        case CloseStep::ignore:
            return;
        case CloseStep::askForCode:
            return EXSecuritySupport::showFail("login_tip_inputCode");
        case CloseStep::send:
            break;
    }
    std::weak_ptr<EXMoblieOneView> weak = std::static_pointer_cast<EXMoblieOneView>(shared_from_this());
    vm_->closePhoneCheck(form.at("smsAuthCode"), form.at("googleCode"), [weak] {
        EXSecuritySupport::showSuccess("common_text_phoneAuthOff");
        // The flag is stored before `refreshRows`, which reads it back for the switch. Storing it
        // and dismissing the sheet don't depend on the view, so they happen even if it has gone.
        UserInfoEntity::sharedInstance()->isOpenMobileCheck = "0";
        UserInfoEntity::setTmpDict();
        if (auto self = weak.lock()) self->refreshRows();
        Keelbase::KeelbaseAlert::dismiss();
    });
}

void EXMoblieOneView::confirmPhoneChange() {
    // The phone form's view is built on first use, so a user who cancels here has caused just the
    // controller to be made.
    showSecurityChangeWarning(*this, EXMoblieBindingVC::create());
}

void showSecurityChangeWarning(const platform::UIView& from, std::shared_ptr<platform::UIViewController> screen) {
    auto alert = Keelbase::EXCommonAlert::create();
    const std::string hours = EXAppConfigManager::shared()->safeWithdrawHours();
    // Looked up now but held weakly, so the alert doesn't keep the navigation controller alive. If
    // there is none, or it has gone when the button is pressed, nothing is pushed.
    auto nav = std::weak_ptr<platform::UINavigationController>(EXSecuritySupport::navigationOf(from));
    alert->configAlert(nullptr,
                       Keelbase::formatWithArguments(LanguageTools::getString("login_tip_safeSettingChange"), {hours}),
                       std::nullopt, std::nullopt, LanguageTools::getString("common_text_btnCancel"),
                       LanguageTools::getString("personal_Center_text32"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, [nav, screen](Keelbase::BottomBtnType button) {
                           if (button != Keelbase::BottomBtnType::sure) return;
                           if (auto held = nav.lock()) held->pushViewController(screen, true);
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

const std::shared_ptr<EXMoblieOneView>& EXMoblieOneVC::mainView() {
    // Both overrides below come through here, so the title bar's scroll view and the content
    // belong to the same view.
    if (!mainView_) mainView_ = EXMoblieOneView::create();
    return mainView_;
}

void EXMoblieOneVC::setNavCustomV() {
    setTitle(LanguageTools::getString("title_change_phone"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
}

void EXMoblieOneVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Added before it is constrained, since the edges refer to `contentView` as its superview.
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

}  // namespace Tradehall
