/*
 * Shows a text field and a selection field in their error look and opens an option sheet from the
 * second one. A tap on the selection field reaches showSheet, whose callbacks put the field back
 * to its normal style.
 */
#include "tradehall/shell/devhub/VrDebugTextfieldVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

const std::vector<std::string>& VrDebugTextfieldVc::sheetOptions() {
    static const std::vector<std::string> options{"按钮A", "按钮B", "按钮C", "按钮D"};
    return options;
}

void VrDebugTextfieldVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle("text fields");
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    testA = EXTextField::create({20, 120, 300, 60});
    selectionField = EXSelectionField::create({20, 200, 300, 60});
    view()->addSubview(testA);
    view()->addSubview(selectionField);

    testA->configPlaceHolder("");
    testA->showError();
    selectionField->showError();
    selectionField->configText("");
    // The screen owns the field and the field holds this block, so a strong capture would be a
    // cycle that keeps the screen alive.
    std::weak_ptr<VrDebugTextfieldVc> weak = std::static_pointer_cast<VrDebugTextfieldVc>(shared_from_this());
    selectionField->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->showSheet();
    };
}

std::shared_ptr<EXActionSheetView> VrDebugTextfieldVc::showSheet() {
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(std::nullopt, sheetOptions(), kMarkedOption);
    // The callbacks hold the field weakly, so a sheet that outlives the screen has nothing to
    // restyle and does no harm to it.
    std::weak_ptr<EXSelectionField> field = selectionField;
    auto closeLook = [field] {
        if (auto f = field.lock()) f->normalStyle();
    };
    sheet->actionIdxCallback = [closeLook](int index) {
        platform::log(platform::LogLevel::Debug, std::to_string(index));
        closeLook();
    };
    sheet->actionCancelCallback = closeLook;
    EXAlert::showSheet(sheet, true, true, false);
    return sheet;
}

}  // namespace Tradehall
