// The reply envelope: any body with any status is mapped to an object or a
// failure, with every side effect a real reply could have (toasts, the
// login-expiry path, settings), never a crash.
#include <filesystem>

#include "fuzz/FuzzSupport.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto dir = std::filesystem::temp_directory_path() / "tradehall-fuzz-envelope";
    std::filesystem::create_directories(dir);
    platform::Folders::setDataDirectory(dir);
    platform::UserDefaults::resetStandard();
    platform::CredentialStore::resetStandard();
    platform::RunLoop::useVirtualClock(0);
    // A reply's toasts and login-expiry path reach the shell through this seam.
    Tradehall::NetworkUI::install(std::make_shared<Tradehall::QuietNetworkUI>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the status; the rest is the body.
    static constexpr int kStatuses[] = {200, 200, 200, 200, 401, 403, 404, 500, 502, 503, 504, 302};
    Tradehall::NetResponse reply;
    reply.statusCode = kStatuses[data[0] % std::size(kStatuses)];
    reply.body = std::string(fuzzsupport::text(data + 1, size - 1));
    reply.url = "https://appapi.tradehall.example/common/public_info";
    reply.method = "POST";
    Tradehall::MapOptions options;
    options.showToast = data[0] & 0x80;
    options.dataPath = (data[0] & 0x40) ? std::optional<std::string>("list.0") : std::nullopt;
    const auto one = Tradehall::checkEnvelope(reply, options);
    FUZZ_CHECK((one.object != nullptr) != one.error.has_value());
    const auto decoded = Tradehall::checkDecodedEnvelope(reply, options);
    FUZZ_CHECK((decoded.object != nullptr) != decoded.error.has_value());
    const auto list = Tradehall::checkDecodedListEnvelope(reply, options);
    FUZZ_CHECK(list.objects.has_value() != list.error.has_value());
    // Whatever the reply scheduled (a login page after the expiry code) runs now.
    platform::RunLoop::advance(5);
    return 0;
}
