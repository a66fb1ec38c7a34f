#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/trade/EXBouncedView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One entry of the sheet: a card with the icon over the entry's name.
class EXMenuItemView : public platform::UIView {
public:
    static std::shared_ptr<EXMenuItemView> create();
    EXMenuItemView();
    std::shared_ptr<EXBouncedModel> model = EXBouncedModel::create();
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> nameLabel;
    void configure(const std::shared_ptr<EXBouncedModel>& entry);

private:
    void build();
};

// The bottom sheet of the trading hub's more button: a title strip with a
// close button over a grid of entries, four a row. Choosing an entry closes
// the sheet and then hands its action to the presenter.
class EXSpotMenuSheet : public platform::UIView {
public:
    static constexpr double kChoiceDelay = 0.1;
    static std::shared_ptr<EXSpotMenuSheet> create(const platform::CGRect& frame);
    explicit EXSpotMenuSheet(const platform::CGRect& frame);

    std::vector<std::shared_ptr<EXBouncedModel>> sudokudatas;
    std::function<void(const EXBouncedModelAction&)> menuItemCallback;
    std::shared_ptr<platform::UIView> titleBg;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> closeBtn;
    const std::vector<std::shared_ptr<EXMenuItemView>>& items() const { return items_; }

    // Lays the entries out again from `sudokudatas`.
    void reloadData();
    void choose(std::size_t index);
    void dismiss();
    void layoutSubviews() override;
    // The title strip, the rows of entries and the gap under them.
    platform::CGSize intrinsicContentSize() const override;

private:
    void build();
    std::vector<std::shared_ptr<EXMenuItemView>> items_;
};

}  // namespace Tradehall
