#pragma once

#include <functional>
#include <memory>

#include "swap/ui/EXCOCustomBaseView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Swap {

// The bar title that shows the current contract and lets the user switch it:
// a switch icon, a thin separator and the contract's name. A tap anywhere on
// it reports once. Create with `EXCOCustomBaseView::create<EXSNaviDrawerView>()`.
class EXSNaviDrawerView : public EXCOCustomBaseView {
public:
    explicit EXSNaviDrawerView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void()> btnClick;
    void clickChooseBtn();

    const std::shared_ptr<platform::UIButton>& chooseBtn();
    const std::shared_ptr<platform::UIView>& line();
    const std::shared_ptr<platform::UILabel>& titleLabel();

protected:
    void setSubView() override;

private:
    std::shared_ptr<platform::UIButton> chooseBtn_;
    std::shared_ptr<platform::UIView> line_;
    std::shared_ptr<platform::UILabel> titleLabel_;
};

}  // namespace Swap
