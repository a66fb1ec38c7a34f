#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/positions/EXChangeMarginVm.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Keelbase {
class EKIndicatorSegmentDatasource;
class EKIndicatorSegmentIndicator;
}  // namespace Keelbase

namespace Swap {

class EXSInputLimitDelegate;
class EXSPersentageField;
class SLSwapHorDetailView;

// The bottom sheet in which margin is added to an isolated position or taken
// out of it: an amount with percentage steps of what is available, and the
// position's liquidation price, leverage and margin as they would be after
// the change. Confirming sends the change; the opener hears of a success.
// Create with `create`.
class EXChangeMarginAmountSheet : public platform::UIView, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static std::shared_ptr<EXChangeMarginAmountSheet> create(const platform::CGRect& frame);
    explicit EXChangeMarginAmountSheet(const platform::CGRect& frame);

    std::function<void()> confimModelCallBack;
    // 0 adds margin, 1 takes it out.
    int currentIndex = 0;
    // The figures, the change and its money action.
    const std::shared_ptr<EXChangeMarginVm> vm = EXChangeMarginVm::create();
    const std::optional<EXSwapPositionModel>& positionModel() const { return vm->position; }
    void setPositionModel(std::optional<EXSwapPositionModel> position);

    std::shared_ptr<EXSInputLimitDelegate> infoVaild;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView;
    std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource> linesegmentedDataSource;
    std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator> lineIndicatorLienView;
    std::shared_ptr<platform::UIButton> cancelButton;
    std::shared_ptr<EXSPersentageField> volumeTextField;
    std::shared_ptr<platform::UILabel> availableLabel;
    std::shared_ptr<platform::UILabel> availableValueLabel;
    std::shared_ptr<platform::UIView> headerSeparateView;
    std::shared_ptr<SLSwapHorDetailView> priceValueView;
    std::shared_ptr<SLSwapHorDetailView> leverValueView;
    std::shared_ptr<SLSwapHorDetailView> marginValueView;
    std::shared_ptr<platform::UIButton> transferBtn;
    std::shared_ptr<platform::UIButton> confirmButton;

    void clickAddButton();
    void clickDecreaseButton();
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;
    void clickConfirmButton();
    void clickCancelButton();
    void setMarginValue(const std::string& value);
    void setPriceValue(const std::string& value);
    void configAdd();
    void configDecrease();
    // The three estimates for the typed amount.
    void textFieldValueHasChanged();
    void layoutSubviews() override;

private:
    void configSubView();
    void buildTabs(const std::weak_ptr<EXChangeMarginAmountSheet>& weak);
    void buildAmountField(const std::weak_ptr<EXChangeMarginAmountSheet>& weak);
    void buildRows();
    void buildConfirmButton(const std::weak_ptr<EXChangeMarginAmountSheet>& weak);
    void layoutSheet();
    void switchDirection(bool add);
    const EXContractsModel* contract() const;
    std::string unitOf(const std::string& coin) const;
    void bindVm();
    bool bound_ = false;
};

}  // namespace Swap
