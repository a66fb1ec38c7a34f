/*
 * Answers screen measures through keep, which takes a pointer to one optional slot and a
 * computation, and stores the first result under a mutex that the slots share. The bar measures
 * are not stored themselves: they choose between two constants by the kept notch flag, and the
 * drawer width and fitted lengths scale the kept screen width.
 */
#include "swap/ui/EXSGeometry.hpp"

#include <mutex>
#include <optional>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Swap {

namespace {

// Worked out once per run.
struct SwapContractGeometry {
    std::mutex mutex;
    std::optional<platform::CGFloat> width, height, status, drawer;
    std::optional<bool> notched;
};

SwapContractGeometry& kept() {
    return platform::AppContext::current().get<SwapContractGeometry>();
}

template <typename T, typename Compute>
T keep(std::optional<T> SwapContractGeometry::*slot, Compute compute) {
    auto& k = kept();
    {
        std::lock_guard lock(k.mutex);
        if (auto& value = k.*slot) return *value;
    }
    // Computed outside the lock: the computation may read other kept values.
    const T value = compute();
    std::lock_guard lock(k.mutex);
    auto& stored = k.*slot;
    // Two threads may both find the slot empty and compute. The first to store wins, and the later
    // one drops its own result, so both return the same value.
    if (!stored) stored = value;
    return *stored;
}

}  // namespace

std::shared_ptr<platform::UIWindow> newKeyWindow() {
    auto& app = platform::UIApplication::shared();
    if (app.isInBackground()) return nullptr;
    if (auto key = app.keyWindow()) return key;
    auto windows = app.windows();
    // With no key window the first listed one stands in, and an empty list gives null, so callers
    // check the result.
    return windows.empty() ? nullptr : windows.front();
}

platform::CGFloat EXSCREEN_WIDTH() {
    return keep(&SwapContractGeometry::width, [] { return Keelbase::Device_W(); });
}
platform::CGFloat EXS_SCREEN_HEIGHT() {
    return keep(&SwapContractGeometry::height, [] { return Keelbase::Device_H(); });
}
bool EXISIPhoneX() {
    return keep(&SwapContractGeometry::notched, [] {
        auto window = newKeyWindow();
        return window && window->safeAreaInsets().bottom > 0;
    });
}
platform::CGFloat EXNAV_TOP() {
    return EXISIPhoneX() ? 24 : 0;
}
platform::CGFloat EXTABBAR_HEIGHT() {
    return EXISIPhoneX() ? 83 : 49;
}
platform::CGFloat EX_TABBAR_BOTTOM() {
    return EXISIPhoneX() ? 34 : 0;
}
platform::CGFloat EX_NAV_STATUS_HEIGHT() {
    return keep(&SwapContractGeometry::status, [] { return Keelbase::getStatusHeight2(); });
}
platform::CGFloat EX_NAV_SCREEN_HEIGHT() {
    return EX_NAV_STATUS_HEIGHT() + 44;
}
platform::CGFloat exs_dr_Width() {
    // Reading the width here enters keep a second time. std::mutex is not recursive, so this works
    // only because keep holds no lock while it computes. A 375-point screen gives 280.
    return keep(&SwapContractGeometry::drawer, [] { return EXSCREEN_WIDTH() * 0.7466666666666667; });
}

platform::CGFloat exs_fitted(platform::CGFloat designValue) {
    // On a 414-point screen a design length of 100 becomes 100 * 414 / 375 = 110.4.
    return designValue * EXSCREEN_WIDTH() / 375;
}

}  // namespace Swap
