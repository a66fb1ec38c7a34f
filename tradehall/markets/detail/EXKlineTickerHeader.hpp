#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/TickItem.hpp"

namespace Tradehall {

// The price block over the detail chart: the last price large, its fiat
// value and the change under it, the day's high, low and volume on the right.
class EXKlineTickerHeader : public platform::UIView {
public:
    static constexpr double kHeight = 76;
    static std::shared_ptr<EXKlineTickerHeader> create(const platform::CGRect& frame = {});
    explicit EXKlineTickerHeader(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> priceLabel, rmbLabel, rateLabel;
    std::shared_ptr<platform::UIView> rightBg, centerGap;
    std::shared_ptr<platform::UILabel> hTitleLabel, lTitleLabel, vTitleLabel;
    std::shared_ptr<platform::UILabel> hLabel, lLabel, vLabel;

    void update(const std::optional<TickItem>& tick, const CoinMapEntity& pair);
    void layoutSubviews() override;
};

}  // namespace Tradehall
