#pragma once

namespace Tradehall {

// Which pair of accounts the transfer screen starts with.
enum class EXTransferFlow { exchangeToOther, otcToExchange, contractToExchagne, leverageToExchagne };

}  // namespace Tradehall
