#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

// What one tab shows in the bar.
struct TabbarItemAttributes {
    std::string title;
    std::string imageName;
    std::string selectedAnimation;  // file name, or the bare base name when the file is missing
};

// Titles and icon names of the tabs, read fresh each time the bar is built.
struct TabbarModelConfig {
    // The configured titles for the phone language, read when the bar is built.
    AppPersonalTitleItem onlineTitle = EXAppConfigManager::shared()->personalTitleItem();
    std::string homeicon = "tabbar_home_daytime";
    std::string marketicon = "tabbar_quotation_daytime";
    std::string coicon = "tabbar_contract_daytime";
    std::string asseticon = "tabbar_assest_daytime";

    // The four tabs in bar order: home, markets, contracts, assets.
    std::vector<TabbarItemAttributes> itemAttributes() const;
};

// The raised centre button whose tab is the trading hub.
class EXTabbarPlusItem : public platform::UIButton {
public:
    static std::shared_ptr<EXTabbarPlusItem> plusButton();
    static constexpr std::size_t indexOfPlusButtonInTabBar = 2;
    static constexpr double multiplierOfTabBarHeight = 0.5;

    void layoutSubviews() override;
};

// The main tab bar: four tabs and the centre hub between markets and
// contracts; its own delegate, keeping the assets tab behind login.
class TabbarController : public platform::UITabBarController, public platform::UITabBarControllerDelegate {
public:
    // `tabs` in bar order (four); the hub is inserted at the centre slot.
    static std::shared_ptr<TabbarController> create(std::vector<std::shared_ptr<platform::UIViewController>> tabs,
                                                    std::vector<TabbarItemAttributes> attributes);

    void viewDidLoad() override;
    bool shouldSelectViewController(platform::UITabBarController&, platform::UIViewController& vc) override;
    void didSelectViewController(platform::UITabBarController&, platform::UIViewController& vc) override;

    // A tap on the bar's slot `index` (0-4, the centre included).
    void tapTab(std::size_t index);
    // Selects in code (no login rule), keeping the bar's look in step.
    void selectIndex(std::size_t index);
    // The index of the first tab holding a controller of class T, if any.
    template <class T>
    std::optional<std::size_t> indexOfTab() const {
        for (std::size_t i = 0; i < viewControllers().size(); ++i)
            if (dynamic_cast<T*>(viewControllers()[i].get())) return i;
        return std::nullopt;
    }

    const std::vector<std::shared_ptr<platform::UIButton>>& itemButtons() const { return items_; }
    const std::shared_ptr<EXTabbarPlusItem>& plusButton() const { return plus_; }
    const std::vector<TabbarItemAttributes>& attributes() const { return attributes_; }

private:
    void refreshItems();

    std::vector<TabbarItemAttributes> attributes_;
    std::vector<std::shared_ptr<platform::UIButton>> items_;  // by slot; the centre slot is the plus button
    std::shared_ptr<EXTabbarPlusItem> plus_;
};

}  // namespace Tradehall
