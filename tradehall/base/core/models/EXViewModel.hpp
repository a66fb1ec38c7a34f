#pragma once

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// Base of the screens' view models: whatever a view model subscribes to ends
// when the view model goes, because the bag goes with it.
class EXViewModel {
public:
    EXViewModel() = default;
    virtual ~EXViewModel() = default;
    EXViewModel(const EXViewModel&) = delete;
    EXViewModel& operator=(const EXViewModel&) = delete;

    rx::DisposeBag disposeBag;
};

}  // namespace Tradehall
