#include "keelbase/ui/extensions/UIImageViewEx.hpp"

#include <any>
#include <map>
#include <mutex>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"

namespace Keelbase {

namespace {

constexpr const char* kWantedURLKey = "Keelbase.remoteImageURL";
constexpr std::size_t kCacheLimit = 200;

struct KeelbaseRemoteImages {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    std::map<std::string, std::shared_ptr<platform::UIImage>> cache;

    // A reply still in flight never lands in the next run's cache.
    ~KeelbaseRemoteImages() { client->cancelAll(); }
};

KeelbaseRemoteImages& remoteImages() {
    return platform::AppContext::current().get<KeelbaseRemoteImages>();
}

std::string firstCharacter(const std::string& text) {
    for (std::size_t boundary : platform::TextUnits::graphemeBoundaries(text)) {
        if (boundary > 0) return text.substr(0, boundary);
    }
    return text;
}

bool isAddress(const std::string& text) {
    return !text.empty() && platform::URL::parse(text).has_value();
}

}  // namespace

constexpr std::size_t kMaxRemoteImageBytes = 2 * 1024 * 1024;

void loadRemoteImage(platform::UIImageView& view, const std::string& url,
                     std::shared_ptr<platform::UIImage> placeholder, std::function<void()> shown) {
    using State = platform::UIImageView::AddressedImage;
    auto& images = remoteImages();
    view.associatedObject(kWantedURLKey) = url;
    if (auto it = images.cache.find(url); it != images.cache.end()) {
        view.setImageOfAddress(url, it->second, State::shown);
        if (shown) shown();
        return;
    }
    // Only an http(s) address is fetched; a row without a picture asks with
    // an empty one, so that is told apart before the address is parsed.
    const bool web = url.starts_with("http:") || url.starts_with("https:");
    auto parsed = web ? platform::URL::parse(url) : std::nullopt;
    if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
        // No address to fetch: the placeholder is all there is to show.
        view.setImageOfAddress(url, std::move(placeholder), url.empty() ? State::none : State::failed);
        return;
    }
    view.setImageOfAddress(url, std::move(placeholder), State::waiting);
    std::weak_ptr<platform::UIImageView> weak =
        std::static_pointer_cast<platform::UIImageView>(view.shared_from_this());
    images.client->get(url, {}, {}, [weak, url, shown = std::move(shown)](const platform::HTTPResult& result) {
        auto target = weak.lock();
        // Whether the view still asks for this address: a reply for another is dropped.
        const auto stillWanted = [&] {
            if (!target || !target->hasAssociatedObject(kWantedURLKey)) return false;
            const auto* wanted = std::any_cast<std::string>(&target->associatedObject(kWantedURLKey));
            return wanted && *wanted == url;
        };
        const auto failed = [&] {
            if (stillWanted()) target->setImageOfAddress(url, target->image(), State::failed);
        };
        if (!result.ok() || result.response->statusCode / 100 != 2) return failed();  // the placeholder stays
        const auto& body = result.response->body;
        // Server-named pictures are small; anything larger is not decoded.
        if (body.size() > kMaxRemoteImageBytes) return failed();
        auto image = platform::UIImage::imageWithData(std::vector<std::uint8_t>(body.begin(), body.end()));
        if (!image) return failed();
        auto& cache = remoteImages().cache;
        if (cache.size() >= kCacheLimit) cache.clear();
        cache[url] = image;
        if (!stillWanted()) return;
        target->setImageOfAddress(url, image, State::shown);
        if (shown) shown();
    });
}

bool hasLoadedRemoteImage(const std::string& url) {
    return remoteImages().cache.count(url) > 0;
}

void extSetImageName(platform::UIImageView& view, const std::string& name) {
    view.setImage(platform::UIImage::imageNamed(name));
}

namespace {
// The view leaves remote loading: a reply still in flight no longer lands.
void showLocal(platform::UIImageView& view, std::shared_ptr<platform::UIImage> image) {
    view.removeAssociatedObject(kWantedURLKey);
    view.setImage(std::move(image));
}
}  // namespace

void setImageWithUrl(platform::UIImageView& view, const std::string& path, const std::string& text,
                     const std::string& placeHolder) {
    if (isAddress(path)) {
        loadRemoteImage(view, path, UIImageTheme::themeImageNamedFromPod(placeHolder));
    } else if (text.empty()) {
        showLocal(view, UIImageTheme::themeImageNamedFromPod("headportrait1"));
    } else {
        showLocal(view, getTextImage(firstCharacter(text), {26, 26}, UIColorEx().named("label.colorDark"),
                                     UIFontEx::fontWith(14, platform::UIFontWeight::medium)));
    }
}

void setImagePathOrFirstLetter(platform::UIImageView& view, const std::string& url, const std::string& firstLetter,
                               const std::string& backgroundHex, platform::CGFloat size,
                               const std::shared_ptr<platform::UIFont>& textFont, const std::string& placeHolder) {
    if (!firstLetter.empty()) {
        showLocal(view,
                  getTextImage(firstCharacter(firstLetter), {size, size}, extColorWithHex(backgroundHex, 1), textFont));
        return;
    }
    loadRemoteImage(view, isAddress(url) ? url : std::string(), UIImageTheme::themeImageNamedFromPod(placeHolder));
}

}  // namespace Keelbase
