/*
 * Lets the user pick the document's country, then routes to the token page, an outside page named
 * by the configuration, or the classic form's first step. The view keeps the chosen region and a
 * country row, and Next is enabled only while the rows are complete and no routing runs. A tap on
 * Next sets routing_, which stays set through the token and configuration requests until a
 * destination is settled. The screen hosts the view and ends the flow when the step-two
 * notification arrives.
 */
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/account/identity/EXRealNameFlow.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/region/RegionManager.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

using EXRealNameRules::asksKycToken;
using EXRealNameRules::defaultRegion;
using EXRealNameRules::opensTokenPage;
using EXRealNameRules::pageWithCountry;
using EXRealNameRules::regionName;
using EXRealNameRules::rowsComplete;
using EXRealNameRules::verificationPage;

// setUp calls shared_from_this, which needs an owning shared_ptr, so it runs after make_shared
// rather than in a constructor.
std::shared_ptr<EXRealNameCertificationChooseView> EXRealNameCertificationChooseView::create() {
    auto view = std::make_shared<EXRealNameCertificationChooseView>();
    view->setUp();
    return view;
}

void EXRealNameCertificationChooseView::setUp() {
    // The view owns the button, so a strong capture in the button's handler would form a cycle and
    // keep the view alive.
    std::weak_ptr<EXRealNameCertificationChooseView> weak =
        std::static_pointer_cast<EXRealNameCertificationChooseView>(shared_from_this());
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickNextBtn();
        },
        platform::UIControlEventTouchUpInside);
    tableViewNameDatas = {LanguageTools::getString("kyc_text_country")};
    setupRows();
}

// Rebuilds the rows from tableViewNameDatas, which must be filled first. The country row starts
// from the default region; when none is found its info stays empty, so rowsComplete fails and Next
// is disabled until a country is chosen.
void EXRealNameCertificationChooseView::setupRows() {
    tableViewRowDatas.clear();
    for (const auto& title : tableViewNameDatas) {
        EXRealNameEntity row;
        row.title = title;
        if (title == LanguageTools::getString("kyc_text_country")) {
            row.placeholder = LanguageTools::getString("common_action_select");
            row.type = "1";
            if (auto region = defaultRegion(UserInfoEntity::sharedInstance()->countryCode,
                                            EXAppConfigManager::shared()->cfgModel())) {
                regionEntity = *region;
                row.text = regionName(*region);
                row.info = region->dialingCode;
                row.numberCode = region->numberCode;
            }
        }
        tableViewRowDatas.push_back(std::move(row));
    }
    reloadRows(tableViewRowDatas);
    updateNextButton();
}

// Copies regionEntity into the first row, which has to be the country row. Before setupRows has
// built a row there is nothing to refresh.
void EXRealNameCertificationChooseView::refreshCountryRow() {
    if (tableViewRowDatas.empty()) return;
    auto& row = tableViewRowDatas.front();
    row.text = regionName(regionEntity);
    row.info = regionEntity.dialingCode;
    row.numberCode = regionEntity.numberCode;
    reloadRows(tableViewRowDatas);
}

// Nothing watches routing_ or the rows, so this must be called again after either of them changes.
void EXRealNameCertificationChooseView::updateNextButton() {
    nextBtn->setEnabled(!routing_ && rowsComplete(tableViewRowDatas));
}

void EXRealNameCertificationChooseView::rowTapped(std::size_t index, EXSelectionField& field) {
    // The title decides, not the index alone, so a row added for another purpose would not open
    // the country picker.
    if (index >= tableViewRowDatas.size() ||
        tableViewRowDatas[index].title != LanguageTools::getString("kyc_text_country"))
        return;
    auto list = RegionVC::create();
    std::weak_ptr<EXRealNameCertificationChooseView> weak =
        std::static_pointer_cast<EXRealNameCertificationChooseView>(shared_from_this());
    list->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto self = weak.lock()) self->choose(region);
    };
    field.baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    field.triangle->setChecked(false);
    Keelbase::KeelbaseAlert::showVc(list, true, 0.9);
}

void EXRealNameCertificationChooseView::choose(const RegionEntity& region) {
    // The region is stored first because the row's text, dialing code and number code are all read
    // from it.
    regionEntity = region;
    refreshCountryRow();
    updateNextButton();
}

void EXRealNameCertificationChooseView::clickNextBtn() {
    // One routing at a time: a second tap while it runs would open the next step twice.
    if (routing_) return;
    // Every way out of the routing has to clear this flag again, or Next stays disabled.
    routing_ = true;
    updateNextButton();
    showLoadingHud(shared_from_this());
    // With the switch at "1" and "+86" chosen, the token is requested first; with "1" and "+65"
    // the routing starts at once.
    if (asksKycToken(EXAppConfigManager::shared()->cfgModel().interfaceSwitch, regionEntity.dialingCode)) {
        requestKycToken();
    } else {
        routeVerification();
    }
}

