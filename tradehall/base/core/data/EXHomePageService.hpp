#pragma once

#include <memory>
#include <optional>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"

namespace Tradehall {

// The persisted copy of the last home index, shown on the next cold start
// before the network answers. It holds no prices (see `copyable`).
class EXHomeCache {
public:
    static constexpr const char* kCacheKey = "exhomeCacheIndexModel_cache";
    static EXHomeCache& shared();
    void saveIndexModel(const EXHomeIndexModel& model);
    std::optional<EXHomeIndexModel> cachedIndexModel() const;
};

// The home page's data requests; the personal centre uses its banner one.
class EXHomePageService : public std::enable_shared_from_this<EXHomePageService> {
public:
    static std::shared_ptr<EXHomePageService> create() { return std::make_shared<EXHomePageService>(); }

    // The cached index first while this service holds none from the network,
    // then "common/index_v6"'s reply; an error ends it after the toast.
    rx::Observable<EXHomeIndexModel> loadHomeIndex();
    // "user/pc_banner" for the signed-in user (no uid signed out), without
    // the loading indicator or toasts; the banner is also kept as
    // `personBanner` while this service lives.
    rx::Single<PersonCenterBanner> loadPersonBanner();
    // The banner last loaded in this run; an empty one before.
    static PersonCenterBanner& personBanner();

    std::optional<EXHomeIndexModel> tmpModel;
    std::optional<PersonCenterBanner> personData;

private:
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
