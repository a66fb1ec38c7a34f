#pragma once

#include <string>
#include <string_view>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// Photos the program uploads are kept and served on the exchange's own
// address under this path; an area that takes an uploaded photo's address
// checks it starts with the base.
inline constexpr std::string_view kUploadsPath = "/uploads/";
inline std::string uploadsBase(const Request& request) { return request.origin() + std::string(kUploadsPath); }

}  // namespace ExchangeSim
