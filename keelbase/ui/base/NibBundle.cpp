/*
 * Keeps named view builders in a map behind a mutex, and on load runs one and pins its result to
 * the owner.
 */
#include "keelbase/ui/base/NibBundle.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

void NibBundle::registerNib(const std::string& name, Loader loader) {
    std::lock_guard lock(mutex_);
    if (loader)
        loaders_[name] = std::move(loader);
    else
        loaders_.erase(name);
}

bool NibBundle::hasNib(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return loaders_.count(name) != 0;
}

std::shared_ptr<platform::UIView> NibBundle::load(const std::string& name, platform::UIView& owner) const {
    Loader loader;
    {
        // The loader is copied under the lock and run after its release, so a loader that uses
        // this same bundle, for nested content say, does not deadlock on the non-recursive mutex.
        std::lock_guard lock(mutex_);
        auto found = loaders_.find(name);
        if (found != loaders_.end()) loader = found->second;
    }
    if (!loader) return nullptr;
    auto content = loader(owner);
    if (!content) return nullptr;
    owner.addSubview(content);
    // Requires an owner already held by a shared_ptr, so loading cannot happen in its constructor.
    auto self = owner.shared_from_this();
    constraints::makeConstraints(content,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self).inset(0); });
    return content;
}

}  // namespace Keelbase
