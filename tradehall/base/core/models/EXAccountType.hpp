#pragma once

namespace Tradehall {

// The kinds of account a balance sits in, in their raw order.
enum class EXAccountType : unsigned char { coin, otc, contract, b2c, leverage };

}  // namespace Tradehall
