/*
 * Builds a navigation bar on a given presenter and switches it between a standard and a taller
 * height, reporting the new height to a presenter that listens. create fills the fields and then
 * runs config, which installs the back action, follows the scroll view, adds the bar to the
 * presenter's view and applies the first layout. Right-hand buttons are rebuilt from a list, and
 * their taps report the position in that list through rightItemCallback. The presenter is held
 * weakly, so the bar does not keep its screen alive.
 */
#include "swap/ui/EXSNavigation.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/Bundle.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;

// The framework's vector icons drawn from "images/svg", with a night variant.
bool isVectorIcon(const std::string& name) {
    return name == "public_favorites";
}

std::shared_ptr<platform::UIImage> vectorIcon(const std::string& name) {
    auto framework = platform::Bundle::framework("Swap");
    auto swap = framework ? framework->bundle("Swap") : nullptr;
    // In dark mode "public_favorites" is looked up as "public_favorites_night".
    const auto file = Keelbase::UIColorEx().isDarkMode() ? name + "_night" : name;
    auto path = swap ? swap->path(file, "svg", "images/svg") : std::nullopt;
    // Null when the framework, its inner bundle or the file is not found; configRightItems then
    // leaves the button without an image.
    if (!path) return nullptr;
    return Keelbase::themeImage("file://" + path->string());
}

}  // namespace

// The large title adds 62 points: a 20-point status bar gives 20 + 44 = 64 for the standard height
// and 126 for the full one. The sum is taken once, at construction.
EXSNavigation::EXSNavigation() : EXSNavCustomView(platform::CGRect{}), fullHeight(standardHeight() + 62) {}

std::shared_ptr<EXSNavigation> EXSNavigation::create(int style, const std::string& title, CGFloat font,
                                                     const platform::UIColorPtr& color,
                                                     std::shared_ptr<platform::UIScrollView> affectScroll,
                                                     const std::shared_ptr<platform::UIViewController>& presenter,
                                                     bool useLargeTitleNavigation, bool customHandleBack) {
    auto bar = make<EXSNavigation>();
    bar->style = style;
    bar->scroll = std::move(affectScroll);
    bar->largeTitleStyle = useLargeTitleNavigation;
    bar->customBack = customHandleBack;
    bar->middleTitle()->setText(title);
    bar->middleTitle()->setTextColor(color);
    bar->middleTitle()->setFont(platform::UIFont::systemFontOfSize(font));
    bar->presenter = presenter;
    // Must come after the assignments above, since config reads the scroll view and the presenter.
    // It also calls shared_from_this, so it cannot move into the constructor.
    bar->config();
    return bar;
}

void EXSNavigation::config() {
    std::weak_ptr<EXSNavigation> weak = std::static_pointer_cast<EXSNavigation>(shared_from_this());
    clickPopBtnBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // With customBack set, the owner decides everything: the bar stays in place and no screen
        // is popped, even when no callback has been assigned.
        if (self->customBack) {
            if (self->customBackCallback) self->customBackCallback();
            return;
        }
        // This may drop the superview's reference to the bar. The locked self keeps the bar alive
        // until the block ends, so reading the presenter afterwards is still valid.
        self->removeFromSuperview();
        if (auto screen = self->presenter.lock())
            if (auto navigation = screen->navigationController()) navigation->popViewControllerAnimated(true);
    };
    followLargeTitle(scroll, Keelbase::disposeBag(*this), weak);
    // The bar has to be in the view before setNavtype runs, because that method pins it to its
    // superview. In the reverse order it would find no container and set no height.
    if (auto screen = presenter.lock()) screen->view()->addSubview(shared_from_this());
    setNavtype(EXSNavType::listtitle);
}

void EXSNavigation::tellPresenter(CGFloat height) {
    // The cast gives null both when the presenter is gone and when it does not adopt the plugin,
    // and either way the call is a no-op.
    auto plugin = std::dynamic_pointer_cast<EXSNavigationPlugin>(presenter.lock());
    if (plugin && plugin->listensToLargeTitleHeight()) plugin->largeTitleValueChangedWithHeight(height);
}

// Switches the layout and, for the two large-title states, the pinned height. With a 20-point
// status bar, list pins and reports 126, and listtitle pins and reports 64. Without a superview
// the pinning is skipped, but the presenter is still told.
void EXSNavigation::setNavtype(EXSNavType type) {
    navtype_ = type;
    auto container = superview();
    switch (type) {
        case EXSNavType::list:
            if (container) pinBar(container, fullHeight);
            applyTitleLayout(type, 33, 33, 33);
            tellPresenter(standardHeight() + 62);
            break;
        case EXSNavType::listtitle:
            applyTitleLayout(type, 33, 33, 33);
            if (container) pinBar(container, standardHeight());
            tellPresenter(standardHeight());
            break;
        // Other layouts arrange the title only: the pinned height stays as it was and the
        // presenter hears nothing.
        default:
            applyTitleLayout(type, 33, 33, 33);
            break;
    }
}

void EXSNavigation::configRightItems(const std::vector<std::string>& items, bool isImageName,
                                     const platform::UIColorPtr& btnColor) {
    // The superview holds its own reference to each button, so clearing the list alone would leave
    // the old buttons on screen beside the new ones.
    for (const auto& button : rightItems) button->removeFromSuperview();
    rightItems.clear();
    std::weak_ptr<EXSNavigation> weak = std::static_pointer_cast<EXSNavigation>(shared_from_this());
    auto self = shared_from_this();
    std::shared_ptr<platform::UIButton> previous;
    // Goes from last to first because each button is attached to the left of the one before. For
    // A, B, C, the C button sits 12 points from the right end, then B, then A, so they read in
    // list order while rightItems holds C, B, A. The signed index lets the countdown end below
    // zero, and an empty list starts at -1 and adds nothing.
    for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
        const auto& item = items[static_cast<std::size_t>(index)];
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        CGFloat width = 0;
        if (isImageName) {
            auto image = isVectorIcon(item) ? vectorIcon(item) : svg_themeImageNamed(item);
            if (image) {
                button->setImage(image, platform::UIControlStateNormal);
                button->setImage(image, platform::UIControlStateHighlighted);
            }
            button->setImageEdgeInsets({0, 0, 0, 0});
            width = 28;
        } else {
            button->titleLabel()->setTextAlignment(platform::NSTextAlignment::right);
            button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
            button->setTitleColor(btnColor, platform::UIControlStateNormal);
            button->setTitle(item, platform::UIControlStateNormal);
            // Measured in the same font as the label above, with 5 points to spare.
            width = Keelbase::textSizeWithFont(item, Keelbase::ThemeFont::BodyMedium(), 100000, 0).width + 5;
        }
        // The tag keeps the position in the caller's list, which differs from the position in
        // rightItems. onRightItemClicked passes it on.
        button->setTag(index);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto bar = weak.lock()) bar->onRightItemClicked(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        rightItems.push_back(button);
        of(button).makeConstraints([&](ConstraintMaker& make) {
            make.width().equalTo(width);
            make.height().equalTo(38);
            if (previous) {
                make.centerY().equalTo(previous);
                make.right().equalTo(of(previous).left());
            } else {
                make.centerY().equalTo(popBtn());
                make.right().equalTo(self).offset(-12);
            }
        });
        previous = button;
    }
}

void EXSNavigation::onRightItemClicked(platform::UIButton& sender) {
    if (rightItemCallback) rightItemCallback(sender.tag());
}

}  // namespace Swap
