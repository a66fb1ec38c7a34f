#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace Swap {

// The rules of the insurance-fund tab: which margin coin is shown, when a
// coin change asks for its fund, how balances are written, and that only
// the replies of the coin chosen last land. The screen draws what it hands
// over and calls `changeCoin` for every coin it is given.
class EXSwapInsuranceFundViewControllerViewModel
    : public std::enable_shared_from_this<EXSwapInsuranceFundViewControllerViewModel> {
public:
    static std::shared_ptr<EXSwapInsuranceFundViewControllerViewModel> create();
    EXSwapInsuranceFundViewControllerViewModel();

    // What one history reply gives the chart and the list.
    struct History {
        std::string chartYPrecision;
        std::vector<EXContractInfoDetailCellModel> points;  // reply order
        std::vector<EXContractInfoDetailCellModel> rows;    // newest first
    };

    // The margin coins offered, as the public information had them when the
    // model was made.
    std::vector<std::string> depositCoinList;
    std::optional<std::string> lastCoin = std::string();
    int page = 1;
    int limit = 20;

    // A new coin is being shown: its name and its decimals.
    std::function<void(const std::string& coin, const std::string& precision)> onCoin;
    // The fund's balance of the shown coin, written to its decimals.
    std::function<void(const std::string& amount)> onBalance;
    std::function<void(const History& history)> onHistory;
    // The shown coin has no fund: what was shown belongs to another coin.
    std::function<void()> onNoFund;

    // Loads the coin's fund unless it is the one shown; false when nothing
    // was asked for.
    bool changeCoin(const std::optional<std::string>& coin);
    const std::optional<std::string>& coin() const { return coin_; }
    // Where the coin sheet marks `coin`: its place in the list, or 0.
    int selectedCoinIndex(const std::optional<std::string>& coin) const;

    static std::string marginPrecision(const std::string& coin);
    static std::string amountText(const std::string& amount, const std::string& precision);
    static std::string getChartYPrecision(const EXSInstranceModel& model, const std::optional<std::string>& coin);
    static std::vector<EXContractInfoDetailCellModel> lineData(const EXSInstranceModel& model,
                                                               const std::optional<std::string>& coin);
    static std::vector<EXContractInfoDetailCellModel> instranceHistoryCellData(const EXSInstranceModel& model,
                                                                               const std::optional<std::string>& coin);
    // The original coin the fund of a margin coin is kept under, if any.
    static std::optional<std::string> originalCoinOf(const std::optional<std::string>& coin);

private:
    void requestInstruceBlanceInfoData(const std::string& originalCoin, Keelbase::LatestRequest::Ticket ticket);
    void requestInstruceInfoData(const std::string& originalCoin, Keelbase::LatestRequest::Ticket ticket);

    std::optional<std::string> coin_;
    // One generation per coin asked for: a slower reply of an earlier coin never lands.
    Keelbase::LatestRequest latest_;
};

}  // namespace Swap
