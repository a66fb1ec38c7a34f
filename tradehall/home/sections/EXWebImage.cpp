#include "tradehall/home/sections/EXWebImage.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/home/HomeGOTO.hpp"

namespace Tradehall {

namespace {

// A host that could not be reached is not asked again for this long; then one
// of its pictures is asked for once more, and once it comes the rest follow.
constexpr double kUnreachableHold = 10;

// Pictures kept by address; past this many, those no view shows go.
constexpr std::size_t kPictureLimit = 200;

// The address a view last asked for, while the view lives.
struct Wanted {
    std::weak_ptr<platform::UIImageView> view;
    std::string address;
};

struct WebImageCache {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    std::unordered_map<std::string, std::shared_ptr<platform::UIImage>> pictures;
    // By view; the views that ended go as the map doubles, and one that ended
    // never lends its address to a view made where it lived.
    std::unordered_map<const platform::UIImageView*, Wanted> wanted;
    std::size_t sweepWantedAt = 64;
    // One fetch per address at a time, none again after its host answered
    // without a picture, and none from a host that could not be reached until
    // its hold is over: rows re-bound each second would otherwise queue a
    // lookup of a dead host each time, ahead of the lookups the rest of the
    // program waits on.
    std::unordered_map<std::string, std::vector<std::weak_ptr<platform::UIImageView>>> waiting;
    std::unordered_set<std::string> failed;
    std::unordered_set<std::string> unreachable;
    // By host, the views left with their placeholder while it could not be
    // reached: a host that comes back fills them.
    std::unordered_map<std::string, std::vector<std::weak_ptr<platform::UIImageView>>> stranded;
    // Tells a hold's end that this cache, not a later program's, set it.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

std::string hostOf(const std::string& address) {
    const auto url = platform::URL::parse(address);
    return url ? url->host() : std::string();
}

WebImageCache& cache() {
    return platform::AppContext::current().get<WebImageCache>();
}

std::string wantedBy(const WebImageCache& c, const platform::UIImageView& view) {
    const auto at = c.wanted.find(&view);
    return at == c.wanted.end() || at->second.view.expired() ? std::string() : at->second.address;
}

void want(WebImageCache& c, const std::shared_ptr<platform::UIImageView>& view, const std::string& address) {
    if (c.wanted.size() >= c.sweepWantedAt) {
        std::erase_if(c.wanted, [](const auto& entry) { return entry.second.view.expired(); });
        c.sweepWantedAt = std::max<std::size_t>(64, c.wanted.size() * 2);
    }
    c.wanted[view.get()] = Wanted{view, address};
}

void keepPicture(WebImageCache& c, const std::string& address, const std::shared_ptr<platform::UIImage>& image) {
    if (c.pictures.size() >= kPictureLimit)
        std::erase_if(c.pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
    c.pictures[address] = image;
}

// Keeps `view` among those `host` left without their picture, once however often it is re-bound.
void strand(WebImageCache& c, const std::string& host, const std::shared_ptr<platform::UIImageView>& view) {
    auto& views = c.stranded[host];
    std::erase_if(views, [](const std::weak_ptr<platform::UIImageView>& weak) { return weak.expired(); });
    for (const auto& weak : views)
        if (weak.lock() == view) return;
    views.push_back(view);
}

// Loads again the stranded views of `host` that still want one of its pictures,
// of one address only unless `all`.
void reloadStranded(const std::string& host, bool all) {
    using State = platform::UIImageView::AddressedImage;
    auto& c = cache();
    auto found = c.stranded.find(host);
    if (found == c.stranded.end()) return;
    auto views = std::move(found->second);
    c.stranded.erase(found);
    std::string probe;
    std::vector<std::weak_ptr<platform::UIImageView>> later;
    for (const auto& weak : views) {
        auto view = weak.lock();
        if (!view || view->addressedImage() != State::failed) continue;
        const std::string address = wantedBy(c, *view);
        if (hostOf(address) != host) continue;
        if (probe.empty()) probe = address;
        if (all || address == probe)
            EXWebImage::load(view, address, view->image());
        else
            later.push_back(view);
    }
    if (!later.empty()) {
        auto& kept = c.stranded[host];
        kept.insert(kept.end(), later.begin(), later.end());
    }
}

void holdUnreachable(const std::string& host) {
    auto& c = cache();
    if (!c.unreachable.insert(host).second) return;
    platform::DispatchQueue::main().asyncAfter(kUnreachableHold, [host, token = std::weak_ptr<const bool>(c.alive)] {
        const auto held = token.lock();
        auto& now = cache();
        if (!held || held != now.alive) return;
        now.unreachable.erase(host);
        reloadStranded(host, false);
    });
}

}  // namespace

void EXWebImage::load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                      std::shared_ptr<platform::UIImage> placeholder) {
    using State = platform::UIImageView::AddressedImage;
    if (!view) return;
    auto& c = cache();
    want(c, view, address);
    if (auto kept = c.pictures.find(address); kept != c.pictures.end()) {
        view->setImageOfAddress(address, kept->second, State::shown);
        return;
    }
    if (!HomeGOTO::isWebAddress(address) || c.failed.contains(address)) {
        view->setImageOfAddress(address, std::move(placeholder), address.empty() ? State::none : State::failed);
        return;
    }
    if (const auto host = hostOf(address); c.unreachable.contains(host)) {
        view->setImageOfAddress(address, std::move(placeholder), State::failed);
        strand(c, host, view);
        return;
    }
    view->setImageOfAddress(address, std::move(placeholder), State::waiting);
    auto& waiting = c.waiting[address];
    waiting.push_back(view);
    if (waiting.size() > 1) return;
    c.client->send(platform::HTTPRequest::get(address), [address](const platform::HTTPResult& result) {
        auto& c = cache();
        auto views = std::move(c.waiting[address]);
        c.waiting.erase(address);
        std::shared_ptr<platform::UIImage> image;
        if (result.response && result.response->statusCode / 100 == 2) {
            const auto& body = result.response->body;
            image = platform::UIImage::imageWithData(std::vector<std::uint8_t>(body.begin(), body.end()));
        }
        const auto host = hostOf(address);
        if (image)
            keepPicture(c, address, image);
        else if (result.response)
            c.failed.insert(address);
        else
            holdUnreachable(host);
        for (const auto& weak : views) {
            auto target = weak.lock();
            if (!target || wantedBy(c, *target) != address) continue;
            if (image) {
                target->setImageOfAddress(address, image, State::shown);
            } else {
                target->setImageOfAddress(address, target->image(), State::failed);
                if (!result.response) strand(c, host, target);
            }
        }
        // The host answers again: the views it left waiting meanwhile follow.
        if (image) reloadStranded(host, true);
    });
}

std::string EXWebImage::addressOf(const platform::UIImageView& view) {
    return wantedBy(cache(), view);
}

std::shared_ptr<platform::UIViewController> hostController(const platform::UIView& view) {
    for (auto v = const_cast<platform::UIView&>(view).shared_from_this(); v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace Tradehall
