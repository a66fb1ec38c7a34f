#pragma once

#include <functional>
#include <memory>

#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// One position of the small chart, a picture card with a caption. A tap on
// an active card chooses it and records that the setting was touched.
class CharSetItemView : public EXCOCustomBaseView {
public:
    static std::shared_ptr<CharSetItemView> create(const platform::CGRect& frame = {}) {
        return EXCOCustomBaseView::create<CharSetItemView>(frame);
    }
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::function<void()> clickBlock;

    bool canUse() const { return canUse_; }
    // An inactive card is dimmed, unmarked and ignores taps.
    void setCanUse(bool canUse);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    const std::shared_ptr<platform::UIImageView>& mainImg();
    const std::shared_ptr<platform::UIImageView>& checkImg();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIView>& topMaskView();

    void click();
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    bool canUse_ = true;
    bool selected_ = false;
    std::shared_ptr<platform::UIImageView> mainImg_;
    std::shared_ptr<platform::UIImageView> checkImg_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIView> topMaskView_;
};

// The bottom sheet that turns the trading page's small chart on or off and
// puts it above the order area or at the bottom of the page. It writes the
// stored flags at each tap and keeps no state of its own.
class EXCharSetAlert : public EXCOCustomBaseView {
public:
    static constexpr const char* kOpenKey = "contract_chart_open";
    static constexpr const char* kTopKey = "contract_chart_top";
    static constexpr const char* kHasSetKey = "contract_chart_hasSet";
    static constexpr platform::CGFloat kHeight = 350;
    // A chosen position closes the sheet this long after the tap.
    static constexpr double kCloseDelay = 0.05;

    static std::shared_ptr<EXCharSetAlert> create(const platform::CGRect& frame = {}) {
        return EXCOCustomBaseView::create<EXCharSetAlert>(frame);
    }
    using EXCOCustomBaseView::EXCOCustomBaseView;
    // Calls `clickBlock` once, so the opener refreshes after the sheet is gone.
    ~EXCharSetAlert() override;

    // Presents a new sheet from the bottom; `closed` runs once it is released.
    static void show(std::function<void()> closed);

    std::function<void()> clickBlock;

    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIButton>& switchBtn();
    const std::shared_ptr<platform::UIButton>& cancelBtn();
    const std::shared_ptr<CharSetItemView>& topItem();
    const std::shared_ptr<CharSetItemView>& bottomItem();

    void clickBtn();
    void cancelBtnClick();
    void layoutSubviews() override;

protected:
    void setSubView() override;
    void setData() override;

private:
    void configSubView();
    std::shared_ptr<CharSetItemView> makeItem(const char* captionKey, const char* image, bool top);

    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIButton> switchBtn_;
    std::shared_ptr<platform::UIButton> cancelBtn_;
    std::shared_ptr<CharSetItemView> topItem_;
    std::shared_ptr<CharSetItemView> bottomItem_;
};

}  // namespace Swap
