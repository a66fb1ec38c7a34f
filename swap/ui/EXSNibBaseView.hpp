#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/ui/UIView.hpp"

namespace Keelbase {
class NibBundle;
}

namespace Swap {

// The base of the framework's views whose content comes from an interface
// file named after the most derived class, in the framework's own bundle.
// Create subclasses with `EXSNibBaseView::create<V>(...)`: the file is loaded
// once the object exists, then `onCreate` styles the loaded parts.
class EXSNibBaseView : public platform::UIView {
public:
    template <typename View = EXSNibBaseView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<EXSNibBaseView&>(*view).privateOnCreate();
        return view;
    }

    // The framework's interface files.
    static Keelbase::NibBundle& frameworkBundle();

    explicit EXSNibBaseView(const platform::CGRect& frame = platform::CGRect{});

    // The class name without namespaces: the interface file to load.
    std::string nibName() const;
    // Only asks for a redraw; the content follows its constraints.
    void layoutSubviews() override;

protected:
    // Runs once, after the file's content is in place; never when the file
    // is missing or holds no view.
    virtual void onCreate() {}

private:
    void privateOnCreate();
    bool created_ = false;
};

}  // namespace Swap
