/*
 * Supplies order book tests with market frames, a trading pair and a window to show a view in.
 * Frames are written as JSON in the exchange's shape and then decoded by the program's own code,
 * so tests work on models made the way live ones are. They come either from the simulator or from
 * levels the test spells out.
 */
#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace booktest {

// Frames as the exchange simulator's market stream builds them.
inline ExchangeSim::MarketStream& simulatorMarket() {
    // Built on first use and shared by all callers in the process. It is never deleted, so it
    // stays valid through the destruction of other statics. It knows only these two pairs.
    static auto* stream = [] {
        std::map<std::string, ExchangeSim::PairQuote> pairs;
        pairs["btcusdt"] = {.price = 27000, .precision = 2, .base = "BTC", .quote = "USDT"};
        pairs["ethusdt"] = {.price = 1800, .precision = 2, .base = "ETH", .quote = "USDT"};
        return new ExchangeSim::MarketStream(ExchangeSim::MarketStreamOptions{.pingInterval = 0, .pushInterval = 0},
                                             std::move(pairs));
    }();
    return *stream;
}

inline platform::Value::Object frameObject(const boost::json::object& frame) {
    // The simulator and the program use different JSON types, so the frame crosses over as text.
    // Text that does not parse to an object becomes an empty object.
    auto value = platform::json::parse(boost::json::serialize(frame));
    return value && value->object() ? *value->object() : platform::Value::Object{};
}

// One decoded depth frame of the simulator for `symbol`, `levels` a side.
inline Tradehall::ContractWsDepthModel simulatorDepth(const std::string& symbol, int levels = 150) {
    const auto channel = "market_" + symbol + "_depth_step0";
    return Tradehall::bookDepthFrame(frameObject(simulatorMarket().depthFrame(channel, symbol, levels)));
}

// A frame of the given [price, amount] levels, best first on each side.
inline Tradehall::ContractWsDepthModel depthOf(const std::vector<std::pair<std::string, std::string>>& asks,
                                               const std::vector<std::pair<std::string, std::string>>& bids) {
    // Levels keep the order given, since nothing here sorts them. Prices pass through double, so
    // "2.50" arrives as 2.5, and std::stod throws on text that is not a number.
    boost::json::array a, b;
    for (const auto& [price, amount] : asks) a.push_back(boost::json::array{std::stod(price), std::stod(amount)});
    for (const auto& [price, amount] : bids) b.push_back(boost::json::array{std::stod(price), std::stod(amount)});
    boost::json::object frame{{"channel", "market_btcusdt_depth_step0"},
                              {"tick", boost::json::object{{"asks", a}, {"buys", b}}}};
    return Tradehall::bookDepthFrame(frameObject(frame));
}

// A ticker frame with a close and a change ratio; none without a close.
inline Tradehall::EXKlineTictModel tickerOf(const std::string& close, const std::string& rose = "0.01") {
    boost::json::object frame{{"channel", "market_btcusdt_ticker"}};
    // With an empty close the frame has a channel but no tick, and the ratio is ignored.
    if (!close.empty()) frame["tick"] = boost::json::object{{"close", close}, {"rose", rose}};
    return Tradehall::EXKlineTictModel::fromDictionary(frameObject(frame));
}

inline Tradehall::CoinMapEntity bookPair(const std::string& symbol, const std::string& base, std::vector<int> steps,
                                         std::string etfOpen = "0") {
    Tradehall::CoinMapEntity pair;
    pair.symbol = symbol;
    pair.coinName = base;
    pair.marketName = "USDT";
    pair.name = base + "/USDT";
    pair.price = "2";
    pair.volume = "4";
    pair.depthArray = std::move(steps);
    // Reads the member because steps has been moved from by now. Steps {2, 1} give the labels "2
    // decimals" and "1 decimals".
    for (int step : pair.depthArray) pair.depthArrayShow.push_back(std::to_string(step) + " decimals");
    pair.etfOpen = std::move(etfOpen);
    return pair;
}

// A window that holds one view at a frame, with a finger for it.
class BookWindow {
public:
    // Touch state is shared by the process, so it is cleared here and again on destruction,
    // keeping a touch from one test out of the next.
    BookWindow() {
        platform::TouchDispatcher::reset();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    ~BookWindow() { platform::TouchDispatcher::reset(); }
    // The window keeps the view as a subview, and layout has run by the time this returns, so
    // frames can be read at once.
    void hold(const std::shared_ptr<platform::UIView>& view, const platform::CGRect& frame) {
        window->addSubview(view);
        view->setFrame(frame);
        window->layoutIfNeeded();
    }
    void layout() { window->layoutIfNeeded(); }
    // Goes straight to the view's centre without checking what lies on top, so lay out and uncover
    // the view first.
    void tap(const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), window.get());
        tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    }
    // Takes window coordinates. The time after the release lets delayed work run before the final
    // layout.
    void tapAt(platform::CGPoint p) {
        window->sendTouch(platform::UITouch::Phase::began, p);
        platform::RunLoop::advance(0.05);
        window->sendTouch(platform::UITouch::Phase::ended, p);
        platform::RunLoop::advance(0.4);
        window->layoutIfNeeded();
    }
    std::shared_ptr<platform::UIWindow> window;
};

// Every localised text reads "L:" and its key.
class MarkedTexts {
    // The texts stay marked for as long as this object lives, so keep it in a named local: a
    // temporary would end at once.
    testsupport::ScopedTexts scope_{[](const std::string& key) { return "L:" + key; }};
};

}  // namespace booktest
