#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// One row of up to three hot coins.
class EXHotCoinCell : public NibBaseView {
public:
    static std::shared_ptr<EXHotCoinCell> create();
    using NibBaseView::NibBaseView;

    std::weak_ptr<platform::UIButton> leftButton;
    std::weak_ptr<platform::UIButton> middleButton;
    std::weak_ptr<platform::UIButton> rightButton;

    // Buttons past the names given are hidden.
    void setTitles(const std::vector<std::string>& names);
};

// The hot coins above the coin picker's list, in rows of three; a tap tells
// the position of the coin.
class EXHotCoinView : public NibBaseView {
public:
    static std::shared_ptr<EXHotCoinView> create(const platform::CGRect& frame = platform::CGRect{});
    using NibBaseView::NibBaseView;

    std::weak_ptr<platform::UIStackView> stackView;
    std::weak_ptr<platform::UILabel> titleLabel;
    std::function<void(int)> selectedIndex;

    void setCoins(const std::vector<std::string>& names);
    void clickHiddenBtn(platform::UIButton& sender);
};

}  // namespace Tradehall
