#pragma once

#include "libs/rx/DisposeBag.hpp"

namespace platform {
class UIView;
class UIViewController;
}  // namespace platform

namespace Keelbase {

// Two bags of subscriptions that every screen and every view carries
// without declaring them: a general one and one for the current binding.
// Each is made on first read and lives with its owner, so releasing the
// owner (or replacing a bag) ends the subscriptions it held. A screen's
// bags and its root view's bags are different bags.
//
// Every access is serialised per owner by a recursive lock, so two threads
// that read an empty slot get the same single bag. The reference stays
// valid until the slot is written again or the owner goes.
rx::DisposeBag& disposeBag(platform::UIView& owner);
void setDisposeBag(platform::UIView& owner, rx::DisposeBag bag);
rx::DisposeBag& disposeBagForBinding(platform::UIView& owner);
void setDisposeBagForBinding(platform::UIView& owner, rx::DisposeBag bag);
// Starts a fresh, empty binding bag; what the previous binding subscribed
// ends here. The general bag is left alone.
void bindUI(platform::UIView& owner);

rx::DisposeBag& disposeBag(platform::UIViewController& owner);
void setDisposeBag(platform::UIViewController& owner, rx::DisposeBag bag);
rx::DisposeBag& disposeBagForBinding(platform::UIViewController& owner);
void setDisposeBagForBinding(platform::UIViewController& owner, rx::DisposeBag bag);
void bindUI(platform::UIViewController& owner);

}  // namespace Keelbase
