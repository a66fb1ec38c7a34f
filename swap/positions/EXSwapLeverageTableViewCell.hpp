#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

class EXNewLeverageSliderView;
class EXSStepInputView;

// A leverage-setting row: a caption, a stepper field and the leverage slider
// kept in step, a hint line and a separator. Typed values are capped at
// `maxLevel`; the owner receives each level the slider settles on, never
// below the slider's minimum.
class EXSwapLeverageTableViewCell : public platform::UITableViewCell {
public:
    static std::shared_ptr<EXSwapLeverageTableViewCell> create(
        const std::string& reuseIdentifier = "EXSwapLeverageTableViewCell");
    explicit EXSwapLeverageTableViewCell(const std::string& reuseIdentifier);

    std::string maxLevel;
    // Read when the slider is made, which is at creation.
    std::string minLevel;
    float sliderChangedValue = 0;
    std::function<void(const std::string&)> valueHasChangedBlock;

    std::shared_ptr<platform::UIView> lineView;
    std::shared_ptr<platform::UILabel> maxCoinTipLabel;
    std::shared_ptr<platform::UILabel> leverageInputTitle;
    std::shared_ptr<EXSStepInputView> leverageInput;
    std::shared_ptr<EXNewLeverageSliderView> slider;

    void leveageConTextChange();
    void stepChangeAction(const platform::UIButton& sender);

private:
    void layoutCustomViews();
    void generateSlider();
    void sliderReported(int level);
};

}  // namespace Swap
