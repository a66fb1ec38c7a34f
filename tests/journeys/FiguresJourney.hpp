#pragma once

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/journeys/ContractJourney.hpp"

namespace journey {

// A journey against replies a hostile proxy rewrote, with the steps its
// screens share.
class FiguresJourney : public ContractJourney {
protected:
    // Every later reply of `path` passes its "data" through `edit` first.
    void rewriteData(const std::string& path, std::function<void(boost::json::value& data)> edit);
    // Logged in as the demo account from the assets tab.
    void logInFromTheAssetsTab();
    // The figure checks on what shows once `seconds` have passed; on a tab
    // with nothing above it, the blank-tab check as well.
    void check(const std::string& where, double seconds = 3);
    // The home, markets or assets tab in front shows something of its own: a
    // row of a list, an empty list's placeholder, or a failed load with its
    // retry. One showing only its bars (the tab bar, segment titles, a search
    // field, a header over no rows) is blank. Other tabs are forms.
    void expectFilledTab(const std::string& where);
    // The first visits explain the markets with a few hints; a tap anywhere closes each.
    void closeHints();
    // Back down the navigation to the tab bar.
    void backToTabs();

    // Every view of type T under `root`, in drawing order.
    template <typename T>
    static void collect(const std::shared_ptr<platform::UIView>& root, std::vector<std::shared_ptr<T>>& out) {
        if (auto typed = std::dynamic_pointer_cast<T>(root)) out.push_back(typed);
        for (const auto& sub : root->subviews()) collect(sub, out);
    }
};

}  // namespace journey
