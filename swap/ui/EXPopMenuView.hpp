#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EXPopover.hpp"
#include "keelbase/ui/misc/PopMenuStrip.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Swap {

enum class PopMenuType { top, delete_, add };

// One entry of the contract lists' long-press menu.
struct PopMenuItem {
    std::string name;
    platform::UIFontPtr tilteFont = defaultFont();
    PopMenuType type = PopMenuType::add;

    static platform::UIFontPtr defaultFont();
};

// The arrow image's width over its height.
inline constexpr platform::CGFloat ArrowScale = Keelbase::kPopMenuArrowScale;

// The dark bubble of text buttons that opens above a contract row on a long
// press. One shared instance serves every list; a second `pop` while it is
// shown is ignored.
class EXPopMenuView : public platform::UIView {
public:
    static const std::shared_ptr<EXPopMenuView>& memuView();
    static std::shared_ptr<EXPopMenuView> create(const platform::CGRect& frame = {});
    explicit EXPopMenuView(const platform::CGRect& frame = {});

    const platform::CGFloat topBottomMargin = 8;
    const platform::CGFloat btnH = 18;
    platform::CGSize arrowSize{6, 6};
    std::shared_ptr<Keelbase::EXPopover> popover = Keelbase::EXPopover::create();
    std::function<void()> dismissend;
    platform::CGFloat magin = 4;
    std::function<void(const PopMenuItem&)> clickViewBlock;
    bool show = false;
    std::vector<PopMenuItem> acionItems;
    std::vector<std::shared_ptr<platform::UIButton>> btnItems;
    std::shared_ptr<platform::UIStackView> containerView;
    std::shared_ptr<platform::UIImageView> arrowImage;

    // Rebuilds the buttons; the menu's frame at the origin.
    platform::CGRect setMenuData(const std::vector<PopMenuItem>& items);
    void itemClick(platform::UIButton& btn);
    void pop(const std::shared_ptr<platform::UIView>& fromView, std::vector<PopMenuItem> acionItem,
             std::function<void(const PopMenuItem&)> callBack);

    std::shared_ptr<platform::UIView> hitTest(platform::CGPoint point, const platform::UIEvent* event) override;
    void layoutSubviews() override;

private:
    Keelbase::PopMenuGeometry geometry() const { return {topBottomMargin, btnH, arrowSize}; }
};

// Guide bubbles: declared for hosts; the framework shows none itself.
struct PopGuideItem {
    std::string title;
    std::string subTitle;
    std::shared_ptr<platform::UIColor> textColor;
    platform::UIFontPtr tilteFont;
    platform::UIFontPtr subtitleFont;
    Keelbase::EXPopoverType popoverType = Keelbase::EXPopoverType::down;
    platform::CGSize arrowSize{6, 6};
    std::weak_ptr<platform::UIView> formView;
    platform::CGFloat maxWidth = 0;
    platform::UIEdgeInsets offset{};

    PopGuideItem();
};

struct EXPopGuidManger {
    bool isShowing = false;
    std::vector<PopGuideItem> guideItems;
    std::function<void()> finshCallBack;
    std::shared_ptr<Keelbase::EXPopover> pop;
};

class EXPopGuidItemView : public platform::UIView {
public:
    static std::shared_ptr<EXPopGuidItemView> create(const platform::CGRect& frame = {});
    explicit EXPopGuidItemView(const platform::CGRect& frame = {});

    static constexpr platform::CGFloat marginLeftRight = 16;
    static constexpr platform::CGFloat marginTopBottom = 12;
    static constexpr platform::CGFloat itemsSpacing = 8;

    std::function<void()> tapCallBack;
    PopGuideItem item;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subTitleLabel;

private:
    void build();
};

}  // namespace Swap
