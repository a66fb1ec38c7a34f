/*
 * Builds a JSON reply by joining the rows first and then wrapping them in an envelope that states
 * their count, so equal counts give identical bytes.
 */
#pragma once

#include <cstddef>
#include <string>

namespace benchsupport {

// A spot open-orders reply of `count` rows, some 420 bytes each.
inline std::string ordersBody(int count) {
    std::string rows;
    // Covers all rows without regrowth; `count` must not be negative, as the cast would make it
    // huge and reserve would throw.
    rows.reserve(static_cast<std::size_t>(count) * 420);
    for (int i = 0; i < count; ++i) {
        if (i) rows += ',';
        // Row 2 gets id 900002 and time 1760000000002, so no two rows share either.
        const std::string id = std::to_string(900000 + i);
        const std::string time = std::to_string(1'760'000'000'000LL + i);
        rows += R"({"id":")" + id +
                R"(","side":"BUY","type":"1","price":"12345.67","volume":"0.010000","deal_volume":"0",)"
                R"("deal_money":"0","remain_volume":"0.010000","avg_price":"0","total_price":"123.4567",)"
                R"("baseCoin":"BTC","countCoin":"USDT","symbol":"btcusdt","status":"1","status_text":"Open",)"
                R"("created_at":")" +
                time + R"(","time_long":")" + time + R"(","source":"","isCloseCancelOrder":"0"})";
    }
    // Zero rows still give valid JSON, with an empty orderList.
    return R"({"code":"0","msg":"suc","data":{"symbol":"btcusdt","count":")" + std::to_string(count) +
           R"(","baseCoinBalance":"1","countCoinBalance":"10000","orderList":[)" + rows + "]}}";
}

}  // namespace benchsupport
