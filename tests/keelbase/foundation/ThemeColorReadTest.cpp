#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <set>
#include <thread>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

// Counts allocations made on a thread while it asks to be watched, so the
// colour-read path can be held to "no allocation after the first load".
namespace {
thread_local bool watching = false;
thread_local std::size_t allocations = 0;
}  // namespace

// Out of line: inlined into a caller, a delete's free would meet the
// operator new that made the block and read as a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (watching) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// Every other form a library may call is routed the same way, so no block is
// freed by a different family than the one that made it (sanitizers check).
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (watching) ++allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace Keelbase;

namespace {

class ThemeColorReadTest : public themetest::ThemeFixture {};

}  // namespace

TEST_F(ThemeColorReadTest, ReadsAfterTheFirstLoadAllocateNothing) {
    EXTheme::dayKLineNight().active();
    EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active();
    ThemeView::bg();  // first load of each mode
    ThemekLine::up();
    ThemeView::mask();

    watching = true;
    allocations = 0;
    for (int i = 0; i < 100; ++i) {
        ThemeView::bg();
        ThemeLabel::colorLite();
        ThemekLine::up();
        ThemekLine::labcolorLite();
        ThemeView::mask();
        UIColorEx().bBg1();
        UIColorEx(UIColorEx::kLine).up1();
        themeColor("kline.down15");
        EXThemeManager::isNight(UIColorEx::kLine);
    }
    watching = false;
    EXPECT_EQ(allocations, 0u);
}

TEST_F(ThemeColorReadTest, ConcurrentFirstReadsLoadEachFileOnce) {
    std::atomic<bool> go{false};
    std::vector<const ColorConfiguration*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = &configuartion(i % 2 ? UIColorEx::Color::dark : UIColorEx::Color::light);
        });
    }
    go = true;
    for (auto& t : threads) t.join();
    std::set<const ColorConfiguration*> distinct(seen.begin(), seen.end());
    EXPECT_EQ(distinct.size(), 2u);
    for (auto* config : distinct) EXPECT_FALSE(config->empty());
}
