#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

// The contract search bar: a rounded field with the search icon, an optional
// cancel button beside it, and a cover button that, while searching is not
// enabled, takes the bar's taps so the field cannot be focused. The bar
// reacts to no text itself: its owner hears typing through
// `textfieldValueChangeBlock` and the cancel tap through `canbtnBlock`.
class EXCOSearchBar : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UIStackView> stack;
    std::shared_ptr<platform::UIView> searchBarContainer;
    std::shared_ptr<platform::UIImageView> searchImg;
    std::shared_ptr<platform::UITextField> textField;
    std::shared_ptr<platform::UIButton> coverBtn;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::function<void()> canbtnBlock;
    // Called with the whole text on every change.
    std::function<void(const std::string&)> textfieldValueChangeBlock;

    bool enableSearch() const { return enableSearch_; }
    void setEnableSearch(bool enable);
    // A colour paints the field; none is only kept, the last colour stays.
    void setBgColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::UIColor>& bgColor() const { return bgColor_; }
    bool showCancelBtn() const { return showCancelBtn_; }
    void setShowCancelBtn(bool show);
    void setPlaceHoder(const std::string& text);

    void clickBtn();
    void coverBtnClick() {}

protected:
    void setSubView() override;

private:
    bool enableSearch_ = true;
    bool showCancelBtn_ = true;
    std::shared_ptr<platform::UIColor> bgColor_;
};

}  // namespace Swap
