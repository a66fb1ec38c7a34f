#pragma once

#include <memory>
#include <utility>

#include "platform/core/ThreadCheck.hpp"

namespace platform {

// Where a layer keeps the implementation of what it asks of the layers above
// it: a quiet `Default` until the program hands its own in. Lives in the
// application context, so what one run hands in ends with that run.
template <typename Interface, typename Default>
class SeamSlot {
public:
    Interface& get() { return *impl_; }
    std::shared_ptr<Interface> current() const { return impl_; }
    // Hands `impl` in (null: the default); returns the one it replaces.
    std::shared_ptr<Interface> install(std::shared_ptr<Interface> impl) {
        PLATFORM_DCHECK_MAIN_THREAD();
        if (!impl) impl = std::make_shared<Default>();
        std::swap(impl_, impl);
        return impl;
    }

private:
    std::shared_ptr<Interface> impl_ = std::make_shared<Default>();
};

// Hands an implementation in for as long as it lives, then hands back the one
// it replaced: the program holds one for its run, a test one for its case.
// `Interface::install` does the handing.
template <typename Interface>
class ScopedSeam {
public:
    explicit ScopedSeam(std::shared_ptr<Interface> impl) : previous_(Interface::install(std::move(impl))) {}
    ~ScopedSeam() { Interface::install(std::move(previous_)); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

    // The implementation this one stands in front of, for fakes that forward.
    const std::shared_ptr<Interface>& previous() const { return previous_; }

private:
    std::shared_ptr<Interface> previous_;
};

}  // namespace platform
