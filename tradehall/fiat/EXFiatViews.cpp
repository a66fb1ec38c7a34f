/*
 * Small helpers for the fiat screens: styled labels and lines, tap and bar button wiring, finding
 * a view's screen, and loading voucher pictures. The navigation lookup builds on the screen
 * lookup, and the picture loader asks the address check first. The helpers keep no state of their
 * own; what they create belongs to the caller or to the view it was added to.
 */
#include "tradehall/fiat/EXFiatViews.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

std::shared_ptr<platform::UILabel> fiatLabel(const std::shared_ptr<platform::UIFont>& font,
                                             const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::shared_ptr<platform::UIView> fiatLine() {
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    return line;
}

// Walks up from the view's next responder and returns the nearest view controller. A view that is
// not yet in a screen's hierarchy gives null, so call this when the user acts and not while the
// view is being built.
std::shared_ptr<platform::UIViewController> fiatOwningController(const platform::UIView& view) {
    for (auto* responder = view.nextResponder(); responder; responder = responder->nextResponder()) {
        // The chain gives raw pointers; shared_from_this turns the match into an owning one, which
        // requires that the screen is already held by a shared_ptr.
        if (auto* screen = dynamic_cast<platform::UIViewController*>(responder))
            return std::static_pointer_cast<platform::UIViewController>(screen->shared_from_this());
    }
    return nullptr;
}

std::shared_ptr<platform::UINavigationController> fiatNavigationOf(const platform::UIView& view) {
    auto screen = fiatOwningController(view);
    return screen ? screen->navigationController() : nullptr;
}

std::shared_ptr<platform::UIButton> addFiatBarButton(NavCustomVC& screen, const std::string& title,
                                                     std::function<void()> action) {
    auto button = platform::UIButton::create();
    button->setTitle(title, platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    button->addTarget([action = std::move(action)](platform::UIControl&, const platform::UIEvent*) { action(); },
                      platform::UIControlEventTouchUpInside);
    auto bar = screen.navCustomView();
    bar->addSubview(button);
    // The button has to be in the bar before this, as equalToSuperview needs a superview. The
    // offset of -15 puts its right edge 15 points inside the bar, level with the back button. No
    // width is set, so the title decides it.
    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(bar->popBtn());
        make.height().equalTo(20);
    });
    return button;
}

// Each call adds a recognizer and removes none, so call it once per view and not each time a cell
// is reused.
void onFiatTap(const std::shared_ptr<platform::UIView>& view, std::function<void()> action) {
    // As in UIKit, labels and image views ignore touches by default, and the recognizer would not
    // fire without this.
    view->setUserInteractionEnabled(true);
    view->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>(
        [action = std::move(action)](platform::UIGestureRecognizer&) { action(); }));
}

// An address passes only if it parses, its scheme is "https" and its host is one of the exchange's
// own. An "http" address is refused before the host is looked at.
bool fiatVoucherAddressAllowed(const std::string& url) {
    const auto parsed = platform::URL::parse(url);
    return parsed && parsed->scheme() == "https" && EXNetworkDoctor::shared()->isOwnHost(url);
}

void loadFiatVoucher(platform::UIImageView& view, const std::string& url) {
    if (!fiatVoucherAddressAllowed(url)) {
        // Clearing the picture keeps a reused view from showing the voucher it held before.
        view.setImage(nullptr);
        return;
    }
    Keelbase::loadRemoteImage(view, url, nullptr);
}

}  // namespace Tradehall
