#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// What the latest-price displays show for one ticker frame: the price at the
// pair's decimals, its colour and the fiat value ("≈" sign amount), the
// latter absent when the product is nothing.
struct EXLatestPriceTexts {
    std::string price;
    platform::UIColorPtr color;
    std::optional<std::string> fiat;
};

// Nothing when the frame carries no tick. `passPlaceholder` lets an empty or
// "--" close through unformatted, as the landscape ticker row does.
std::optional<EXLatestPriceTexts> latestPriceTexts(const EXKlineTictModel& ticker, const std::string& pairName,
                                                   bool passPlaceholder);

// "etf_text_networth" ":" text, the net-worth line of the latest-price displays.
std::string netWorthText(const std::string& value);

// The one-button explanation of a leveraged token's net value.
void showEtfNetWorthPrompt();

// The latest-price row of the portrait book: price, fiat value and, for a
// leveraged token, the net-worth band with its explanation button.
class EXOrderNowCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXOrderNowCell";
    EXOrderNowCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UILabel> priceNow;
    std::shared_ptr<platform::UILabel> rmb;
    std::shared_ptr<platform::UILabel> netWorth;
    std::shared_ptr<platform::UIButton> newWorthBtn;
    std::shared_ptr<platform::UIView> netWorthBg;

    void bindTicker(const EXKlineTictModel& ticker, const std::string& pairName);
    void setNetWorth(const std::string& text);
    void clickNetWorth();
};

}  // namespace Tradehall
