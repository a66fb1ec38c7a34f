#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EXPopover.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// One explanation bubble of a first-visit guide.
struct PopGuideItem {
    std::string title;
    std::string subTitle;
    platform::UIColorPtr textColor = defaultTextColor();
    platform::UIFontPtr tilteFont = defaultTitleFont();
    platform::UIFontPtr subtitleFont = defaultSubtitleFont();
    // 1 below the source view, 0 above it.
    int popoverType = 1;
    platform::CGSize arrowSize{6, 6};
    std::shared_ptr<platform::UIView> formView;
    bool showSubTitle = true;

    // Dark on the highlight colour of the bubble, in both themes: white on it is unreadable.
    static platform::UIColorPtr defaultTextColor();
    static platform::UIFontPtr defaultTitleFont();
    static platform::UIFontPtr defaultSubtitleFont();
};

// The content of one bubble: its title, and its subtitle at the right.
class EXPopGuidItemView : public platform::UIView {
public:
    static constexpr platform::CGFloat marginLeftRight = 16;
    static constexpr platform::CGFloat marginTopBottom = 12;
    static constexpr platform::CGFloat itemsSpacing = 8;

    static std::shared_ptr<EXPopGuidItemView> create(const platform::CGRect& frame);
    explicit EXPopGuidItemView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void()> tapCallBack;
    PopGuideItem item;
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::UILabel>& subTitleLabel() const { return subTitleLabel_; }

    void applyItem();
    void click();

    // The bubble's size for an item.
    static platform::CGSize bubbleSize(const PopGuideItem& item);

private:
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> subTitleLabel_;
};

// Shows queued guide bubbles one at a time, each after the previous one was
// dismissed, and runs `finshCallBack` once the queue is found empty.
class EXPopGuidManger : public std::enable_shared_from_this<EXPopGuidManger> {
public:
    static const std::shared_ptr<EXPopGuidManger>& shared();

    bool isShowing = false;
    std::vector<PopGuideItem> guideItems;
    std::function<void()> finshCallBack;

    const std::shared_ptr<Keelbase::EXPopover>& pop();
    // The bubble on screen; none between bubbles.
    const std::shared_ptr<EXPopGuidItemView>& shownBubble() const { return shownBubble_; }

    void showGuide();

private:
    std::shared_ptr<Keelbase::EXPopover> pop_;
    std::shared_ptr<EXPopGuidItemView> shownBubble_;
};

}  // namespace Tradehall
