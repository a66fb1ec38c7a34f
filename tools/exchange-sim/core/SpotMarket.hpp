#pragma once

#include <functional>
#include <string>

#include <boost/json/array.hpp>

namespace ExchangeSim {

// The exchange's side of the spot market, as trading and valuation see it:
// where a pair's price stands now, deals that orders made (pushed with the
// next round of deals and moving the price there), and resting orders laid
// onto every book frame. The market stream is one.
class SpotMarket {
public:
    virtual ~SpotMarket() = default;

    virtual double lastPrice(const std::string& symbol) = 0;
    virtual void addDeal(const std::string& symbol, const std::string& side, const std::string& price,
                         const std::string& volume) = 0;
    using BookOverlay =
        std::function<void(const std::string& symbol, boost::json::array& asks, boost::json::array& buys)>;
    virtual void setBookOverlay(BookOverlay overlay) = 0;
};

}  // namespace ExchangeSim
