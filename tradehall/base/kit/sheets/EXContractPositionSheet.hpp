#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The bottom sheet that adds margin to or removes it from a contract
// position: two tabs for the direction, one amount; the owner validates.
class EXContractPositionSheet : public platform::UIView {
public:
    static std::shared_ptr<EXContractPositionSheet> create();
    EXContractPositionSheet();

    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<EXButton> confirmBtn;
    std::shared_ptr<EXTextField> input;
    std::shared_ptr<EXSelectionTitleBar> selectionTitleBar;
    std::shared_ptr<platform::UILabel> positionNumberTitle, assignedPositionTitle, avaliablePositionTitle;
    std::shared_ptr<platform::UILabel> positonNumberValue, assignedPositionValue, avaliablePositionValue;
    bool isIncreaseMargin = true;
    std::string changeVolume;
    std::function<void(const std::string&, bool)> onPositionCallback;

    void showIncrease();
    void showDecrease();
    void confirmBtnAction();
    void cancelBtnAction();
    void layoutSubviews() override;

private:
    void onCreate();
    void setDirection(bool increase, const std::string& key);
};

}  // namespace Tradehall
