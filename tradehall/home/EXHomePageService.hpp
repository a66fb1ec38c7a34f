#pragma once

#include <memory>

#include "libs/rx/Single.hpp"
#include "tradehall/home/PersonCenterBanner.hpp"

namespace Tradehall {

// The home page's data requests; the personal centre uses its banner one.
class EXHomePageService : public std::enable_shared_from_this<EXHomePageService> {
public:
    static std::shared_ptr<EXHomePageService> create() { return std::make_shared<EXHomePageService>(); }

    // "user/pc_banner" for the signed-in user (no uid signed out), without
    // the loading indicator or toasts; the banner is also kept as
    // `personBanner` while this service lives.
    rx::Single<PersonCenterBanner> loadPersonBanner();
    // The banner last loaded in this run; an empty one before.
    static PersonCenterBanner& personBanner();
};

}  // namespace Tradehall
