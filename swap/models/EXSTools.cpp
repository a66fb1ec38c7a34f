/*
 * Finds images in a nested resource bundle by theme and screen scale, builds attributed texts
 * whose parts carry their own style, and holds the orientation mask with the device orientation
 * that follows from it. The image and path lookups both resolve the bundle through one helper,
 * which walks the chain anew on each call. Only the orientation holder keeps state between calls.
 */
#include "swap/models/EXSTools.hpp"

#include <cmath>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Swap {

namespace {

// Each step is tested before the next, so a missing outer bundle yields null here instead of a
// call through null.
std::shared_ptr<platform::Bundle> resourceBundle() {
    const auto framework = EXSTools::SwapFrameworkBundle();
    const auto swap = framework ? framework->bundle("Swap") : nullptr;
    return swap ? swap->bundle("RERorezezuVAZ") : nullptr;
}

std::shared_ptr<platform::UIImage> imageAt(const platform::Bundle& bundle, const std::string& name) {
    const auto file = bundle.path(name, "png");
    return file ? platform::UIImage::imageWithContentsOfFile(*file) : nullptr;
}

}  // namespace

std::shared_ptr<platform::Bundle> EXSTools::SwapFrameworkBundle() {
    return platform::Bundle::framework("Swap");
}

std::optional<std::string> EXSTools::getLocalBundlePath(std::string_view) {
    const auto bundle = resourceBundle();
    if (!bundle) return std::nullopt;
    return bundle->bundlePath().string();
}

std::shared_ptr<platform::UIImage> exs_themeImageNamed(std::string_view imageName, bool isFromKline) {
    if (const auto bundle = resourceBundle()) {
        // The rounded scale is part of the file name: at scale 3 the name "close" becomes
        // "close@3x". No other scale is tried in the bundle.
        const int scale = static_cast<int>(std::lround(platform::UIScreen::mainScreen().scale()));
        const std::string suffix = std::string(imageName) + "@" + std::to_string(scale) + "x";
        bool night = Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global);
        if (!night && isFromKline) night = Keelbase::EXTheme::current() == Keelbase::EXTheme::dayKLineNight();
        if (night) {
            // The presence of the night file decides the path. If it exists but does not load, the
            // main bundle is asked and the day variant is skipped; if it is absent, the day
            // variant is tried next.
            if (bundle->path("images/night_new/" + suffix, "png")) {
                if (auto image = imageAt(*bundle, "images/night_new/" + suffix)) return image;
                return platform::UIImage::imageNamed(std::string(imageName), platform::Bundle::main()->resourcePath());
            }
        }
        if (auto image = imageAt(*bundle, "images/day_new/" + suffix)) return image;
    }
    if (auto image = platform::UIImage::imageNamed(std::string(imageName), platform::Bundle::main()->resourcePath()))
        return image;
    return platform::UIImage::create();
}

std::shared_ptr<platform::NSMutableAttributedString> exs_attributedString(
    std::string_view text, const platform::NSTextAttributes& commonAttr,
    const std::vector<std::string>& specailStringlist, const std::vector<platform::NSTextAttributes>& specailAttrs) {
    auto result = platform::NSMutableAttributedString::create(text, commonAttr);
    for (std::size_t i = 0; i < specailStringlist.size() && i < specailAttrs.size(); ++i) {
        // A part that does not occur styles nothing rather than a wrong range.
        if (specailStringlist[i].empty()) continue;
        // Ranges are counted in UTF-16 units, not in the bytes of the view, so text outside ASCII
        // before or inside the part does not shift the styling.
        if (const auto found = platform::TextUnits::rangeOf(text, specailStringlist[i]))
            result->addAttributes(specailAttrs[i], {found->utf16Location, found->utf16Length});
    }
    return result;
}

std::shared_ptr<platform::NSMutableAttributedString> exs_specailShow(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return platform::NSMutableAttributedString::create(text);
    platform::NSTextAttributes whole;
    whole.foregroundColor = Keelbase::ThemeLabel::colorMedium();
    auto result = platform::NSMutableAttributedString::create(text, whole);
    platform::NSTextAttributes first;
    first.foregroundColor = Keelbase::ThemeLabel::colorLite();
    const auto head = platform::TextUnits::rangeOf(text, text.substr(0, slash));
    // For "12/34" the head is "12", so two units turn lite and "/34" stays medium. A text starting
    // with "/" has an empty head and gets no second colour.
    if (slash > 0 && head) result->addAttributes(first, {head->utf16Location, head->utf16Length});
    return result;
}

UIDeviceManger& UIDeviceManger::shared() {
    // The constructor is private, so the context is handed a lambda that may call it from inside
    // this member.
    return platform::AppContext::current().get<UIDeviceManger>(
        [] { return std::shared_ptr<UIDeviceManger>(new UIDeviceManger); });
}

UIDeviceManger::UIDeviceManger() : blockRotation_(platform::UIInterfaceOrientationMaskPortrait) {}

void UIDeviceManger::setBlockRotation(unsigned mask) {
    blockRotation_ = mask;
    // A mask holding portrait together with landscape still gives 1.
    deviceOrientation_ = (mask & platform::UIInterfaceOrientationMaskPortrait) ? 1 : 4;
}

}  // namespace Swap
