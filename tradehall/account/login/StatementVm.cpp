/*
 * Requests the agreement once per load call, maps the reply to a record and hands it on through
 * onLoaded; a failed request changes nothing and calls nothing.
 */
#include "tradehall/account/login/StatementVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

RegisterInfo RegisterInfo::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<RegisterInfo>(d);
}

void StatementVm::load() {
    std::weak_ptr<StatementVm> weak = weak_from_this();
    bag_.insert(
        mapModel<RegisterInfo>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getRegisterInfo()))
            .subscribe(
                [weak](const RegisterInfo& info) {
                    auto s = weak.lock();
                    if (!s) return;
                    // Stored before onLoaded runs, because the page's handler reads the content
                    // from registerInfo and not from an argument.
                    s->registerInfo = info;
                    if (s->onLoaded) s->onLoaded();
                },
                [](const rx::Error&) {}));
}

}  // namespace Tradehall
