#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The small building blocks the login screens share.
namespace loginui {

std::shared_ptr<platform::UILabel> label(const platform::UIFontPtr& font, const std::string& colour,
                                         const std::string& text = {});
std::shared_ptr<platform::UIButton> textButton(const std::string& title, const std::string& colour,
                                               const platform::UIFontPtr& font);
std::shared_ptr<platform::UIStackView> column(platform::CGFloat spacing);
std::shared_ptr<platform::UIStackView> row(platform::CGFloat spacing);
// Runs `action` on every tap of the control while `owner` lives.
template <typename Owner>
void onTap(const std::shared_ptr<platform::UIControl>& control, const std::shared_ptr<Owner>& owner,
           std::function<void(Owner&)> action) {
    std::weak_ptr<Owner> weak = owner;
    control->addTarget(
        [weak, action](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) action(*self);
        },
        platform::UIControlEventTouchUpInside);
}
void fixHeight(const std::shared_ptr<platform::UIView>& view, platform::CGFloat height);
// Pins `content` to the top of `host` with side margins of 20 and `top` above.
void pinTop(const std::shared_ptr<platform::UIView>& content, const std::shared_ptr<platform::UIView>& host,
            platform::CGFloat top);

// Lays the rows out top to bottom in `host`, 20 points from its sides: each
// row `gap` below the one before (the first `gap` below the top) and, when
// given, `height` high. Hidden rows keep their place.
struct Row {
    std::shared_ptr<platform::UIView> view;
    platform::CGFloat gap = 0;
    platform::CGFloat height = 0;  // 0: the row's own height
};
void layDown(const std::shared_ptr<platform::UIView>& host, const std::vector<Row>& rows);

// The phone number row of the login forms: the dialling-code button, 70
// points wide, at its left and the number field beside it.
std::shared_ptr<platform::UIView> phoneRow(const std::shared_ptr<platform::UIButton>& region,
                                           const std::shared_ptr<platform::UIView>& field);
// Puts `row` in `host` exactly over `place`, hidden: the two take turns.
void takeTurnsWith(const std::shared_ptr<platform::UIView>& row, const std::shared_ptr<platform::UIView>& place,
                   const std::shared_ptr<platform::UIView>& host);

}  // namespace loginui

}  // namespace Tradehall
