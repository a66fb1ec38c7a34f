#pragma once

#include <memory>

#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// A profile screen that is one view under its bar: the view, made on first
// use, fills the content area.
template <typename View>
class EXMainViewVC : public NavCustomVC {
public:
    const std::shared_ptr<View>& mainView() {
        if (!mainView_) mainView_ = View::create();
        return mainView_;
    }

    void viewDidLoad() override {
        NavCustomVC::viewDidLoad();
        contentView()->addSubview(mainView());
        constraints::makeConstraints(mainView(),
                                     [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    }

private:
    std::shared_ptr<View> mainView_;
};

}  // namespace Tradehall
