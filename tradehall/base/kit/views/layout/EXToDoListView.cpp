#include "tradehall/base/kit/views/layout/EXToDoListView.hpp"

#include <mutex>

#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

std::shared_ptr<EXToDoListView> EXToDoListView::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXToDoListView")) return;
        // The shipped interface file: a 20-point icon, then the title.
        NibBaseView::registerNib("EXToDoListView", [](NibBaseView& owner) {
            auto& row = static_cast<EXToDoListView&>(owner);
            auto content = platform::UIView::create();
            row.icon = platform::UIImageView::create();
            row.title = platform::UILabel::create();
            content->addSubview(row.icon);
            content->addSubview(row.title);
            constraints::makeConstraints(row.icon, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(15);
                make.centerY().equalTo(content);
                make.width().height().equalTo(20);
            });
            constraints::makeConstraints(row.title, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(constraints::of(row.icon).right()).offset(8);
                make.right().lessThanOrEqualTo(content).offset(-15);
                make.centerY().equalTo(content);
            });
            return content;
        });
    });
    return NibBaseView::create<EXToDoListView>();
}

}  // namespace Tradehall
