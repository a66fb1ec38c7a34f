#include "tradehall/homesections/EXWebImage.hpp"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/home/HomeGOTO.hpp"

namespace Tradehall {

namespace {

struct WebImageCache {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    std::unordered_map<std::string, std::shared_ptr<platform::UIImage>> pictures;
    std::unordered_map<const platform::UIImageView*, std::string> wanted;
    // One fetch per address at a time, none again after it failed, and none
    // more from a host that could not be reached: rows re-bound each second
    // would otherwise queue a lookup of a dead host each time, ahead of the
    // lookups the rest of the program waits on.
    std::unordered_map<std::string, std::vector<std::weak_ptr<platform::UIImageView>>> waiting;
    std::unordered_set<std::string> failed;
    std::unordered_set<std::string> unreachable;
};

std::string hostOf(const std::string& address) {
    const auto url = platform::URL::parse(address);
    return url ? url->host() : std::string();
}

WebImageCache& cache() { return platform::AppContext::current().get<WebImageCache>(); }

}  // namespace

void EXWebImage::load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                      std::shared_ptr<platform::UIImage> placeholder) {
    using State = platform::UIImageView::AddressedImage;
    if (!view) return;
    auto& c = cache();
    c.wanted[view.get()] = address;
    if (auto kept = c.pictures.find(address); kept != c.pictures.end()) {
        view->setImageOfAddress(address, kept->second, State::shown);
        return;
    }
    if (!HomeGOTO::isWebAddress(address) || c.failed.contains(address) || c.unreachable.contains(hostOf(address))) {
        view->setImageOfAddress(address, std::move(placeholder), address.empty() ? State::none : State::failed);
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
        if (!image) {
            c.failed.insert(address);
            if (!result.response) c.unreachable.insert(hostOf(address));
        } else {
            c.pictures[address] = image;
        }
        for (const auto& weak : views) {
            auto target = weak.lock();
            if (!target || c.wanted[target.get()] != address) continue;
            if (image)
                target->setImageOfAddress(address, image, State::shown);
            else
                target->setImageOfAddress(address, target->image(), State::failed);
        }
    });
}

std::string EXWebImage::addressOf(const platform::UIImageView& view) {
    const auto& wanted = cache().wanted;
    const auto at = wanted.find(&view);
    return at == wanted.end() ? std::string() : at->second;
}

std::shared_ptr<platform::UIViewController> hostController(const platform::UIView& view) {
    for (auto v = const_cast<platform::UIView&>(view).shared_from_this(); v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace Tradehall
