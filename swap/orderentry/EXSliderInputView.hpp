#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Keelbase {
class EXPopover;
}

namespace Swap {

class EXSBouncedModel;
class EXSBorderField;
class EXSDirectionButton;
class EXNewLeverageSliderView;

// The order form's quantity row: a centred amount field, a unit button at its
// right that opens the unit menu, and a 0-100 slider under both. It only lays
// out and reports; the form turns the slider's level into a quantity.
// Create with `EXCOCustomBaseView::create<EXSliderInputView>(...)`.
class EXSliderInputView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    EXOpenOrderType openOrderType = EXOpenOrderType::qty;
    std::function<void()> popViewShowBlock;
    // Whatever closed the unit menu.
    std::function<void()> popViewDismissBlock;
    std::function<void(EXOpenOrderType)> selectedOpenType;
    platform::CGFloat lastWidth = 50;

    const std::string& decimal() const { return decimal_; }
    // A count of decimals becomes its step ("2" -> "0.01"); a step stays.
    void setDecimal(const std::string& decimal);
    const std::vector<std::shared_ptr<EXSBouncedModel>>& openTypeUnit() const { return openTypeUnit_; }
    // The two unit rows, quantity first; the button takes the current one's name.
    void setOpenTypeUnit(std::vector<std::shared_ptr<EXSBouncedModel>> rows);

    const std::shared_ptr<EXSDirectionButton>& typeBtn();
    const std::shared_ptr<EXSBorderField>& stepInput();
    const std::shared_ptr<EXNewLeverageSliderView>& slider();
    // The open unit menu's popover, while it is open.
    std::shared_ptr<Keelbase::EXPopover> unitPopover() const { return unitPopover_.lock(); }

    void updateTypeBtn(bool show);
    void clicktypeButton(EXSDirectionButton& sender);
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    void layOutStepInput(bool besideButton);
    void showUnitExplanation();

    std::string decimal_;
    std::vector<std::shared_ptr<EXSBouncedModel>> openTypeUnit_;
    std::shared_ptr<EXSDirectionButton> typeBtn_;
    std::shared_ptr<EXSBorderField> stepInput_;
    std::shared_ptr<EXNewLeverageSliderView> slider_;
    std::weak_ptr<Keelbase::EXPopover> unitPopover_;
    // Shown and width of the unit button as its constraints last placed it.
    std::optional<std::pair<bool, platform::CGFloat>> typeBtnPlaced_;
};

}  // namespace Swap
