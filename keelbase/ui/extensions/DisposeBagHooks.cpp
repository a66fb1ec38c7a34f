#include "keelbase/ui/extensions/DisposeBagHooks.hpp"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

namespace {

constexpr const char* kDisposeBagKey = "Keelbase.disposeBagContext";
constexpr const char* kBindingBagKey = "Keelbase.disposeBagForBindingContext";

using BagPtr = std::shared_ptr<rx::DisposeBag>;

// One recursive lock per owner, picked by the owner's address. Owners that
// share a stripe only wait for each other briefly; nothing runs user code
// while holding it.
std::recursive_mutex& lockFor(const void* owner) {
    static std::array<std::recursive_mutex, 64> stripes;
    return stripes[std::hash<const void*>{}(owner) % stripes.size()];
}

template <typename Owner>
rx::DisposeBag& readSlot(Owner& owner, const char* key) {
    std::lock_guard lock(lockFor(&owner));
    std::any& slot = owner.associatedObject(key);
    // A value of any other kind under the key is replaced by a new bag.
    if (auto* bag = std::any_cast<BagPtr>(&slot); bag && *bag) return **bag;
    auto bag = std::make_shared<rx::DisposeBag>();
    slot = bag;
    return *bag;
}

template <typename Owner>
void writeSlot(Owner& owner, const char* key, rx::DisposeBag bag) {
    auto fresh = std::make_shared<rx::DisposeBag>(std::move(bag));
    BagPtr previous;
    {
        std::lock_guard lock(lockFor(&owner));
        std::any& slot = owner.associatedObject(key);
        if (auto* old = std::any_cast<BagPtr>(&slot)) previous = std::move(*old);
        slot = std::move(fresh);
    }
    // The old bag ends its subscriptions here, outside the lock.
}

}  // namespace

rx::DisposeBag& disposeBag(platform::UIView& owner) {
    return readSlot(owner, kDisposeBagKey);
}
void setDisposeBag(platform::UIView& owner, rx::DisposeBag bag) {
    writeSlot(owner, kDisposeBagKey, std::move(bag));
}
rx::DisposeBag& disposeBagForBinding(platform::UIView& owner) {
    return readSlot(owner, kBindingBagKey);
}
void setDisposeBagForBinding(platform::UIView& owner, rx::DisposeBag bag) {
    writeSlot(owner, kBindingBagKey, std::move(bag));
}
void bindUI(platform::UIView& owner) {
    writeSlot(owner, kBindingBagKey, rx::DisposeBag());
}

rx::DisposeBag& disposeBag(platform::UIViewController& owner) {
    return readSlot(owner, kDisposeBagKey);
}
void setDisposeBag(platform::UIViewController& owner, rx::DisposeBag bag) {
    writeSlot(owner, kDisposeBagKey, std::move(bag));
}
rx::DisposeBag& disposeBagForBinding(platform::UIViewController& owner) {
    return readSlot(owner, kBindingBagKey);
}
void setDisposeBagForBinding(platform::UIViewController& owner, rx::DisposeBag bag) {
    writeSlot(owner, kBindingBagKey, std::move(bag));
}
void bindUI(platform::UIViewController& owner) {
    writeSlot(owner, kBindingBagKey, rx::DisposeBag());
}

}  // namespace Keelbase
