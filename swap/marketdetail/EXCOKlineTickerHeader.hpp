#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/marketdetail/EXSTickItem.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// The top of the contract detail header: the last price large with the
// fiat value and change under it, and a two-by-two grid of high, low,
// 24-hour volume and traded value at the right.
class EXCOKlineTickerHeader : public platform::UIView {
public:
    static constexpr double kHeight = 76;
    static constexpr double kMinBoxWidth = 56;
    static std::shared_ptr<EXCOKlineTickerHeader> create(const platform::CGRect& frame = {});
    explicit EXCOKlineTickerHeader(const platform::CGRect& frame);

    std::shared_ptr<SLSwapVerDetailView> high, low, volCoin, volUSDT;
    std::shared_ptr<platform::UILabel> priceLabel, rmbLabel, rateLabel;

    const EXSCoinMapEntity& coinEntity() const { return coinEntity_; }
    // Renews the volume title with the contract's name.
    void setCoinEntity(const EXSCoinMapEntity& entity);
    void updateSwapTicker(const std::optional<EXSTickItem>& ticker, const EXSCoinMapEntity& entity);
    // A label's text width in its font, never under 56 points.
    static double getWidth(const platform::UILabel& label);

private:
    void layoutTickers();
    EXSCoinMapEntity coinEntity_;
};

}  // namespace Swap
