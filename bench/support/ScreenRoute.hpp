#pragma once

// The route of twenty screens a person logged in moves through, as the
// memory benchmarks walk it: the five tabs, a pair's detail pushed from the
// markets list, the trade hub's spot, grid and margin pages, the P2P home
// pushed from the hub, the assets' spot, futures, P2P and margin pages, the
// deposit and records screens pushed from the assets, and from the home
// page help, staking, the messages and the scanner, each pushed and left.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/RunningProgram.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"

namespace benchprogram {

// The text of the step whose screen never came; empty when the walk ended.
inline std::string walkTwentyScreens(RunningProgram& p) {
    constexpr std::size_t kHome = 0, kMarkets = 1, kTrade = 2, kFutures = 3, kAssets = 4;
    // The tabs' strips and the hub's bar lie in the top 200 points, above
    // anything of the tab bar's that bears the same word.
    const platform::CGRect top{0, 0, 375, 200};
    const auto tab = [&](std::size_t slot) {
        p.touch(*p.tabs()->itemButtons()[slot]);
        p.pump(1.5);
    };
    const auto open = [&](const std::string& text, const platform::CGRect& within) {
        return p.tapText(text, 10, within) ? (p.pump(1.5), true) : false;
    };
    // A screen pushed over the tabs, then left by Escape as its back button
    // leaves it: false when none came or it stayed.
    const auto pushedAndLeft = [&](const std::function<void()>& push) {
        const auto before = p.depth();
        push();
        if (!p.pumpUntil([&] { return p.depth() > before; }, 10)) return false;
        p.pump(1.5);
        p.back();
        return p.pumpUntil([&] { return p.depth() == before; }, 10) && (p.pump(1), true);
    };
    const auto pushedByText = [&](const std::string& text, const platform::CGRect& within) {
        return pushedAndLeft([&] { p.tapText(text, 10, within); });
    };
    const platform::CGRect screen{0, 0, 375, 812};

    tab(kHome);
    tab(kMarkets);
    if (!open("Spot", top)) return "Spot";
    // The list's first-visit guide: any tap on its mask ends a step.
    for (int i = 0; i < 5 && p.findText("Got it"); ++i) {
        p.host().touch({platform::HostTouch::Phase::Began, {187, 600}});
        p.host().touch({platform::HostTouch::Phase::Ended, {187, 600}});
        p.pump(0.5);
    }
    if (!pushedByText("BTC/USDT", screen)) return "BTC/USDT";
    tab(kTrade);
    for (const char* page : {"Grid", "Margin", "Spot"})
        if (!open(page, top)) return page;
    if (!pushedByText("P2P", top)) return "P2P";
    tab(kFutures);
    tab(kAssets);
    for (const char* page : {"Futures", "P2P", "Margin", "Spot"})
        if (!open(page, top)) return std::string("assets ") + page;
    for (const char* pushed : {"Deposit", "Records"})
        if (!pushedByText(pushed, {0, 300, 375, 80})) return pushed;
    tab(kHome);
    for (const char* entry : {"Help", "Staking"})
        if (!pushedByText(entry, {0, 340, 375, 80})) return entry;
    const auto bar = p.findView<Tradehall::EXHomeNavBar>();
    if (!bar) return "the home's bar";
    if (!pushedAndLeft([&] { p.touch(*bar->msgBtn); })) return "messages";
    if (!pushedAndLeft([&] { p.touch(*bar->qrBtn); })) return "the scanner";
    return {};
}

}  // namespace benchprogram
