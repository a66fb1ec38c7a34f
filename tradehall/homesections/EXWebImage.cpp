#include "tradehall/homesections/EXWebImage.hpp"

#include <unordered_map>

#include "platform/core/AppContext.hpp"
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
};

WebImageCache& cache() { return platform::AppContext::current().get<WebImageCache>(); }

}  // namespace

void EXWebImage::load(const std::shared_ptr<platform::UIImageView>& view, const std::string& address,
                      std::shared_ptr<platform::UIImage> placeholder) {
    if (!view) return;
    auto& c = cache();
    c.wanted[view.get()] = address;
    if (auto kept = c.pictures.find(address); kept != c.pictures.end()) {
        view->setImage(kept->second);
        return;
    }
    view->setImage(std::move(placeholder));
    if (!HomeGOTO::isWebAddress(address)) return;
    std::weak_ptr<platform::UIImageView> weak = view;
    c.client->send(platform::HTTPRequest::get(address), [weak, address](const platform::HTTPResult& result) {
        if (!result.response || result.response->statusCode / 100 != 2) return;
        const auto& body = result.response->body;
        auto image = platform::UIImage::imageWithData(std::vector<std::uint8_t>(body.begin(), body.end()));
        if (!image) return;
        auto& c = cache();
        c.pictures[address] = image;
        auto target = weak.lock();
        if (target && c.wanted[target.get()] == address) target->setImage(image);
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
