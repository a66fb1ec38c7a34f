#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {

// The readable name of a seam's interface, for the failure and the start-up check.
std::string seamName(const std::type_info& interface);

// A call through a seam nothing was handed in for: a forgotten install at
// start-up would otherwise be a tap that silently does nothing.
[[noreturn]] void missingSeam(const std::type_info& interface);

// Every seam the program's code can call through, known from its first use
// in the code (a static initialiser), so start-up can check them all.
struct SeamEntry {
    const std::type_info* interface;
    bool (*installed)();
};
bool registerSeam(SeamEntry entry);
const std::vector<SeamEntry>& knownSeams();
// The names of the known seams the current application context has nothing for.
std::vector<std::string> missingSeams();
// Aborts naming every missing seam, in debug builds; nothing in release ones.
void checkSeamsInstalled();

// Where a layer keeps the implementation of what it asks of the layers above
// it. Empty until the program (or a test) hands one in; there is no quiet
// stand-in. Lives in the application context, so what one run hands in ends
// with that run.
template <typename Interface>
class SeamSlot {
public:
    // The slot of the current application context.
    static SeamSlot& current() {
        (void)registered;
        return AppContext::current().get<SeamSlot>();
    }
    Interface& get() {
        if (!impl_) missingSeam(typeid(Interface));
        return *impl_;
    }
    // The same, held: for work that runs on another queue.
    std::shared_ptr<Interface> held() {
        if (!impl_) missingSeam(typeid(Interface));
        return impl_;
    }
    bool installed() const { return impl_ != nullptr; }
    // Hands `impl` in (null: none); returns the one it replaces.
    std::shared_ptr<Interface> install(std::shared_ptr<Interface> impl) {
        PLATFORM_DCHECK_MAIN_THREAD();
        std::swap(impl_, impl);
        return impl;
    }

private:
    static bool installedNow() {
        auto* slot = AppContext::current().find<SeamSlot>();
        return slot && slot->installed();
    }
    static inline const bool registered = registerSeam({&typeid(Interface), &SeamSlot::installedNow});

    std::shared_ptr<Interface> impl_;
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
