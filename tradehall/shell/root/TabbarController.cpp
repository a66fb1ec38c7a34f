/*
 * Builds and runs the main tab bar with its own buttons laid over the platform's bar. create
 * stores the attributes and inserts the trading hub among the screens; viewDidLoad then makes one
 * button per slot. A tap goes through tapTab, where the delegate methods apply the login rule and
 * switch the texts, while selectIndex serves jumps made in code. Both end in refreshItems, which
 * keeps the highlighted button equal to the selected index.
 */
#include "tradehall/shell/root/TabbarController.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/web/EXContractFollowUpVC.hpp"

namespace Tradehall {

namespace {

// Reads the theme at the time of the call: "tabbar_home_hover" becomes "tabbar_home_hover_night"
// in the night theme and "tabbar_home_hover_daytime" otherwise. A name already built does not
// follow a later theme change.
std::string animationName(const std::string& base) {
    const bool night = Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night;
    return base + (night ? "_night" : "_daytime");
}

// A tab's icon drawn in one of the theme's colours; none when the bundle
// lacks the artwork.
std::shared_ptr<platform::UIImage> tabIcon(const std::string& name, const char* colour) {
    auto image = platform::UIImage::imageNamed(name);
    // An image of no width counts as missing too, so callers need only test for null.
    if (!image || image->size().width <= 0) return nullptr;
    return image->withTintColor(Keelbase::themeColor(colour));
}

// A tab of the bar: the icon above its title.
class EXTabItemButton : public platform::UIButton {
public:
    static constexpr double kIconSide = 24;
    void layoutSubviews() override {
        UIButton::layoutSubviews();
        const auto w = bounds().width();
        // The base layout has already placed image and title, so these frames must come after it.
        // On a slot 75 wide the icon starts at x 25.5 and covers y 6 to 30; the title covers y 33
        // to 45.
        imageView()->setFrame({(w - kIconSide) / 2, 6, kIconSide, kIconSide});
        titleLabel()->setFrame({0, 6 + kIconSide + 3, w, 12});
        titleLabel()->setTextAlignment(platform::NSTextAlignment::center);
    }
};

}  // namespace

std::vector<TabbarItemAttributes> TabbarModelConfig::itemAttributes() const {
    // A configured title wins; an empty one leaves the tab its own text.
    auto title = [](const std::string& configured, const char* key, const char* builtIn) {
        return configured.empty() ? shellText(key, builtIn) : configured;
    };
    // The position in this list is what ties an entry to its screen. The default icon names are
    // the daytime ones in either theme, as tabIcon recolours the artwork; the animation name alone
    // is chosen by theme.
    return {
        {title(onlineTitle.home, "mainTab_text_home", "Home"), homeicon, animationName("tabbar_home_hover")},
        {title(onlineTitle.quotes, "mainTab_text_market", "Markets"), marketicon,
         animationName("tabbar_quotation_hover")},
        {title(onlineTitle.contract, "trade_contract_title", "Contract"), coicon,
         animationName("tabbar_contract_hover")},
        {title(onlineTitle.assets, "mainTab_text_assets", "Assets"), asseticon, animationName("tabbar_assest_hover")},
    };
}

std::shared_ptr<EXTabbarPlusItem> EXTabbarPlusItem::plusButton() {
    const auto screen = platform::UIScreen::mainScreen().bounds();
    auto button = std::make_shared<EXTabbarPlusItem>();
    // A fifth of the screen, one slot of the full five-slot bar. viewDidLoad later keeps this size
    // and moves only the origin.
    button->setFrame({0, 0, screen.width() * 0.2, platform::UITabBarController::kTabBarHeight});
    const std::string title = shellText("assets_action_transaction", "Trade");
    button->setTitle(title, platform::UIControlStateNormal);
    button->setTitle(title, platform::UIControlStateSelected);
    button->setTitleColor(Keelbase::themeColor("text2"), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::themeColor("text1"), platform::UIControlStateSelected);
    button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(10));
    button->titleLabel()->setTextAlignment(platform::NSTextAlignment::center);
    std::shared_ptr<platform::UIImage> image;
    if (auto bundle = platform::Bundle::main()) {
        if (auto file = bundle->path("ic_trading_tabbar", "svg"))
            image = Keelbase::themeImage("file://" + file->string(), platform::CGSize{46, 46});
        else
            platform::UIImage::noteMissingImage("ic_trading_tabbar");
    }
    // Reached with no image when there is no bundle, no file or no usable artwork, so the button
    // gets a picture in each case, and the rotation below has an image to work on.
    if (!image || image->size().width <= 0) {
        // Without its artwork a raised disc still marks the centre slot.
        const auto colour = Keelbase::themeColor("bText1");
        image = platform::UIGraphicsImageRenderer({46, 46}).image([&](platform::CGContext& ctx) {
            ctx.setFillColor(colour);
            ctx.fillEllipse({0, 0, 46, 46});
        });
    }
    button->setImage(image, platform::UIControlStateNormal);
    // Selected, the arrows stand upright: the same artwork a quarter turn clockwise.
    button->setImage(image->rotated(platform::UIImageOrientation::right), platform::UIControlStateSelected);
    // Otherwise the platform would darken the image while the button is pressed.
    button->setAdjustsImageWhenHighlighted(false);
    return button;
}

void EXTabbarPlusItem::layoutSubviews() {
    UIButton::layoutSubviews();
    const auto w = bounds().width();
    const auto h = bounds().height();
    titleLabel()->setFrame({0, h - 12, w, 12});
    // The icon ends 4.5 above the title, which takes the bottom 12. At a height of 100 the icon
    // covers y 37.5 to 83.5 and the title 88 to 100; below 62.5 the icon's top rises over the
    // button's upper edge.
    imageView()->setFrame({(w - 46) / 2, h - 46 - 12 - 4.5, 46, 46});
}

