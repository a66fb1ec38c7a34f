#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"

namespace Tradehall {

// The spot segment's pages: one zone list per quote market under a strip of
// quote titles. The shown page alone is subscribed and receives the stream's
// tickers; a page switch cancels the batch and subscribes the new page 0.3
// seconds later, so one batch is live at a time.
class EXMarketSpotPages : public std::enable_shared_from_this<EXMarketSpotPages> {
public:
    static constexpr double kSubscribeDelay = 0.3;
    static constexpr platform::CGFloat kQuoteBarHeight = 40;

    // Lays its strip and pages out inside the host's view and follows the
    // zone builder and the market stream.
    static std::shared_ptr<EXMarketSpotPages> create(const std::shared_ptr<platform::UIViewController>& host,
                                                     platform::CGFloat top);
    ~EXMarketSpotPages();

    std::vector<std::string> quotes;
    std::vector<std::shared_ptr<EXMarketListVc>> pages;
    std::size_t shownIndex = 0;

    // Makes a page per quote market once the builder has published them.
    void bindMarkets(const EXFullMarkets& markets);
    void show(std::size_t index);
    // Host appearance.
    void appear();
    void disappear();

    const std::vector<std::shared_ptr<platform::UIButton>>& quoteButtons() const { return quoteButtons_; }

    // A stream ticker for the shown page; the hub routes them here.
    void routeTicker(const std::string& pair, const EXTickerModel& ticker);

private:
    void scheduleSubscription();

    std::weak_ptr<platform::UIViewController> host_;
    platform::CGFloat top_ = 0;
    std::shared_ptr<platform::UIView> quoteBar_;
    std::vector<std::shared_ptr<platform::UIButton>> quoteButtons_;
    std::optional<platform::TaskId> subscribeTask_;
    bool visible_ = false;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
