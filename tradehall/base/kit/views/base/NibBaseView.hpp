#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The base of views whose layout comes from an interface file named after
// the class. Our interface files are layout builders registered under the
// plain class name: each builds the content for its owner and connects the
// owner's outlets. Create subclasses with `NibBaseView::create<V>(...)` so the
// content is loaded and `onCreate` reaches the subclass.
class NibBaseView : public platform::UIView {
public:
    // Builds the file's first top-level object for `owner`, or null when the
    // file holds none.
    using NibLoader = std::function<std::shared_ptr<platform::UIView>(NibBaseView& owner)>;

    // Makes `loader` the interface file of the class named `className`.
    static void registerNib(const std::string& className, NibLoader loader);
    static bool hasNib(const std::string& className);

    template <typename View, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<NibBaseView&>(*view).loadNibView();
        return view;
    }

    explicit NibBaseView(const platform::CGRect& frame = platform::CGRect{});

    // A plain view made with the object; never in the view tree. It only
    // mirrors this view's background colour.
    const std::shared_ptr<platform::UIView>& nibView() const { return nibView_; }
    void setNibView(std::shared_ptr<platform::UIView> view);

    void setBackgroundColor(std::shared_ptr<platform::UIColor> color) override;
    // Only asks for a redraw; the content follows its constraints.
    void layoutSubviews() override;

    // The plain name of the dynamic class, without namespaces.
    std::string nibName() const;

protected:
    // Loads the interface file into this view, pinned to its edges, then runs
    // `onCreate`. Without a file, or when its first object is not a view,
    // nothing is installed and `onCreate` does not run.
    virtual void loadNibView();
    // Styles and wires the outlets; runs once, after the content is in place.
    virtual void onCreate() {}

private:
    std::shared_ptr<platform::UIView> nibView_;
    bool loaded_ = false;
};

}  // namespace Tradehall
