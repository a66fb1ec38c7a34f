#pragma once

#include <memory>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/config/EXCustomConfigModel.hpp"

namespace Tradehall {

// The build's custom home configuration: the last run's persisted text at
// once, then each published server value that converts. One shared instance.
class EXCustomConfigVm {
public:
    static constexpr const char* kStoreKey = "homeCustomConfig";

    static std::shared_ptr<EXCustomConfigVm> shared();
    EXCustomConfigVm();

    EXCustomConfigModel customModel;
    rx::DisposeBag disposeBag;

    // Takes the configuration store's "custom_config" and persists its text
    // exactly as received; a text that does not convert changes nothing.
    void loadCustomConfig();
    void onConfigPublished(bool published);
    // Hears the configuration store's publish signal once; later calls add nothing.
    void bindConfigStore();

private:
    bool bound_ = false;
};

}  // namespace Tradehall
