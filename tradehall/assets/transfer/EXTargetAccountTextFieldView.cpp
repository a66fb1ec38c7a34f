/*
 * Builds a view around a single titled text field, from a layout registered in code under the
 * class's name. Loading registers the builder and runs it, which sets targetAccountField; onCreate
 * then dereferences that field to set its title and placeholder, so loading has to come first.
 */
#include "tradehall/assets/transfer/EXTargetAccountTextFieldView.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"

namespace Tradehall {

namespace {

// The shipped interface file: the field fills the view.
void registerTargetAccountFile() {
    static std::once_flag once;
    // Concurrent first uses register one builder between them, and a layout already registered
    // under the name is kept.
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXTargetAccountTextFieldView")) return;
        NibBaseView::registerNib("EXTargetAccountTextFieldView", [](NibBaseView& owner) {
            // The cast is unchecked, so this name may be loaded only by an
            // EXTargetAccountTextFieldView.
            auto& view = static_cast<EXTargetAccountTextFieldView&>(owner);
            auto content = platform::UIView::create();
            view.targetAccountField = EXTextField::create();
            content->addSubview(view.targetAccountField);
            constraints::makeConstraints(view.targetAccountField,
                                         [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
            return content;
        });
    });
}

}  // namespace

std::shared_ptr<EXTargetAccountTextFieldView> EXTargetAccountTextFieldView::create() {
    return NibBaseView::create<EXTargetAccountTextFieldView>();
}

void EXTargetAccountTextFieldView::loadNibView() {
    // Registration must precede the base call, which needs the builder to be there.
    registerTargetAccountFile();
    NibBaseView::loadNibView();
}

void EXTargetAccountTextFieldView::onCreate() {
    auto& field = *targetAccountField;
    field.setEnableTitleModel(true);
    // The top margin is set together with the title mode, to leave the title its room above the
    // input.
    field.topMarginConsaint->setConstant(EXTextField::topMargin);
    field.titleLabel->setText(Keelbase::localized("internalTransfer_text_address"));
    Keelbase::setPlaceHolderAtt(*field.input(), Keelbase::localized("common_tip_targetAccount"),
                                Keelbase::ThemeLabel::colorDark(), 14);
}

}  // namespace Tradehall
