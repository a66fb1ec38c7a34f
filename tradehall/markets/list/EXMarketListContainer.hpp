#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

class EXMarketListVc;
class EXMarketSpotPages;

// The spot page of the markets tab: one zone list per quote market, the
// shown one alone subscribed and fed with tickers.
class EXMarketListContainer : public BaseVC, public EXTradeCmdProtocal {
public:
    static constexpr double kReviewApplyDelay = 3.0;

    static std::shared_ptr<EXMarketListContainer> create() { return std::make_shared<EXMarketListContainer>(); }
    ~EXMarketListContainer() override;
    // Kept for callers that title their pages; the page shows no title of its own.
    static std::shared_ptr<EXMarketListContainer> create(std::string title);
    // The shown spot pairs the review carries: it is asked for while it lacks one.
    static std::vector<std::string> listedSymbols();

    // Position of the shown list among the market store's quote groups.
    std::size_t selectedIndex = 0;
    std::optional<EXTradeCmd> lastTradeCmd;
    // The zone lists, one per quote group; made with the view.
    std::shared_ptr<EXMarketSpotPages> spotPages;

    // Shows the group named `symbol` (the last one of that name; the first
    // group when none matches); `action` is not used.
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
    // The zone list on screen, or none before the markets arrived.
    std::shared_ptr<EXMarketListVc> shownList() const;
    // Lays the quote bar out again.
    void reloadTitles();
    // Refreshes every zone list's records from the latest review renewal.
    void applyPendingReview();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // A review reply: every zone list's records, and the shown rows at once.
    void showReview(const platform::ValueObject& review);

    std::shared_ptr<platform::ValueObject> pendingReview_;
    // The dictionary of the review reply last applied, compared by identity:
    // a new one is a new reply, the same one a ticker's renewal.
    std::shared_ptr<platform::ValueObject> shownReview_;
    std::optional<platform::TaskId> reviewTask_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
