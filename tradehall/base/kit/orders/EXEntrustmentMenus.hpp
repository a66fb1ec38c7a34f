#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class UIButton;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// What a filter menu entry chooses.
enum class EXEntrustMenuAction { mixCoinMap, entrustmentType, orderType, orderState, none };

// The option texts of an entry's sheet, in sheet order; none for the pair and `none`.
std::vector<std::string> entrustMenuTitles(EXEntrustMenuAction action);
// The filter values of those options, in the same order.
std::vector<std::string> entrustMenuValues(EXEntrustMenuAction action);

// One entry of the order filter bar: its button title and the filter key it sets.
struct EXEntrustMenuItem : EXBaseModel {
    std::string title;
    EXEntrustMenuAction action = EXEntrustMenuAction::none;
    std::string paramKey;

    // Pair, order type, side and status, in bar order.
    static std::vector<EXEntrustMenuItem> getMenuItems();
};

// The filter bar over the order lists: one drop-down button per entry. The
// status entry starts hidden; the history page shows it.
class EXEntrustmentMenus : public platform::UIView {
public:
    static constexpr double kHeight = 46;
    static std::shared_ptr<EXEntrustmentMenus> create(std::vector<EXEntrustMenuItem> items);

    std::function<void(const EXEntrustMenuItem&)> onMenuActionCallback;
    std::vector<EXEntrustMenuItem> titles;
    std::vector<std::shared_ptr<platform::UIButton>> menuItems;
    std::shared_ptr<platform::UIView> topSeperator;
    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UIView> bottomSeperator;

    void menuDidTap(platform::UIButton& sender);
    // Lays the bar out at once, so it can run inside an animation.
    void setItemHidden(std::size_t index, bool hidden);
    void setItemTitle(std::size_t index, const std::string& title);

    void layoutSubviews() override;

private:
    void buildMenus();
};

}  // namespace Tradehall
