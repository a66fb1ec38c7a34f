#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One strategy in the running list: its pair, running time, status, figures
// and grid, with a stop button while it runs. The host sets the callbacks.
class EXQuantOrderListCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXQuantOrderListCell";
    static constexpr platform::CGFloat kHeight = 346;
    EXQuantOrderListCell(platform::UITableViewCellStyle style, const std::string& identifier);

    std::shared_ptr<platform::UILabel> symbolLabel, countTimeLabel, statusLabel;
    std::shared_ptr<platform::UILabel> gridProfitLabel, gridProfitValueLabel;
    std::shared_ptr<platform::UILabel> annualizedYieldLabel, annualizedYieldValueLabel;
    std::shared_ptr<platform::UILabel> positionProfitLabel, positionProfitValueLabel;
    std::shared_ptr<platform::UILabel> priceSectionLabel, priceSectionValueLabel;
    std::shared_ptr<platform::UILabel> gridTypeLabel, gridTypeValueLabel;
    std::shared_ptr<platform::UILabel> initialAmountLabel, initialValueAmountLabel;
    std::shared_ptr<platform::UILabel> gridAmountLabel, gridAmountValueLabel;
    std::shared_ptr<platform::UILabel> entrustDateLabel, entrustDateValueLabel;
    std::shared_ptr<platform::UIButton> stopQuantBtn;
    std::shared_ptr<platform::UIButton> detailQuantBtn;
    std::shared_ptr<platform::UIButton> shareBtn;
    std::optional<EXQuantStrategyListItem> item;
    std::function<void(const std::string&)> closeQuantCallback;
    std::function<void(const std::string&)> detailQuantCallback;

    // Fills every value; a strategy without its grid shows blanks there, never the row's previous strategy.
    void configure(const EXQuantStrategyListItem& strategy);
    void closeBtnTouched();
    void detailBtnTouched();
    // Opens the strategy's share poster; nothing without a strategy.
    void showShare();
    void layoutSubviews() override;
};

}  // namespace Tradehall
