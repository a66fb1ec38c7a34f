#pragma once

#include <string>
#include <utility>

namespace Keelbase {

// What a menu entry stands for, for the program's menus and the framework's
// alike; the owner of a menu decides what each does. Two kinds carry a text
// (made through their own makers), and actions are equal when their kind and
// that text are.
class MenuAction {
public:
    enum class Kind {
        changeCoinMap,
        changeOrderType,
        recharge,
        transfer,
        horizontal,
        vertical,
        contractSetting,
        contractCaculator,
        contractGuideLine,
        contractTransfer,
        contractRecord,
        contractSwapInfo,
        contractProfitRecord,
        tradeOrderWayLimit,
        tradeOrderWayMarket,
        leverBorrow,
        leverReturn,
        none,
        // The program's: the pair added to or taken from the favourites.
        favorite,
        // The framework's: `indicator` is what a row's information button reports.
        like,
        indicator,
    };

    constexpr MenuAction(Kind kind = Kind::none) : kind_(kind) {}
    static MenuAction changeCoinMap(std::string pairName) { return {Kind::changeCoinMap, std::move(pairName)}; }
    static MenuAction changeOrderType(std::string text) { return {Kind::changeOrderType, std::move(text)}; }

    Kind kind() const { return kind_; }
    // The pair name or text of the two kinds that carry one; empty for the others.
    const std::string& payload() const { return payload_; }
    bool operator==(const MenuAction& other) const = default;

private:
    MenuAction(Kind kind, std::string payload) : kind_(kind), payload_(std::move(payload)) {}
    Kind kind_;
    std::string payload_;
};

}  // namespace Keelbase
