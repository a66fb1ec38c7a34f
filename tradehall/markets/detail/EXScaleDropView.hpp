#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A grid of every configured interval, four to a row; the first slot is
// always the time line. A tap reports the interval's key.
class EXScaleDropView : public platform::UIView {
public:
    static constexpr double kItemWidth = 94;
    static constexpr double kItemHeight = 40;
    static std::shared_ptr<EXScaleDropView> create(const platform::CGRect& frame = {});
    explicit EXScaleDropView(const platform::CGRect& frame);

    std::vector<std::shared_ptr<platform::UIButton>> scaleItems;
    std::function<void(const std::string&)> scaleDidChage;

    void scaleBtnDidTap(platform::UIButton& sender);

private:
    std::vector<std::string> scales_;
};

}  // namespace Tradehall
