#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One entry of the trading tab sheet.
class EXTradingTabSheetModel {
public:
    static std::shared_ptr<EXTradingTabSheetModel> create(int type, std::shared_ptr<platform::UIImage> image,
                                                          std::string name, bool isSelected) {
        return std::make_shared<EXTradingTabSheetModel>(type, std::move(image), std::move(name), isSelected);
    }
    EXTradingTabSheetModel(int type, std::shared_ptr<platform::UIImage> image, std::string name, bool isSelected)
        : type(type), image(std::move(image)), name(std::move(name)), isSelected(isSelected) {}

    const int type;
    const std::shared_ptr<platform::UIImage> image;
    const std::string name;
    bool isSelected = false;
};

using EXTradingTabSheetCallback = std::function<void(std::shared_ptr<EXTradingTabSheetModel>)>;

// A row of the sheet: icon, title, a check mark on the chosen mode, and a
// tap area across the row.
class EXTradingTabSheetItemView : public platform::UIView {
public:
    static std::shared_ptr<EXTradingTabSheetItemView> create();
    EXTradingTabSheetItemView();

    EXTradingTabSheetCallback clickedCallbak;

    const std::shared_ptr<platform::UIImageView>& iconV() const { return iconV_; }
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::UIImageView>& statusV() const { return statusV_; }
    const std::shared_ptr<platform::UIButton>& backV() const { return backV_; }

    const std::shared_ptr<EXTradingTabSheetModel>& item() const { return item_; }
    // Shows the entry's image and name and the check mark when it is selected.
    void setItem(std::shared_ptr<EXTradingTabSheetModel> item);

private:
    void setupSubviews();
    void bindActions();

    std::shared_ptr<platform::UIImageView> iconV_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIImageView> statusV_;
    std::shared_ptr<platform::UIButton> backV_;
    std::shared_ptr<EXTradingTabSheetModel> item_;
};

}  // namespace Tradehall
