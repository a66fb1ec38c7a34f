#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"

namespace Tradehall {

// The header of the detail page: the chart block and the note of a
// leveraged-token pair. It turns the view model's events into chart updates,
// applies and keeps the chosen interval, asks for older pages when the chart
// reaches its oldest candle, and reports its height to the page.
class EXKlineDetailHeader : public EXView {
public:
    explicit EXKlineDetailHeader(std::shared_ptr<EXKlineDetailNewViewModel> viewModel);

    std::string lastScaleKey;
    bool hasLoadedAllKline = false;
    std::shared_ptr<EXKlineDetailNewViewModel> viewModel;
    std::function<void(double)> heightCallback;
    // Opens the full-screen chart; set by the screen that can push it.
    std::function<void()> openLandscapeCallback;

    const std::shared_ptr<EXKlineDetailTableHeader>& kline();
    const std::shared_ptr<platform::UILabel>& promptLabel();

    void updateEntity(const std::optional<CoinMapEntity>& pair);
    void handleSocketEvent(const EXKlineSocketEvent& event);
    void onPrePageTrigger();
    void applyScale(const std::string& key);
    // The landscape screen closed: its interval and indicators apply here too.
    void applyLandscapeMenu();
    void layoutSubviews() override;

protected:
    void onCreate() override;
    void onBind() override;

private:
    std::shared_ptr<EXKlineDetailTableHeader> kline_;
    std::shared_ptr<platform::UILabel> promptLabel_;
    std::shared_ptr<platform::UIView> gap_;
    rx::DisposeBag disposeBag_;
    eventbus::Subscription prePage_;
    double noteHeight_ = 0;
};

}  // namespace Tradehall
