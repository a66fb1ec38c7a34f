#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"

namespace Tradehall {

// The field samples: a titled input and a selection field, both in their
// error look; the selection field opens a four-option sheet.
class VrDebugTextfieldVc : public platform::UIViewController {
public:
    static std::shared_ptr<VrDebugTextfieldVc> create() { return std::make_shared<VrDebugTextfieldVc>(); }

    static const std::vector<std::string>& sheetOptions();
    static constexpr int kMarkedOption = 3;

    std::shared_ptr<EXSelectionField> selectionField;
    std::shared_ptr<EXTextField> testA;

    void viewDidLoad() override;
    // Shows the option sheet; choosing or cancelling closes the selection field's look.
    std::shared_ptr<EXActionSheetView> showSheet();
};

}  // namespace Tradehall
