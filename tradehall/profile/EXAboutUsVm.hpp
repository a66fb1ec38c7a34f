#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The about page's request: the exchange's title and text pairs, as it sent them.
class EXAboutUsVm {
public:
    static std::shared_ptr<EXAboutUsVm> create() { return std::make_shared<EXAboutUsVm>(); }

    void fetchAbout(std::function<void(const platform::Value::Array& list)> landed);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
