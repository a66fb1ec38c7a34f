#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
class UIImageView;
class UINavigationController;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class NavCustomVC;

// The small pieces the fiat screens share.
std::shared_ptr<platform::UILabel> fiatLabel(const std::shared_ptr<platform::UIFont>& font,
                                             const std::shared_ptr<platform::UIColor>& color);
std::shared_ptr<platform::UIView> fiatLine();
// The screen a view is on, through the responder chain.
std::shared_ptr<platform::UIViewController> fiatOwningController(const platform::UIView& view);
std::shared_ptr<platform::UINavigationController> fiatNavigationOf(const platform::UIView& view);
// A plain text button at the right of a screen's own bar.
std::shared_ptr<platform::UIButton> addFiatBarButton(NavCustomVC& screen, const std::string& title,
                                                     std::function<void()> action);
void onFiatTap(const std::shared_ptr<platform::UIView>& view, std::function<void()> action);
// Voucher pictures come only from the exchange's own storage over https.
bool fiatVoucherAddressAllowed(const std::string& url);
void loadFiatVoucher(platform::UIImageView& view, const std::string& url);

}  // namespace Tradehall
