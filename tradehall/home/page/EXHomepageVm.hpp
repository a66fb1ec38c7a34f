#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/models/EXQRLoginModel.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/home/EXHomeAdModel.hpp"

namespace Tradehall {

template <class Set>
class NetWorkService;

// The home tab's own requests, on the service its maker hands in: the web
// login a scanned code stands for, and the advert of the start.
class EXHomepageVm : public std::enable_shared_from_this<EXHomepageVm> {
public:
    using QrCover = std::function<rx::Single<EXQRLoginModel>(rx::Single<EXQRLoginModel>)>;
    static std::shared_ptr<EXHomepageVm> create(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api) {
        return std::make_shared<EXHomepageVm>(std::move(api));
    }
    explicit EXHomepageVm(std::shared_ptr<NetWorkService<AppAPIEndPoint>> api) : api_(std::move(api)) {}

    // The address and device of the code's web login; `cover` wraps the
    // request in what the screen shows meanwhile.
    void requestQrLoginInfo(const std::string& code, const QrCover& cover,
                            std::function<void(const EXQRLoginModel&)> landed);
    // `failed` runs for a reply that never came or was refused.
    void requestAdvert(std::function<void(const EXHomeAdModel&)> landed, std::function<void()> failed);

private:
    std::shared_ptr<NetWorkService<AppAPIEndPoint>> api_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
