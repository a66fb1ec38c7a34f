#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Swap {

class EXSDirectionButton;

// The strip above the order form: margin-mode button, leverage button and
// the funding-rate readout. The owner writes the texts that change and
// decides what each tap does.
class EXSwapHeaderView : public EXCOCustomBaseView {
public:
    static std::shared_ptr<EXSwapHeaderView> create() { return EXCOCustomBaseView::create<EXSwapHeaderView>(); }
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::function<void(SLMarginMode)> clickMarginTypeBlock;
    std::function<void()> rateClick;
    SLUserConfig currentUserConfig;
    std::function<void()> firstButtonWillClick;
    std::function<void()> leverButtonClick;

    std::shared_ptr<EXSDirectionButton> firstButton;
    std::shared_ptr<EXSDirectionButton> secondButton;
    std::shared_ptr<platform::UILabel> rateTitleLabel;
    std::shared_ptr<platform::UILabel> line;
    std::shared_ptr<platform::UILabel> rateLabel;

    // Opens the margin-mode sheet on `currentUserConfig`.
    void alertMarginView();
    void rateInfo();
    void layoutSubviews() override;

    // Taps on the buttons wait this long for the last of a burst.
    static constexpr double kTapDebounce = 0.1;

protected:
    void setSubView() override;

private:
    rx::DisposeBag bag_;
};

}  // namespace Swap
