#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UITableView.hpp"
#include "tradehall/views/base/EXView.hpp"

namespace Tradehall {

// The base of the detail screen's table pages: a plain table filling the
// view, answered by the view itself, and a scroll callback for the pager.
class EXTableView : public EXView, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    std::function<void(platform::UIScrollView&)> scrollCallback;
    const std::shared_ptr<platform::UITableView>& tableView();

    // The pager's hooks.
    virtual void listWillAppear() {}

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
