/*
 * Runs the two requests of the staking home: each sends an endpoint through the shared network
 * service, maps the response to a model and passes it to a callback.
 */
#include "tradehall/staking/EXPosHomeVM.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXPosHomeVM::loadHomeIndex(std::function<void(const EXPosHomeTypesEntity&)> success,
                                std::function<void()> failed) {
    // The bag keeps the subscription alive after this method returns; without it nothing would own
    // the running request. `success` is called unchecked and must hold a function.
    disposBag.insert(
        mapModel<EXPosHomeTypesEntity>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::freeStaking_index()))
            .subscribe([success = std::move(success)](const EXPosHomeTypesEntity& config) { success(config); },
                       [failed = std::move(failed)](const rx::Error&) {
                           // `failed` defaults to an empty function, and calling an empty
                           // std::function throws, hence the test.
                           if (failed) failed();
                       }));
}

void EXPosHomeVM::loadProjectList(std::function<void(const std::vector<EXPosHomeProjectEntity>&)> success,
                                  std::function<void()> failed) {
    disposBag.insert(
        mapModel<EXPosHomeProjectList>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::freeStaking_projectlist("", "")))
            .subscribe([success = std::move(success)](const EXPosHomeProjectList& list) { success(list.projects); },
                       [failed = std::move(failed)](const rx::Error&) {
                           if (failed) failed();
                       }));
}

}  // namespace Tradehall
