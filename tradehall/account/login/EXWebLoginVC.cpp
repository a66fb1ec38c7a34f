/*
 * Confirms a login on another device after its QR code was scanned. openFromScan looks the code up
 * first and presents the screen only when that succeeds, with the address and device name already
 * filled in. The screen and its model share the qrID, which viewDidLoad uses to decide whether the
 * model it was given still fits. Confirming goes to the model, whose onFinished closes the screen
 * by the same route as the cancel button.
 */
#include "tradehall/account/login/EXWebLoginVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"

namespace Tradehall {

namespace {

void styleCaption(platform::UILabel& label, const char* key) {
    label.setText(Keelbase::localized(key));
    label.setFont(Keelbase::ThemeFont::SecondaryMedium());
    label.setTextColor(Keelbase::ThemeLabel::colorMedium());
}

// Sets the look alone; the text comes from openFromScan, which may write it before the screen's
// view has loaded.
void styleValue(platform::UILabel& label) {
    label.setFont(Keelbase::ThemeFont::SecondaryMedium());
    label.setTextColor(Keelbase::ThemeLabel::colorLite());
    label.setTextAlignment(platform::NSTextAlignment::right);
}

}  // namespace

// Construction and setup are separate steps because setUp calls shared_from_this, which works only
// once a shared_ptr owns the view. Inside the constructor it would throw.
std::shared_ptr<EXScanInfoV> EXScanInfoV::create() {
    auto view = std::make_shared<EXScanInfoV>();
    view->setUp();
    return view;
}

void EXScanInfoV::setUp() {
    layer()->setCornerRadius(4);
    setBackgroundColor(Keelbase::ThemeView::card2());
    styleCaption(*ipLabel, "login_scan_ipTitle");
    styleCaption(*deviceLabel, "login_scan_equipment");
    styleValue(*ipValueLabel);
    styleValue(*deviceValueLabel);
    auto self = shared_from_this();
    for (const auto& v : {ipLabel, ipValueLabel, deviceLabel, deviceValueLabel}) addSubview(v);
    // The two captions form an unbroken chain from top to bottom, and that chain gives the card
    // its height: with captions 20 points high it is 16 + 20 + 16 + 20 + 16 = 88. The screen sets
    // no height of its own for the card.
    constraints::makeConstraints(
        ipLabel, [&](constraints::ConstraintMaker& make) { make.left().top().equalTo(self).offset(16); });
    constraints::makeConstraints(deviceLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(16);
        make.top().equalTo(constraints::of(ipLabel).bottom()).offset(16);
        make.bottom().equalTo(self).offset(-16);
    });
    // Each value is centred on its caption and pinned to the right edge, so the values follow the
    // rows without affecting the card's height.
    for (const auto& row : {std::pair{ipValueLabel, ipLabel}, std::pair{deviceValueLabel, deviceLabel}}) {
        const auto& caption = row.second;
        constraints::makeConstraints(row.first, [&](constraints::ConstraintMaker& make) {
            make.right().equalTo(self).offset(-16);
            make.centerY().equalTo(caption);
        });
    }
}

// The login check comes first: a signed-out user sees the login screen even when the scan is
// empty. The scanned text is not passed to that login, so this call does not resume afterwards.
void EXWebLoginVC::openFromScan(const std::string& scanned, const std::shared_ptr<platform::UIViewController>& from) {
    if (!savedLoginToken()) return BusinessTools::presentLogin("");
    auto& ui = EXLoginFlowUI::shared();
    if (scanned.empty()) return ui.showFail(Keelbase::localized("scan_fail_erro"));
    std::weak_ptr<platform::UIViewController> weakFrom = from;
    auto vm = EXWebLoginVm::create(scanned);
    vm->loadingScreen = from;
    std::weak_ptr<EXWebLoginVm> weakVm = vm;
    // The lookup may answer after the user has left, so both the presenting screen and the model
    // are held weakly, and nothing is shown if either is gone.
    vm->lookUp([weakFrom, weakVm](const EXQRLoginModel& info) {
        auto presenter = weakFrom.lock();
        auto model = weakVm.lock();
        if (!presenter || !model) return;
        auto screen = EXWebLoginVC::create();
        // Set the id together with the model and before presenting; viewDidLoad compares the two
        // and would replace the looked-up model if they differed.
        screen->qrID = model->qrID;
        screen->vm = model;
        screen->infoBg->ipValueLabel->setText(info.ipAddress);
        screen->infoBg->deviceValueLabel->setText(info.equipment);
        auto container = EXPresentContainer::create(screen, true);
        // The style has to be set before the presentation starts, because it is read at that
        // point.
        container->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
        // Presents from the navigation controller when there is one, otherwise from the scanning
        // screen itself.
        auto nav = presenter->navigationController();
        (nav ? std::static_pointer_cast<platform::UIViewController>(nav) : presenter)
            ->presentViewController(container, true);
    });
}

void EXWebLoginVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    pcIcon->setImage(Keelbase::UIImageTheme::themeImageNamed("public_scancode"));
    nameLabel->setText(Keelbase::localized("login_scan_title"));
    nameLabel->setFont(Keelbase::ThemeFont::H3Medium());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setTextAlignment(platform::NSTextAlignment::center);
    descLabel->setText(Keelbase::localized("login_scan_desc"));
    descLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    descLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    descLabel->setTextAlignment(platform::NSTextAlignment::center);
    // Zero lifts the line limit, so a long translation wraps and pushes the info card down.
    descLabel->setNumberOfLines(0);
    confirmBtn->setSelectStyle(EXButtonStyles::blueColor);
    confirmBtn->setTitle(Keelbase::localized("login_scan_confirm"), platform::UIControlStateNormal);
    cancelBtn->setSelectStyle(EXButtonStyles::defultColor);
    cancelBtn->setTitle(Keelbase::localized("login_scan_cancel"), platform::UIControlStateNormal);
    const auto& host = view();
    // The vector names the base pointer type because the views have different types. They are
    // added before any constraints, which need both ends in one view hierarchy.
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{pcIcon, nameLabel, descLabel, infoBg, confirmBtn, cancelBtn})
        host->addSubview(v);
    constraints::makeConstraints(pcIcon, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(host).offset(37);
        make.centerX().equalTo(host);
        make.width().height().equalTo(100);
    });
    // Stacks a view below another with 20-point side margins. The icon ends at 37 + 100 = 137, so
    // the title starts at 137 + 12 = 149.
    const auto row = [&](const std::shared_ptr<platform::UIView>& v, const std::shared_ptr<platform::UIView>& above,
                         platform::CGFloat gap) {
        constraints::makeConstraints(v, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(above).bottom()).offset(gap);
            make.left().equalTo(host).offset(20);
            make.right().equalTo(host).offset(-20);
        });
    };
    row(nameLabel, pcIcon, 12);
    row(descLabel, nameLabel, 4);
    row(infoBg, descLabel, 24);
    // The buttons are laid out from the bottom up: cancel spans 54 to 98 points above the edge,
    // and confirm, 16 points higher, spans 114 to 158.
    constraints::makeConstraints(cancelBtn, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(host).offset(-54);
        make.left().equalTo(host).offset(20);
        make.right().equalTo(host).offset(-20);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(confirmBtn, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(constraints::of(cancelBtn).top()).offset(-16);
        make.left().equalTo(host).offset(20);
        make.right().equalTo(host).offset(-20);
        make.height().equalTo(44);
    });
    // The handlers below are kept by objects this screen owns, so a strong pointer in them would
    // form a cycle and keep the screen alive.
    std::weak_ptr<EXWebLoginVC> weak = std::static_pointer_cast<EXWebLoginVC>(shared_from_this());
    // Keeps the model from openFromScan when its id matches; a screen opened with just a qrID gets
    // a new one here.
    if (!vm || vm->qrID != qrID) vm = EXWebLoginVm::create(qrID);
    // Moves the loading indicator from the scanning screen, set during the lookup, to this one for
    // the confirmation.
    vm->loadingScreen = weak;
    vm->onFinished = [weak] {
        if (auto s = weak.lock()) s->cancelLogin();
    };
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->confirmLogin();
        },
        platform::UIControlEventTouchUpInside);
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->cancelLogin();
        },
        platform::UIControlEventTouchUpInside);
}

// Does not close the screen itself; that happens when the model calls onFinished.
void EXWebLoginVC::confirmLogin() {
    if (vm) vm->confirm();
}

// Inside the container the screen leaves with it.
void EXWebLoginVC::cancelLogin() {
    auto container = parentViewController();
    Keelbase::popBack(container ? *container : *this, true, false);
}

}  // namespace Tradehall
