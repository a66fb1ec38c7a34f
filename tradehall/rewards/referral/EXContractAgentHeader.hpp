#pragma once

#include <memory>

#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// One step of an invitation: an icon over up to four lines of text.
class EXContractAgentStepItem : public platform::UIControl {
public:
    static std::shared_ptr<EXContractAgentStepItem> create();
    EXContractAgentStepItem();
    std::shared_ptr<platform::UIImageView> stepIcon;
    std::shared_ptr<platform::UILabel> stepLabel;
    // The height the item needs at a width: icon, gap, text.
    platform::CGFloat heightFor(platform::CGFloat width) const;
    void layoutSubviews() override;
};

// The arrow between two steps, level with the middle of their icons.
class EXContractAgentStepFlexible : public platform::UIView {
public:
    static std::shared_ptr<EXContractAgentStepFlexible> create();
    EXContractAgentStepFlexible();
    std::shared_ptr<platform::UIImageView> arrowIcon;
    void layoutSubviews() override;
};

// The agent home's banner over the three steps of an invitation.
class EXContractAgentHeader : public platform::UIView {
public:
    static constexpr platform::CGFloat kBannerHeight = 329;
    static constexpr platform::CGFloat kArrowWidth = 32;
    static std::shared_ptr<EXContractAgentHeader> create(const platform::CGRect& frame);
    explicit EXContractAgentHeader(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> headerBg;
    // The row of steps and arrows, W - 30 wide and centred.
    std::shared_ptr<platform::UIView> container;
    void layoutSubviews() override;

    // (W - 30 - 64) / 3.
    static platform::CGFloat stepWidth(platform::CGFloat screenWidth);
    // The local banner of the app language.
    static std::shared_ptr<platform::UIImage> localBanner();

private:
    void build();
};

}  // namespace Tradehall
