#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"

namespace platform {
class UILabel;
}  // namespace platform
namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace Tradehall {

class EXNormalAlert;

// A small title over a value: three of them form an order row's figures.
class EXCurrentEntrustDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXCurrentEntrustDetailView> create();
    EXCurrentEntrustDetailView();
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> volumLabel;
    void setRightAligned();
    void layoutSubviews() override;
};

// One open order with its cancel button. The trading screens show the same
// row in their own order tables.
class EXCurrentEntrustTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXCurrentEntrustTC";
    static constexpr double kRowHeight = 111;
    EXCurrentEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier);

    std::function<void(const EXCurrentEntrustEntity&)> cancelBlock;
    EXCurrentEntrustEntity entity;
    const EXCurrentEntrustEntity& order() const { return entity; }

    std::shared_ptr<platform::UILabel> typeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<Keelbase::RepeatButton> cancelBtn;
    std::shared_ptr<EXCurrentEntrustDetailView> priceView;
    std::shared_ptr<EXCurrentEntrustDetailView> volumView;
    std::shared_ptr<EXCurrentEntrustDetailView> actualView;
    std::shared_ptr<platform::UIView> lineV;

    void configure(const EXCurrentEntrustEntity& order);
    void clickCancelBtn();
    // The grid-bot notice last shown, while it is up.
    std::weak_ptr<EXNormalAlert> gridNotice;
};

}  // namespace Tradehall
