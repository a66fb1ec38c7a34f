#pragma once

// Everything of the reactive streams library in one include.
//
// In short:
//   rx::BehaviorRelay<bool> hasError{false};         // holds a value, replays it
//   hasError.distinctUntilChanged()
//       .subscribe([weak = weak_from_this()](bool on) {
//           if (auto self = weak.lock()) self->showError(on);
//       })
//       .disposed(bag);                               // ends with the owner's bag
//   button->tap().throttle(1.0).subscribe(...);       // timed operators use the main clock
//   request.map(...).catchError(...).subscribe(onSuccess, onFailure);  // rx::Single
// Failures are rx::Error values; nothing here throws. Streams deliver on the
// thread that feeds them; observeOn(platform::DispatchQueue::main()) moves them.
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/Binder.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "libs/rx/ControlEvent.hpp"
#include "libs/rx/ControlProperty.hpp"
#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "libs/rx/Merge.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/Observer.hpp"
#include "libs/rx/PublishRelay.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Single.hpp"
#include "libs/rx/Unit.hpp"
