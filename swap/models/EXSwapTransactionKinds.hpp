#pragma once

namespace Swap {

// The kind of an order list or order cell.
enum class EXSwapTransactionType { current, history, detail, profitRecord };

// The kind of rows an order list shows.
enum class EXSwapTransactionPriceType { limit, plan, position };

}  // namespace Swap
