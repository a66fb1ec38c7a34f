#include "keelbase/ui/KeelbaseStanders.hpp"

#include <sys/utsname.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Keelbase {

namespace {

constexpr const char* kUUIDKey = "XUUID";

// A desktop has no vendor identifier, so one random version-4 UUID stands in
// for it; it is stored at once and never made again.
std::string makeVendorIdentifier() {
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
    }
    return text;
}

}  // namespace

platform::CGFloat Device_W() {
    static const platform::CGFloat value = platform::UIScreen::mainScreen().bounds().size.width;
    return value;
}

platform::CGFloat Device_H() {
    static const platform::CGFloat value = platform::UIScreen::mainScreen().bounds().size.height;
    return value;
}

std::string KeelbaseStanders::getUUID() {
    auto& defaults = platform::UserDefaults::standard();
    if (auto stored = defaults.object(kUUIDKey); stored && stored->string() && !stored->string()->empty()) {
        return *stored->string();
    }
    std::string identifier = makeVendorIdentifier();
    defaults.setString(kUUIDKey, identifier);
    return identifier;
}

std::string KeelbaseStanders::getDeviceVersion() {
    utsname info{};
    if (uname(&info) != 0) return {};
    return info.release;
}

std::string KeelbaseStanders::getPhoneOS() {
    return "iOS";
}

std::string KeelbaseStanders::getPhoneModel() {
    return "iPhone";
}

std::string KeelbaseStanders::getChannel() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return "TestFlight";
    // Every request asks; the answer changes only with the bundle.
    static std::mutex mutex;
    static std::filesystem::path checkedBundle;
    static std::string channel;
    std::lock_guard lock(mutex);
    if (channel.empty() || checkedBundle != bundle->bundlePath()) {
        auto path = bundle->path("embedded", "mobileprovision");
        channel = path && !path->empty() ? "Enterprise" : "TestFlight";
        checkedBundle = bundle->bundlePath();
    }
    return channel;
}

}  // namespace Keelbase
