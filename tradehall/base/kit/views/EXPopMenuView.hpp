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
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

enum class PopMenuType { top = 0, delete_ = 1, add = 2 };

// One text button of the long-press menu.
struct PopMenuItem {
    std::string name;
    platform::UIFontPtr tilteFont = defaultFont();
    PopMenuType type = PopMenuType::add;

    static platform::UIFontPtr defaultFont();
};

// The arrow image's width over its height.
inline constexpr platform::CGFloat ArrowScale = Keelbase::kPopMenuArrowScale;

// The dark strip of text buttons a long press on a list row opens above the
// row. One instance serves every caller; a second opening while it is shown
// is ignored.
class EXPopMenuView : public platform::UIView {
public:
    static const std::shared_ptr<EXPopMenuView>& memuView();

    explicit EXPopMenuView(const platform::CGRect& frame = platform::CGRect{});

    platform::CGFloat topBottomMargin = 8;
    platform::CGFloat btnH = 18;
    platform::CGSize arrowSize{6, 6};
    std::shared_ptr<Keelbase::EXPopover> popover = Keelbase::EXPopover::create();
    // Run after the menu closed; the last caller's stays set.
    std::function<void()> dismissend;
    platform::CGFloat magin = 4;
    std::function<void(const PopMenuItem&)> clickViewBlock;
    bool show = false;
    std::vector<PopMenuItem> acionItems;
    std::vector<std::shared_ptr<platform::UIButton>> btnItems;

    const std::shared_ptr<platform::UIStackView>& containerView();
    const std::shared_ptr<platform::UIImageView>& arrowImage();

    // Shows the items above `source`; `handler` gets the chosen one.
    void pop(const std::shared_ptr<platform::UIView>& source, std::vector<PopMenuItem> items,
             std::function<void(const PopMenuItem&)> handler);
    // Builds the buttons and answers the menu's size.
    platform::CGSize setMenuData(const std::vector<PopMenuItem>& items);
    void itemClick(platform::UIButton& btn);

    // A touch on the margins of a one- or two-item menu still picks an item.
    std::shared_ptr<platform::UIView> hitTest(platform::CGPoint point,
                                              const platform::UIEvent* event = nullptr) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIStackView> containerView_;
    std::shared_ptr<platform::UIImageView> arrowImage_;
};

}  // namespace Tradehall
