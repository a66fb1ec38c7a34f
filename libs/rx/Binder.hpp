#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/DispatchQueue.hpp"

namespace rx {

// The end of a binding that changes a UI object: elements are applied on the
// main thread (posted there when they arrive elsewhere), and only while the
// target lives; the binder holds it weakly.
template <typename T>
class Binder {
public:
    template <typename Target>
    Binder(const std::shared_ptr<Target>& target, std::type_identity_t<std::function<void(Target&, const T&)>> apply)
        : apply_([weak = std::weak_ptr<Target>(target), apply = std::move(apply)](const T& value) {
              if (auto strong = weak.lock()) apply(*strong, value);
          }) {}

    void onNext(const T& value) const {
        if (platform::DispatchQueue::isMainThread()) {
            apply_(value);
        } else {
            platform::DispatchQueue::main().async([apply = apply_, value] { apply(value); });
        }
    }

private:
    std::function<void(const T&)> apply_;
};

}  // namespace rx