std::shared_ptr<TabbarController> TabbarController::create(
    std::vector<std::shared_ptr<platform::UIViewController>> tabs, std::vector<TabbarItemAttributes> attributes) {
    auto controller = std::make_shared<TabbarController>();
    // Both lists are stored before the controller is handed out, because viewDidLoad builds the
    // buttons from them.
    controller->attributes_ = std::move(attributes);
    const auto plusIndex = EXTabbarPlusItem::indexOfPlusButtonInTabBar;
    // The insert position exists only with at least two tabs; with fewer, no hub is added and the
    // bar has no centre slot. The attributes get no entry for the hub.
    if (tabs.size() >= plusIndex)
        tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(plusIndex),
                    EXTradeHubController::create(shellText("assets_action_transaction", "Trade")));
    controller->setViewControllers(std::move(tabs));
    return controller;
}

void TabbarController::viewDidLoad() {
    UITabBarController::viewDidLoad();
    auto bar = tabBar();
    bar->setBackgroundColor(Keelbase::themeColor("bBg1"));
    bar->layer()->setShadowColor(Keelbase::themeColor("bTabBarShadow"));
    bar->layer()->setShadowOpacity(0.08f);
    // A negative height casts the shadow upwards, onto the content above the bar.
    bar->layer()->setShadowOffset({0, -4});
    bar->layer()->setShadowRadius(5);
    // shared_from_this needs a controller owned by a shared_ptr, which create provides.
    delegate = std::static_pointer_cast<TabbarController>(shared_from_this());

    const auto slots = viewControllers().size();
    // Leaves before the width is divided by zero slots.
    if (slots == 0) return;
    const auto slotWidth = bar->bounds().width() / static_cast<double>(slots);
    // The controller owns the buttons and they own their tap handlers, so a strong capture would
    // form a cycle and keep the bar alive for ever.
    std::weak_ptr<TabbarController> weak = std::static_pointer_cast<TabbarController>(shared_from_this());
    // Counts the ordinary tabs only, since the centre slot has no attributes: slots 0, 1, 3 and 4
    // read entries 0, 1, 2 and 3.
    std::size_t attribute = 0;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        std::shared_ptr<platform::UIButton> button;
        if (slot == EXTabbarPlusItem::indexOfPlusButtonInTabBar) {
            plus_ = EXTabbarPlusItem::plusButton();
            button = plus_;
            const auto size = plus_->bounds().size;
            // Half the bar's height (home-indicator inset included) less half that
            // inset: the middle of the part above the indicator.
            const auto centreY = kTabBarHeight * EXTabbarPlusItem::multiplierOfTabBarHeight;
            // Centres the button in its slot: with a bar and a screen 375 wide, both slot and
            // button are 75 wide, so slot 2 starts at x 150.
            plus_->setFrame({slotWidth * static_cast<double>(slot) + (slotWidth - size.width) / 2,
                             centreY - size.height / 2, size.width, size.height});
        } else {
            button = std::make_shared<EXTabItemButton>();
            button->setFrame({slotWidth * static_cast<double>(slot), 0, slotWidth, kTabBarHeight});
            const std::string title = attribute < attributes_.size() ? attributes_[attribute].title : "";
            const std::string icon = attribute < attributes_.size() ? attributes_[attribute].imageName : "";
            ++attribute;
            // Without artwork neither state gets an image and the tab shows its title alone.
            if (auto normal = tabIcon(icon, "bText2")) {
                button->setImage(normal, platform::UIControlStateNormal);
                button->setImage(tabIcon(icon, "bText1"), platform::UIControlStateSelected);
            }
            button->setAdjustsImageWhenHighlighted(false);
            button->setTitle(title, platform::UIControlStateNormal);
            button->setTitleColor(Keelbase::themeColor("bText2"), platform::UIControlStateNormal);
            button->setTitleColor(Keelbase::themeColor("bText1"), platform::UIControlStateSelected);
            button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(10));
        }
        button->addTarget(
            [weak, slot](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->tapTab(slot);
            },
            platform::UIControlEventTouchUpInside);
        bar->addSubview(button);
        // Pushed for the centre slot as well, so that a position in items_ is always the slot
        // number refreshItems compares.
        items_.push_back(button);
    }
    refreshItems();
}

bool TabbarController::shouldSelectViewController(platform::UITabBarController&, platform::UIViewController& vc) {
    // The assets and copy-trading tabs need a login; the prompt comes up and the tab stays put.
    if ((dynamic_cast<EXAssetsVc*>(&vc) || dynamic_cast<EXContractFollowUpVC*>(&vc)) && !savedLoginToken()) {
        BusinessTools::presentLogin("");
        return false;
    }
    return true;
}

void TabbarController::didSelectViewController(platform::UITabBarController&, platform::UIViewController& vc) {
    // The contract screen shows the framework's texts in the kit's shared
    // table; every other tab brings back the application's texts.
    if (dynamic_cast<EXNewContractVc*>(&vc)) {
        Swap::EXSwapPlatformSDK::updateContractLan();
        return;
    }
    EXAppLaunchConfig::fillUiDatasource();
}

void TabbarController::tapTab(std::size_t index) {
    userSelectTab(index);
    // Runs after a refused tap too, so the highlight stays with the tab that is really selected.
    refreshItems();
}

void TabbarController::selectIndex(std::size_t index) {
    setSelectedIndex(index);
    refreshItems();
}

void TabbarController::refreshItems() {
    // Before viewDidLoad there are no buttons and this does nothing; the refresh at the end of
    // viewDidLoad catches up with an index selected earlier.
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setSelected(i == selectedIndex());
}

}  // namespace Tradehall
