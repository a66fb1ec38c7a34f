#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/markets/list/EXMarketSortType.hpp"

namespace Tradehall {

// The strip above a market list with its name, price and change sort buttons.
// A tap moves the tapped button on and puts the others back to none; the
// owner reads the tapped button's state in `clickBtnBlock`.
class HomePageHV : public platform::UIView {
public:
    static std::shared_ptr<HomePageHV> create(const platform::CGRect& frame = platform::CGRect{});
    explicit HomePageHV(const platform::CGRect& frame = platform::CGRect{});

    std::function<void(EXDoubleArrorwIconButton&)> clickBtnBlock;

    const std::shared_ptr<EXDoubleArrorwIconButton>& nameBtn();
    const std::shared_ptr<EXDoubleArrorwIconButton>& newpriceBtn();
    const std::shared_ptr<EXDoubleArrorwIconButton>& amplitudeBtn();
    std::vector<std::shared_ptr<EXDoubleArrorwIconButton>> btnArr();

    // The column a header button sorts.
    EXMarketSortColumn columnOf(const EXDoubleArrorwIconButton& button);
    // The sort the button's state asks for.
    EXMarketSortType sortTypeOf(const EXDoubleArrorwIconButton& button);

    void clickBtn(EXDoubleArrorwIconButton& tapped);

private:
    void setUpButtons();

    std::shared_ptr<EXDoubleArrorwIconButton> nameBtn_;
    std::shared_ptr<EXDoubleArrorwIconButton> newpriceBtn_;
    std::shared_ptr<EXDoubleArrorwIconButton> amplitudeBtn_;
};

}  // namespace Tradehall
