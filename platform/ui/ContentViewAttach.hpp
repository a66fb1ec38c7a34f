#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform::detail {

// A cell's constructor has no shared owner to be its content view's superview,
// so the content view joins its cell the first time it is asked for with one.
inline void attachContentView(const UIView& owner, const std::shared_ptr<UIView>& contentView) {
    // Asked on every reach for the content view (a table recycling its rows
    // asks for each): compared in place, without locking the parent.
    if (contentView->isSubviewOf(&owner)) return;
    auto self = const_cast<UIView&>(owner).weak_from_this().lock();
    if (!self) return;
    contentView->setFrame(self->bounds());
    self->insertSubview(contentView, 0);
}

}  // namespace platform::detail
