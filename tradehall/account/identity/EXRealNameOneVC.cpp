#include "tradehall/account/identity/EXRealNameOneVC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tradehall/account/identity/EXRealNameFlow.hpp"
#include "tradehall/account/identity/EXRealNameTwoVC.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

using EXRealNameRules::certificateTypeKeys;
using EXRealNameRules::rowsComplete;
using EXRealNameRules::stepOneForm;
using EXRealNameRules::stepOneRows;

std::shared_ptr<EXRealNameOneView> EXRealNameOneView::create() {
    auto view = std::make_shared<EXRealNameOneView>();
    view->setUp();
    return view;
}

void EXRealNameOneView::setUp() {
    std::weak_ptr<EXRealNameOneView> weak = std::static_pointer_cast<EXRealNameOneView>(shared_from_this());
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickNextBtn();
        },
        platform::UIControlEventTouchUpInside);
    certificateType = {LanguageTools::getString("noun_user_identitycard")};
}

void EXRealNameOneView::setupRows() {
    certificateType.clear();
    for (const auto& key : certificateTypeKeys(regionEntity.dialingCode))
        certificateType.push_back(LanguageTools::getString(key));
    tableViewRowDatas = stepOneRows(regionEntity);
    reloadRows(tableViewRowDatas);
    updateNextButton();
}

void EXRealNameOneView::updateNextButton() {
    nextBtn->setEnabled(rowsComplete(tableViewRowDatas));
}

void EXRealNameOneView::rowChanged(std::size_t index, const std::string& text) {
    if (index < tableViewRowDatas.size()) tableViewRowDatas[index].info = text;
    updateNextButton();
}

void EXRealNameOneView::rowTapped(std::size_t index, EXSelectionField& field) {
    if (index >= tableViewRowDatas.size()) return;
    const auto& row = tableViewRowDatas[index];
    field.baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    field.triangle->setChecked(false);
    std::weak_ptr<EXRealNameOneView> weak = std::static_pointer_cast<EXRealNameOneView>(shared_from_this());
    if (row.title == LanguageTools::getString("kyc_text_country")) {
        auto list = RegionVC::create();
        list->clickRegionCellBlock = [weak](const RegionEntity& region) {
            if (auto self = weak.lock()) self->choose(region);
        };
        Keelbase::KeelbaseAlert::showVc(list, true, 0.9);
    } else if (row.title == LanguageTools::getString("kyc_text_certificateType")) {
        const auto at = std::find(certificateType.begin(), certificateType.end(), row.info);
        const int selected = at == certificateType.end() ? 0 : static_cast<int>(at - certificateType.begin());
        auto sheet = EXActionSheetView::create();
        sheet->onlybtn = false;
        sheet->showOptions(row.title, certificateType, selected);
        sheet->actionIdxCallback = [weak](int chosen) {
            if (auto self = weak.lock(); self && chosen >= 0)
                self->chooseCertificateType(static_cast<std::size_t>(chosen));
        };
        Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
    }
}

void EXRealNameOneView::choose(const RegionEntity& region) {
    // Another country may change the form's shape: everything typed goes.
    regionEntity = region;
    setupRows();
}

void EXRealNameOneView::chooseCertificateType(std::size_t index) {
    if (index >= certificateType.size()) return;
    const std::string typeTitle = LanguageTools::getString("kyc_text_certificateType");
    for (std::size_t i = 0; i < tableViewRowDatas.size(); ++i) {
        auto& row = tableViewRowDatas[i];
        if (row.title != typeTitle) continue;
        row.info = row.text = certificateType[index];
        if (i < cells.size()) cells[i]->textFieldSelect->input()->setText(row.text);
    }
    updateNextButton();
}

void EXRealNameOneView::clickNextBtn() {
    const auto result = stepOneForm(tableViewRowDatas, regionEntity);
    if (!result.entity) return Keelbase::KeelbaseAlert::showFail(LanguageTools::getString(result.failureKey));
    auto navigation = EXRealNameFlow::navigationOf(*this);
    if (!navigation) return;
    auto stepTwo = EXRealNameTwoVC::create();
    stepTwo->mainView()->realNameTwoEntity = *result.entity;
    navigation->pushViewController(stepTwo, true);
}

const std::shared_ptr<EXRealNameOneView>& EXRealNameOneVC::mainView() {
    if (!mainView_) mainView_ = EXRealNameOneView::create();
    return mainView_;
}

void EXRealNameOneVC::setNavCustomV() {
    setTitle(LanguageTools::getString("otcSafeAlert_action_identify"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

void EXRealNameOneVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    auto self = std::static_pointer_cast<EXRealNameOneVC>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver<EXRealNameOneVC>(
        self, AppNotification::realNameTwo,
        [](EXRealNameOneVC& vc, const platform::Notification&) { vc.realNameTwoNotification(); });
}

void EXRealNameOneVC::realNameTwoNotification() {
    EXRealNameFlow::closeFlow(std::static_pointer_cast<EXRealNameOneVC>(shared_from_this()));
}

}  // namespace Tradehall
