#pragma once

// The market stream's frames as the server writes them, before compression,
// for the benchmarks that feed them to the stream client.
#include <cstdint>
#include <cstdio>
#include <string>

namespace benchframes {

inline std::string fixedText(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// A 24-hour ticker of one pair, its figures around `close`.
inline std::string tickerFrame(const std::string& symbol, double close) {
    return R"({"channel":"market_)" + symbol + R"(_ticker","ts":1700000000123,"tick":{"amount":")" +
           fixedText(close * 5321.5, 4) + R"(","close":")" + fixedText(close, 2) + R"(","high":")" +
           fixedText(close * 1.02, 2) + R"(","low":")" + fixedText(close * 0.97, 2) + R"(","open":")" +
           fixedText(close * 0.99, 2) + R"(","rose":"0.0101","vol":"5321.5000"}})";
}

// A pushed book of `levels` asks and as many bids ("buys").
inline std::string depthFrame(int levels) {
    std::string asks, buys;
    for (int i = 0; i < levels; ++i) {
        if (i) asks += ",", buys += ",";
        asks += "[\"" + fixedText(27000.0 + i * 0.5, 2) + "\",\"" + fixedText(0.1 + i * 0.013, 4) + "\"]";
        buys += "[\"" + fixedText(26999.5 - i * 0.5, 2) + "\",\"" + fixedText(0.2 + i * 0.011, 4) + "\"]";
    }
    return R"({"channel":"market_btcusdt_depth_step0","ts":1700000000123,"tick":{"asks":[)" + asks + R"(],"buys":[)" +
           buys + "]}}";
}

// A history reply of `bars` one-minute bars, oldest first; with `dealFields`
// every bar also carries its "ds" and "tradeId".
inline std::string klinePageFrame(int bars, bool dealFields) {
    std::string page;
    for (int i = 0; i < bars; ++i) {
        if (i) page += ",";
        const double open = 27000.0 + (i % 17) * 3.1;
        page += R"({"id":)" + std::to_string(1700000000 - (bars - i) * 60) + R"(,"open":")" + fixedText(open, 2) +
                R"(","close":")" + fixedText(open + 2.5, 2) + R"(","high":")" + fixedText(open + 4.0, 2) +
                R"(","low":")" + fixedText(open - 1.5, 2) + R"(","vol":")" + fixedText(12.5 + i, 4) +
                R"(","amount":")" + fixedText((12.5 + i) * open, 4) + "\"";
        if (dealFields) page += R"(,"ds":"","tradeId":")" + std::to_string(i) + "\"";
        page += "}";
    }
    return R"({"event_rep":"rep","channel":"market_btcusdt_kline_1min","cb_id":"Klinebtcusdt","ts":1700000000123,)"
           R"("status":"ok","data":[)" +
           page + "]}";
}

// A reply of the latest `count` deals.
inline std::string tradeFrame(int count) {
    std::string deals;
    for (int i = 0; i < count; ++i) {
        if (i) deals += ",";
        deals += R"({"id":)" + std::to_string(9000 + i) + R"(,"side":")" + (i % 2 ? "BUY" : "SELL") + R"(","price":")" +
                 fixedText(27000.0 + i, 2) + R"(","vol":")" + fixedText(0.01 * (i + 1), 4) + R"(","amount":")" +
                 fixedText(270.0 * (i + 1), 4) + R"(","ts":)" + std::to_string(1700000000000LL + i) + R"(,"ds":""})";
    }
    return R"({"event_rep":"rep","channel":"market_btcusdt_trade_ticker","cb_id":"KlineOrderHistorybtcusdt",)"
           R"("ts":1700000000123,"status":"ok","data":[)" +
           deals + "]}";
}

}  // namespace benchframes
