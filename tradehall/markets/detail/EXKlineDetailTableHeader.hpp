#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/TickItem.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"
#include "tradehall/markets/detail/EXKlineDepthView.hpp"
#include "tradehall/markets/detail/EXKlineETFViews.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/markets/detail/EXKlineTickerHeader.hpp"

namespace Tradehall {

// The chart block of the detail screen: the price block, the menu bar, the
// K-line chart or the depth chart, and the two drop-downs of the menu bar.
// It keeps the indicator choices; the owner keeps the interval.
class EXKlineDetailTableHeader : public platform::UIView {
public:
    static constexpr double kHeight = 622;
    static constexpr double kMenuHeight = 36;
    static constexpr double kChartHeight = 500;
    static constexpr double kGapHeight = 10;
    static constexpr double showMenuDuration = 0.25;
    static constexpr double hideMenuDuration = 0.2;

    static std::shared_ptr<EXKlineDetailTableHeader> create(const CoinMapEntity& pair);
    explicit EXKlineDetailTableHeader(const CoinMapEntity& pair);

    CoinMapEntity coinEntity;
    // Set by an owner that keeps the ETF bar collapsed whatever the pair.
    bool isCloseNetworth = false;
    std::function<void(KLineFilterMenuAction, platform::UIButton&, const std::string&)> onMenuActionCallback;
    std::vector<std::shared_ptr<platform::UIView>> dropDownViews;
    int openedIndex = 0;
    bool opened = false;
    std::weak_ptr<platform::UIButton> dropDownSender;
    std::shared_ptr<platform::UIView> filterContainer, maskbgView;

    const std::shared_ptr<EXKlineTickerHeader>& tickerHeader() const { return tickerHeader_; }
    // Built when first asked for: the detail page keeps it closed, so most
    // opens never show it.
    const std::shared_ptr<EXKlineETFHeader>& etfBar();
    const std::shared_ptr<EXKlineFilterMenu>& menuBar() const { return menuBar_; }
    const std::shared_ptr<EXKLineView>& klineView() const { return klineView_; }
    const std::shared_ptr<EXKlineDepthView>& klineDepthView() const { return klineDepthView_; }
    const std::shared_ptr<KlineScaleDropMenu>& scaleDrop() const { return scaleDrop_; }
    const std::shared_ptr<KlineIndexDropMenu>& indexDrop() const { return indexDrop_; }

    void updateTicker(const TickItem& tick);
    void updateEntity();
    // Shows the ETF bar for a leveraged-token pair, unless the owner closed it.
    void refreshEtfBar();
    // Collapses the ETF bar for good.
    void collapseEtfBar();
    void restoreIndicators();
    // The K-line in the chart's place, the depth chart hidden.
    void showKlinePane();
    void handleMenuAction(KLineFilterMenuAction action, platform::UIButton& sender, const std::string& text);
    void toggleDropDown(int index);
    void closeDropDown(std::function<void()> completion = {});
    void maskViewClicked();

    void layoutSubviews() override;

private:
    void setupDropMenus();
    void openDropDown(int index);
    double dropHeight(int index) const;

    std::shared_ptr<EXKlineTickerHeader> tickerHeader_;
    std::shared_ptr<EXKlineETFHeader> etfBar_;
    double etfBarHeight_ = 0;
    std::shared_ptr<EXKlineFilterMenu> menuBar_;
    std::shared_ptr<platform::UIView> klineContainer_;
    std::shared_ptr<EXKLineView> klineView_;
    std::shared_ptr<EXKlineDepthView> klineDepthView_;
    std::shared_ptr<platform::UIView> gap_;
    std::shared_ptr<KlineScaleDropMenu> scaleDrop_;
    std::shared_ptr<KlineIndexDropMenu> indexDrop_;
};

}  // namespace Tradehall
