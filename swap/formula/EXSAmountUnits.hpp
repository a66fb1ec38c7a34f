#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "swap/models/EXLeverTables.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace platform {
class Value;
}  // namespace platform

// Quantity units and a contract's own precisions. Quantities travel in
// contracts; the user may see and type them in coins instead.
namespace Swap {

// The user's unit choice ("EXS_UNIT_VOL"): true shows quantities in coins.
bool isCoin();
std::string volumeUnit(const EXContractsModel& contract);
// The quantity step: `qty_unit` in coins, "0" (whole contracts) otherwise.
std::string volumeDecial(const EXContractsModel& contract);
// How many places a quantity shows at in the current unit: those of the step.
int volumePlaces(const EXContractsModel& contract);
bool isVolumeDecialOne(const EXContractsModel& contract);
// Contracts shown in the current unit, and a typed quantity back into contracts.
std::string volumeDisplay(const EXContractsModel& contract, std::string_view vol);
std::string orignVolum(const EXContractsModel& contract, std::string_view vol);
struct EXSwapPositionModel;
// A position's held and closable contracts in the current unit; "" while its
// contract is unknown.
std::string curQtyVolume(const EXSwapPositionModel& position);
std::string canCloseVolumeDisplay(const EXSwapPositionModel& position);

// The receiver at the stored contract's precisions; "" stays "", an unknown
// or zero id gives the receiver as it reads. Under the kit's rule for
// figures: prices and quantities are amounts, values (a profit, a margin)
// keep their sign; what may not be drawn gives "--".
std::string toPricePrecision(std::string_view self, std::int64_t withContractID);
// A price a formula works out (a liquidation price), which comes out below
// zero when there is none: the sign is kept for the caller to judge.
std::string toWorkedOutPricePrecision(std::string_view self, std::int64_t withContractID);
std::string marketPriceVolPrecision(std::string_view self, std::int64_t withContract);
std::string toValuePrecision(std::string_view self, std::int64_t withContract, bool holdzero);
std::string toVolumePrecision(std::string_view self, std::int64_t withContractID, bool holdZero);
// A leverage as the screens show it, "20X"; "--" for one that is no positive figure.
std::string leverageText(std::string_view level);
std::string marginPrecision(std::string_view self, const std::optional<std::string>& marginCoin, bool holdZero);

namespace EXSTools {
// Large amounts with "K"/"M"/"B", or the Chinese units in a Chinese language.
std::string dealVolumeAmountformat(std::string_view amount, const EXContractsModel* model, bool isKine, int deci);
std::string dealValueAmountformat(std::string_view amount, const EXContractsModel* model);
std::string dealDataFormate(std::string_view number);
std::string dealDecimalPoint(std::string_view number, int digits, int precision);
// A double for charts and drawing only; amounts stay decimal texts. Texts read
// their leading number (0 when none); a value of another kind prints
// "nothing" and gives 0.
double handleDouble(double value);
double handleDouble(int value);
double handleDouble(std::int64_t value);
double handleDouble(std::string_view text);
double handleDouble(const char* text);
double handleDouble(const platform::Value& value);
}  // namespace EXSTools

}  // namespace Swap
