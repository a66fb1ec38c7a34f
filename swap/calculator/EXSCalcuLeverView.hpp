#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/calculator/EXSwapDataViewModel.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

class EXSBorderField;

// The calculator's leverage row: a bordered field with minus and plus inside
// its right end, a fixed hint under it and the owner's value line. The cell
// only steps the text by whole levels, keeps the row's value in step with
// typing and signals every change; the owner checks the level.
class EXSCalcuLeverView : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXSCalcuLeverView> create(const std::string& reuseIdentifier = "EXSCalcuLeverView");
    explicit EXSCalcuLeverView(const std::string& reuseIdentifier);

    // Held for the owner.
    std::string maxLevel;
    std::string minLevel;
    const std::shared_ptr<EXSInputItemModel>& inputModel() const { return inputModel_; }
    // Shows the row: its title as the caption, its value as the text and its
    // placeholder in the value line.
    void setInputModel(std::shared_ptr<EXSInputItemModel> model);
    std::function<void()> inputFieldValueChangedBlock;

    std::shared_ptr<platform::UIButton> minusBtn;
    std::shared_ptr<platform::UIButton> plusBtn;
    std::shared_ptr<EXSBorderField> input;
    std::shared_ptr<platform::UILabel> maxCoinTipLabel;
    std::shared_ptr<platform::UILabel> vauleLabel;

    // Minus and plus: one level down or up; then the owner is told.
    void stepChangeAction(const platform::UIButton& sender);

private:
    void build();
    std::shared_ptr<EXSInputItemModel> inputModel_ = std::make_shared<EXSInputItemModel>();
};

}  // namespace Swap
