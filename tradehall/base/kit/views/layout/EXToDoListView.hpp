#pragma once

#include <memory>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// One row of a to-do list: an icon, a title and a done flag, laid out by its
// interface file; no behaviour of its own.
class EXToDoListView : public NibBaseView {
public:
    static std::shared_ptr<EXToDoListView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIImageView> icon;
    std::shared_ptr<platform::UILabel> title;
    bool isDone = false;
};

}  // namespace Tradehall
