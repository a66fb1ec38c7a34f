#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {
class UIView;
}

namespace Keelbase {

// A bundle's interface files: layout builders registered under the plain
// class name of the view they fill. Each builds the file's first top-level
// view for its owner and connects the owner's outlets. The program and the
// contract framework each keep their own bundle.
class NibBundle {
public:
    using Loader = std::function<std::shared_ptr<platform::UIView>(platform::UIView& owner)>;

    // A null loader removes the file.
    void registerNib(const std::string& name, Loader loader);
    bool hasNib(const std::string& name) const;
    // Builds the file named `name` for `owner` and pins it to the owner's
    // four edges. Null, with nothing added, when there is no such file or
    // its first object is not a view.
    std::shared_ptr<platform::UIView> load(const std::string& name, platform::UIView& owner) const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Loader> loaders_;
};

}  // namespace Keelbase