void EXRealNameCertificationChooseView::requestKycToken() {
    std::weak_ptr<EXRealNameCertificationChooseView> weak =
        std::static_pointer_cast<EXRealNameCertificationChooseView>(shared_from_this());
    // The callback carries no result: routing goes on even when no token came, and
    // routeVerification judges by what the shared model then holds.
    vm_->requestKycToken([weak] {
        if (auto self = weak.lock()) self->routeVerification();
    });
}

// Sends nothing unless the configuration's interfaceSwitch is "1", the same switch that allows the
// token request.
void EXRealNameCertificationChooseView::requestUploadCopywriting() {
    if (EXAppConfigManager::shared()->cfgModel().interfaceSwitch != "1") return;
    vm_->requestUploadCopywriting();
}

// Takes the token page when the shared model allows it, and otherwise asks for the configuration.
// The loading hud goes away here on both paths, while routing_ stays set during the configuration
// request, so a second tap on Next still does nothing.
void EXRealNameCertificationChooseView::routeVerification() {
    hideLoadingHud(shared_from_this());
    // The current dialing code is tested again, so a token kept from an earlier "+86" attempt
    // cannot route a different country.
    if (opensTokenPage(EXRealNameModelManager::shared().model, regionEntity.dialingCode)) {
        // Cleared before openPage, which recomputes the Next button from this flag.
        routing_ = false;
        return openPage(EXRealNameModelManager::shared().model.toKenUrl);
    }
    std::weak_ptr<EXRealNameCertificationChooseView> weak =
        std::static_pointer_cast<EXRealNameCertificationChooseView>(shared_from_this());
    // A failed configuration request does not stop the user: it leads to the classic form.
    vm_->requestKycConfig(
        [weak](const EXKYCConfigModel& config) {
            if (auto self = weak.lock()) self->openVerificationPage(config);
        },
        [weak] {
            if (auto self = weak.lock()) self->pushStepOne();
        });
}

void EXRealNameCertificationChooseView::openVerificationPage(const EXKYCConfigModel& config) {
    routing_ = false;
    updateNextButton();
    const auto page = verificationPage(config);
    // No usable page in the configuration means the classic form, the same end as a failed
    // request.
    if (!page) return pushStepOne();
    // The region is shared only when an outside page is taken; step one gets it handed over
    // directly.
    RegionManager::shared().regionEntity = regionEntity;
    openPage(pageWithCountry(*page, regionEntity));
}

void EXRealNameCertificationChooseView::openPage(const std::string& address) {
    updateNextButton();
    // The navigation is found through the responder chain, so it is looked up while this view is
    // still on its screen. The pop is not animated, and the page is then presented from the
    // window's root because this screen may have left the stack.
    if (auto navigation = EXRealNameFlow::navigationOf(*this)) navigation->popViewControllerAnimated(false);
    auto window = platform::UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    auto web = WebVC::create();
    web->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    web->loadUrl(address, {});
    root->presentViewController(web, true);
}

// Frees the form before looking for the navigation, so Next works again even when the view is on
// no navigation stack and nothing can be pushed.
void EXRealNameCertificationChooseView::pushStepOne() {
    routing_ = false;
    updateNextButton();
    auto navigation = EXRealNameFlow::navigationOf(*this);
    if (!navigation) return;
    auto stepOne = EXRealNameOneVC::create();
    // The region goes in before setupRows and the push, so step one starts with the country chosen
    // here.
    stepOne->mainView()->regionEntity = regionEntity;
    stepOne->mainView()->setupRows();
    navigation->pushViewController(stepOne, true);
}

const std::shared_ptr<EXRealNameCertificationChooseView>& EXRealNameCertificationChooseVC::mainView() {
    // Created on first use, so setNavCustomV and viewDidLoad share one view whichever of them runs
    // first.
    if (!mainView_) mainView_ = EXRealNameCertificationChooseView::create();
    return mainView_;
}

void EXRealNameCertificationChooseVC::setNavCustomV() {
    setTitle(LanguageTools::getString("otcSafeAlert_action_identify"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXRealNameCertificationChooseVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    auto self = std::static_pointer_cast<EXRealNameCertificationChooseVC>(shared_from_this());
    // The handler captures nothing and gets the screen as an argument, so it adds no strong
    // reference of its own.
    platform::NotificationCenter::defaultCenter().addObserver<EXRealNameCertificationChooseVC>(
        self, AppNotification::realNameTwo,
        [](EXRealNameCertificationChooseVC& vc, const platform::Notification&) { vc.realNameTwoNotification(); });
}

void EXRealNameCertificationChooseVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Asked on each appearance, so coming back from a later step requests the texts again.
    mainView()->requestUploadCopywriting();
}

void EXRealNameCertificationChooseVC::realNameTwoNotification() {
    auto self = std::static_pointer_cast<EXRealNameCertificationChooseVC>(shared_from_this());
    // closeFlow acts only if this screen is the first of the flow on its stack.
    EXRealNameFlow::closeFlow(self);
}

}  // namespace Tradehall
