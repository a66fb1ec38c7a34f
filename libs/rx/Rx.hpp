#pragma once

// Everything of the reactive streams library in one include.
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
