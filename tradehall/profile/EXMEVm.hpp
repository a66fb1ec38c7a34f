#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

struct EXCurrentAuthResult;
struct PersonCenterBanner;
class EXHomePageService;

// The personal centre's own requests, asked again on each appearance: its
// banners, the user's record, the verification level and the unread count.
// Only the latest of each lands, so a slow reply of an earlier appearance
// never shows over a newer one.
class EXMEVm {
public:
    static std::shared_ptr<EXMEVm> create() { return std::make_shared<EXMEVm>(); }

    EXMEVm();

    // The centre's banners, with or without a login.
    void fetchBanner(std::function<void(const PersonCenterBanner&)> landed);
    // The user's record, kept in the user store; nothing without a saved login.
    void fetchUserInfo(std::function<void()> landed);
    // Nothing is asked without a saved login.
    void fetchAuthLevel(std::function<void(const EXCurrentAuthResult&)> landed);
    // Asked without the loading indicator.
    void fetchUnread(std::function<void(const std::string& count)> landed);

private:
    std::shared_ptr<EXHomePageService> pages_;
    Keelbase::LatestRequest banner_;
    Keelbase::LatestRequest auth_;
    Keelbase::LatestRequest unread_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
