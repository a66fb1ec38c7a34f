#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/marketdetail/EXSTriangleIndicator.hpp"

namespace Swap {

// The 36-point strip over the contract chart: four quick intervals, More
// (showing a chosen less common interval), depth, and at the right the
// indicator and full-screen buttons. One of the intervals, More or depth is
// selected; every tap goes out through one callback.
class EXCOKlineFilterMenu : public platform::UIView {
public:
    using Callback = std::function<void(EXSKLineFilterMenuAction, platform::UIButton&, const std::string&)>;
    static constexpr double kHeight = 36;
    static constexpr double kMaxGap = 20;
    static std::shared_ptr<EXCOKlineFilterMenu> create(const platform::CGRect& frame = {});
    explicit EXCOKlineFilterMenu(const platform::CGRect& frame);

    Callback actionCallback;
    std::vector<std::shared_ptr<platform::UIButton>> menuScaleBtns;
    std::vector<std::shared_ptr<platform::UIButton>> menuMoreBtns;
    double gap = 10;
    std::shared_ptr<platform::UIButton> selectedBtn;
    double insetMargin;

    const std::shared_ptr<EXSTriangleIndicator>& indexMenu();
    const std::shared_ptr<EXSTriangleIndicator>& moreMenu();
    const std::shared_ptr<platform::UIButton>& depthMenu();
    const std::shared_ptr<platform::UIButton>& scaleBtn();
    std::shared_ptr<platform::UIView> bg, bottomLine;
    std::shared_ptr<platform::UIStackView> titleMenuContainer;

    void swapConfigMenu();
    void caculateGap();
    // The strip's entries: the four quick interval keys and the More text.
    static std::vector<std::string> scalses();
    void selectDefaultScaleType(const std::string& type);
    void moreMenuSelected(const std::string& key);
    void updateMoreBtn();
    void resetMoreMenuIfNeeded();
    void btnSelcted(platform::UIButton& sender);
    void zoomAction(platform::UIButton& sender);

private:
    std::shared_ptr<EXSTriangleIndicator> triangleButton();
    void addTap(const std::shared_ptr<platform::UIButton>& button);
    std::shared_ptr<EXSTriangleIndicator> indexMenu_, moreMenu_;
    std::shared_ptr<platform::UIButton> depthMenu_, scaleBtn_;
};

}  // namespace Swap
