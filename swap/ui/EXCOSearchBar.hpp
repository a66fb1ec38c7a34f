#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

// The contract search bar: a search field, a cover button that stands for it
// until searching is enabled, and an optional cancel button.
class EXCOSearchBar : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UITextField> textField;
    std::shared_ptr<platform::UIButton> coverBtn;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::function<void()> canbtnBlock;
    // Called with the text on every change.
    std::function<void(const std::string&)> textfieldValueChangeBlock;

    void setEnableSearch(bool enable);
    void setBgColor(std::shared_ptr<platform::UIColor> color);
    void setShowCancelBtn(bool show);

protected:
    void setSubView() override;

private:
    std::shared_ptr<platform::UIView> searchArea_;
};

}  // namespace Swap
