#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "swap/models/EXContractInfoRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The calculator tabs, in display order.
enum class CalculatorVCType { profirt = 0, forceClose = 1, close = 2 };
// The kinds of input row.
enum class CalculatorInputType { lever = 0, openPrice, closePrice, amount, posiAmount, marginAmount, reurnRate };

// One calculator row, shared by the row lists, the cells and the computations.
struct EXSInputItemModel {
    std::string title;
    std::string placeHoder;
    std::string value;
    std::string unit;
    CalculatorInputType type = CalculatorInputType::lever;
    std::int64_t decimal = 0;

    using List = std::vector<std::shared_ptr<EXSInputItemModel>>;
    // Fresh input rows of a tab, titles read in the current language.
    static List getAllInputList(CalculatorVCType vcType);
    // Fresh result rows of a tab with their placeholders.
    static List getresultShowList(CalculatorVCType vcType);
};

// The chosen contract, the leverage and the contract's ladder, shared by the
// calculator's pages. Create with std::make_shared: the ladder request holds
// it weakly.
class EXSwapDataViewModel : public std::enable_shared_from_this<EXSwapDataViewModel> {
public:
    // Called after ladder data has been applied; one slot, the last writer wins.
    std::function<void()> updateData;
    std::optional<EXContractsModel> contractModel;
    std::map<std::string, std::string> leverAndMaxCoinDic;
    std::string leverage = "20";
    std::string swapType = "--";

    const std::optional<EXSwapItemModel>& itemModel() const { return itemModel_; }
    // Derives the contract and its name from the item; none leaves both.
    void setItemModel(std::optional<EXSwapItemModel> item);

    // Asks for the contract's ladder; a reply for a contract that is no longer
    // the chosen one is dropped, so it never lends its tiers to another.
    void fetchLadderInfo();
    // Applies a ladder reply here and to the stored contract of the same id.
    void updateSelf(const EXContractsModel& model, const EXContractLadderInfo& info);

    // The largest position at the current leverage with its unit; "" without one.
    std::string maxCoinTipLabelText() const;

private:
    std::optional<EXSwapItemModel> itemModel_;
    // One generation per chosen contract: another one drops the ladder replies asked before.
    Keelbase::LatestRequest chosenContract_;
};

}  // namespace Swap
