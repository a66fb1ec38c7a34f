#include "tradehall/home/sections/EXWebImage.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/home/HomeGOTO.hpp"

namespace Tradehall {

namespace {

// A host that could not be reached is not asked again for this long; then one
// of its pictures is asked for once more, and once it comes the rest follow.
constexpr double kUnreachableHold = 10;

// Pictures kept by address; past this many, those no view shows go.
constexpr std::size_t kPictureLimit = 200;

// The address a view last asked for, and the box it fills, while the view lives.
struct Wanted {
    std::weak_ptr<platform::UIImageView> view;
    std::string address;
    platform::CGSize filled;
};

// A view waiting for a fetch, with the pixels of the box it fills (none: the whole picture).
struct Waiter {
    std::weak_ptr<platform::UIImageView> view;
    platform::CGSize pixels;
};

platform::CGSize pixelsOf(platform::CGSize filled) {
    if (!(filled.width > 0 && filled.height > 0)) return {};
    const double scale = platform::UIScreen::mainScreen().scale();
    return {std::max(1.0, std::round(filled.width * scale)), std::max(1.0, std::round(filled.height * scale))};
}

// A picture is kept once for each box it fills: the part each shows differs.
std::string pictureKey(const std::string& address, platform::CGSize pixels) {
    if (!(pixels.width > 0)) return address;
    return address + "\n" + std::to_string(static_cast<long>(pixels.width)) + "x" +
           std::to_string(static_cast<long>(pixels.height));
}

struct WebImageCache {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    // By address and box.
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
    std::unordered_map<std::string, std::vector<Waiter>> waiting;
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

const Wanted* wantOf(const WebImageCache& c, const platform::UIImageView& view) {
    const auto at = c.wanted.find(&view);
    return at == c.wanted.end() || at->second.view.expired() ? nullptr : &at->second;
}

std::string wantedBy(const WebImageCache& c, const platform::UIImageView& view) {
    const auto* wanted = wantOf(c, view);
    return wanted ? wanted->address : std::string();
}

void want(WebImageCache& c, const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
          platform::CGSize filled) {
    if (c.wanted.size() >= c.sweepWantedAt) {
        std::erase_if(c.wanted, [](const auto& entry) { return entry.second.view.expired(); });
        c.sweepWantedAt = std::max<std::size_t>(64, c.wanted.size() * 2);
    }
    c.wanted[view.get()] = Wanted{view, address, filled};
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
            EXWebImage::load(view, address, view->image(), wantOf(c, *view)->filled);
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

std::shared_ptr<platform::UIImage> EXWebImage::filling(const std::shared_ptr<platform::UIImage>& picture,
                                                       platform::CGSize pixels) {
    if (!picture || picture->isEmpty() || !picture->images().empty() || !(pixels.width > 0 && pixels.height > 0))
        return picture;
    const double width = picture->pixelWidth(), height = picture->pixelHeight();
    // Filled, the picture is scaled to cover the box and cut at its sides.
    const double cover = std::max(pixels.width / width, pixels.height / height);
    const double shownWidth = std::min(width, std::round(pixels.width / cover));
    const double shownHeight = std::min(height, std::round(pixels.height / cover));
    auto shown = picture->croppedToPixelRect(
        {std::floor((width - shownWidth) / 2), std::floor((height - shownHeight) / 2), shownWidth, shownHeight});
    if (!shown) return picture;
    // More pixels than the screen gives the box are never seen.
    if (cover < 1)
        if (auto smaller = shown->shrunkToPixelSize(static_cast<int>(std::min(shownWidth, pixels.width)),
                                                    static_cast<int>(std::min(shownHeight, pixels.height))))
            shown = std::move(smaller);
    return shown;
}

void EXWebImage::load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                      std::shared_ptr<platform::UIImage> placeholder, platform::CGSize filled) {
    using State = platform::UIImageView::AddressedImage;
    if (!view) return;
    auto& c = cache();
    want(c, view, address, filled);
    const auto pixels = pixelsOf(filled);
    if (auto kept = c.pictures.find(pictureKey(address, pixels)); kept != c.pictures.end()) {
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
    waiting.push_back({view, pixels});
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
        if (!image && result.response)
            c.failed.insert(address);
        else if (!image)
            holdUnreachable(host);
        // Each box's part is made once, however many views fill it, and the
        // whole picture goes once those parts are made.
        std::unordered_map<std::string, std::shared_ptr<platform::UIImage>> parts;
        if (image)
            for (const auto& waiter : views)
                if (auto& part = parts[pictureKey(address, waiter.pixels)]; !part)
                    part = EXWebImage::filling(image, waiter.pixels);
        image.reset();
        for (const auto& waiter : views) {
            auto target = waiter.view.lock();
            if (!target || wantedBy(c, *target) != address) continue;
            if (!parts.empty()) {
                target->setImageOfAddress(address, parts[pictureKey(address, waiter.pixels)], State::shown);
            } else {
                target->setImageOfAddress(address, target->image(), State::failed);
                if (!result.response) strand(c, host, target);
            }
        }
        for (auto& [key, part] : parts) keepPicture(c, key, part);
        // The host answers again: the views it left waiting meanwhile follow.
        if (!parts.empty()) reloadStranded(host, true);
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
