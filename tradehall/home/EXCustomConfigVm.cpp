/*
 * Keeps the custom home configuration current. It starts from the text saved by an earlier run,
 * then follows the configuration store's publish signal, replacing and saving the model when the
 * new text converts.
 */
#include "tradehall/home/EXCustomConfigVm.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

std::shared_ptr<EXCustomConfigVm> EXCustomConfigVm::shared() {
    return platform::AppContext::current().getShared<EXCustomConfigVm>();
}

EXCustomConfigVm::EXCustomConfigVm() {
    // If the saved text does not convert, the model keeps its default values until the store
    // publishes.
    if (auto model = EXCustomConfigModel::fromJsonText(XUserDefault::string(kStoreKey).value_or(""))) {
        customModel = std::move(*model);
    }
}

void EXCustomConfigVm::loadCustomConfig() {
    const std::string text = EXAppConfigManager::shared()->cfgModel().custom_config;
    auto model = EXCustomConfigModel::fromJsonText(text);
    // Returning before both the assignment and the save keeps the model in memory and the stored
    // text in step.
    if (!model) return;
    customModel = std::move(*model);
    platform::reportFailure(XUserDefault::setObject(platform::Value(text), kStoreKey), "save the custom configuration");
}

void EXCustomConfigVm::onConfigPublished(bool published) {
    if (published) loadCustomConfig();
}

void EXCustomConfigVm::bindConfigStore() {
    // A rebuilt home page binds again; one subscription is enough.
    if (bound_) return;
    bound_ = true;
    // The class has no shared_from_this, so the weak pointer is taken from the shared instance;
    // call this method on that instance.
    std::weak_ptr<EXCustomConfigVm> weak = shared();
    disposeBag.insert(EXAppConfigManager::shared()->onPbV5Publish.subscribe([weak](bool published) {
        if (auto self = weak.lock()) self->onConfigPublished(published);
    }));
}

}  // namespace Tradehall
