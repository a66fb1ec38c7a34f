#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"

namespace Tradehall {

// What the detail page asks of each of its tab pages.
class EXKlineDetailList {
public:
    virtual ~EXKlineDetailList() = default;
    virtual void listWillAppear() {}
    // The height that shows the whole page at once.
    virtual double listContentHeight() = 0;
    // The page lies inside the detail page's own scrolling list.
    virtual void setListScrollEnabled(bool enabled) = 0;
    // Set by the detail page: the page's content changed its height.
    std::function<void()> listHeightChanged;
};

// The base of the detail screen's table pages: a plain table filling the
// view, answered by the view itself, and a scroll callback for the pager.
class EXTableView : public EXView,
                    public EXKlineDetailList,
                    public platform::UITableViewDataSource,
                    public platform::UITableViewDelegate {
public:
    std::function<void(platform::UIScrollView&)> scrollCallback;
    const std::shared_ptr<platform::UITableView>& tableView();

    double listContentHeight() override;
    void setListScrollEnabled(bool enabled) override;

    void scrollViewDidScroll(platform::UIScrollView& scrollView) override {
        if (scrollCallback) scrollCallback(scrollView);
    }
    void layoutSubviews() override;

protected:
    // Adds the table; subclasses register their cells after.
    void onCreate() override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
};

}  // namespace Tradehall
