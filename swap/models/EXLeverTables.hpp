#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"

// The leverage tables behind the leverage choosers: for each whole leverage,
// the largest amount the server's ceilings allow at it. Here, below the
// records that derive them when filled and the screens that load them.
namespace Swap::EXSTools {

// Each whole leverage from min to max mapped to the ceiling of its tier;
// the table stops at the last tier when the tiers end below max.
std::map<std::string, std::string> generateLeverAndMaxCoinDic(std::string_view maxLever, std::string_view minLever,
                                                              const std::map<std::string, std::string>& leverCeiling);
// The same from a ceiling table as the server sends it (leverage to number);
// entries that are not numbers are left out.
std::map<std::string, std::string> generateLeverAndMaxCoinDic(std::string_view maxLever, std::string_view minLever,
                                                              const platform::ValueObject& leverCeiling);

}  // namespace Swap::EXSTools
