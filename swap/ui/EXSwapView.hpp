#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIView.hpp"

namespace Swap {

// What a framework view binds to; views take it through their own creators.
class EXViewModelProtocol {
public:
    virtual ~EXViewModelProtocol() = default;
};

// The base of the framework's composite views built in code: every subclass
// builds its sub-views, then binds its view model, once, at creation. Create
// them with `EXSwapView::create<V>(...)`.
class EXSwapView : public platform::UIView {
public:
    template <typename View = EXSwapView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<EXSwapView&>(*view).finishCreation();
        return view;
    }

    explicit EXSwapView(const platform::CGRect& frame = platform::CGRect{});

protected:
    virtual void setupView() {}
    virtual void bindViewModel() {}

private:
    void finishCreation();
    bool created_ = false;
};

// A base view that fills itself with one plain list and answers it: no rows
// until a subclass supplies them, and every scroll reported.
class EXTableView : public EXSwapView,
                    public platform::UITableViewDataSource,
                    public platform::UITableViewDelegate {
public:
    explicit EXTableView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void(platform::UIScrollView&)> scrollCallback;
    const std::shared_ptr<platform::UITableView>& tableView();

    int numberOfRowsInSection(platform::UITableView&, int) override { return 0; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 0;
    }
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override {
        if (scrollCallback) scrollCallback(scrollView);
    }

protected:
    // Adds the list, pinned to the four edges.
    void setupView() override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
};

}  // namespace Swap
