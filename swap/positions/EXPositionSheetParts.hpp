#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace Swap {

// The margin mode's name, the leverage and "X", as the positions tag them.
std::string positionModeAndLeverage(const EXSwapPositionModel& position);

// An estimate followed by the margin coin, in the fall colour below zero, the
// rise colour above it and the medium colour at zero. Without an estimate
// the label shows "--", so an old figure never passes for the current one.
void showCloseEstimate(platform::UILabel& label, const std::optional<std::string>& estimate,
                       const std::string& marginCoin);

// The explanation of the estimate in the framework's alert window; its one
// button closes it.
void showEstimateExplanation(const std::string& messageKey);

// Why a close cannot be sent as typed, as a text to show; none when it can.
// The price counts only for a limit close; the volume is in the shown unit
// and must come to at least one contract and at most the closable ones.
std::optional<std::string> closeRefusal(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                        const std::string& volume, const EXSwapPositionModel& position);

// A bottom sheet over the key window's dimmed root screen: an invisible
// button above the body cancels, the body slides up on `show()` and down on
// `dismissSelf()`, after which `dissmiss` runs.
class EXSPositionSheet : public platform::UIView {
public:
    EXSPositionSheet(const platform::CGRect& frame, platform::CGFloat bodyHeight);

    std::function<void()> dissmiss;
    std::shared_ptr<platform::UIButton> closeBtn = platform::UIButton::create();
    std::shared_ptr<platform::UIView> containView = platform::UIView::create();
    // The header both close sheets share: title, contract, cancel, side and mode tags.
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIButton> cancelButton;
    std::shared_ptr<platform::UILabel> dealTypeLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> contractTypeLabel = platform::UILabel::create();
    // Holds the dashed underline of the estimate's caption.
    std::shared_ptr<platform::UILabel> dashlineLabel = platform::UILabel::create();

    // Presents the sheet on the main queue 0.1 s later; nothing without a key window.
    void show();
    void dismissSelf();
    // What a tap above the body does: cancel the sheet.
    virtual void cancel();
    platform::CGFloat bodyHeight() const { return bodyHeight_; }

protected:
    // Body and cancel area; subclasses add their parts to `containView` after.
    void buildFrame();
    // Adds and places the header: the title `top` points down, the tags
    // `tagGap` under it and `tagHeight` high; the cancel button runs `cancel()`.
    void buildHeader(const std::string& titleKey, platform::CGFloat top, platform::CGFloat tagGap,
                     platform::CGFloat tagHeight);
    // Puts the dashed underline under `caption`.
    void placeDashline(const std::shared_ptr<platform::UIView>& caption);
    void layoutSubviews() override;
    // Moves the body's bottom edge (0 at the screen bottom, negative above it).
    void setBodyBottom(platform::CGFloat offset);

private:
    platform::CGFloat bodyHeight_;
};

}  // namespace Swap
