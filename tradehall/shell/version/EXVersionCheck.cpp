/*
 * Asks the server which build it announces and turns the reply into a prompt, a short message or a
 * yes/no answer. Both public checks send the same request: checkAppVersion passes the reply to
 * handleVersionReply, while requestVersionInfo only compares builds and shows nothing. A reply
 * without a whole-number build counts as nothing newer. The one thing kept between runs is the
 * stored refusal, written by the optional prompt's callback and read by later automatic checks.
 */
#include "tradehall/shell/version/EXVersionCheck.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

namespace {

// Holds the text "1" once an optional prompt was declined. The write in the alert's callback and
// the test before the prompt must agree on that text.
constexpr const char* kDeclinedKey = "zanbugengxin";

// A missing member and one that is not text both give "", so a prompt can still appear without a
// title or content.
std::string stringMember(const platform::Value::Object& data, std::string_view key) {
    const auto* v = data.find(key);
    return v && v->string() ? *v->string() : std::string();
}

// The integer of a member; a string of digits is not one.
std::optional<long long> integer(const platform::Value::Object& data, std::string_view key) {
    const auto* v = data.find(key);
    if (!v || !v->number() || !v->number()->isInteger) return std::nullopt;
    return v->number()->integer;
}

// The result points into the reply, so it may be used only while the reply lives.
const platform::Value::Object* announcement(const platform::Value& reply) {
    const auto* data = reply.find("data");
    return data ? data->object() : nullptr;
}

bool announcesNewerBuild(const platform::Value::Object& data) {
    auto build = integer(data, "build");
    // An equal build is not newer: against 5427, an announced 5427 gives false and 5428 gives
    // true. A missing build gives false too.
    return build && *build > kRunningBuild;
}

// Only a secure web address leaves the program; anything else does nothing.
void openDownloadPage(const std::string& address) {
    auto url = platform::URL::parse(address);
    if (!url || url->scheme() != "https" || url->host().empty()) return;
    platform::UIApplicationURLs::open(address);
}

void sendVersionRequest(NetManager::Success success, NetManager::Failure failure) {
    auto manager = NetManager::sharedInstance();
    const auto now = static_cast<long long>(std::floor(platform::RunLoop::wallTime()));
    // The time in whole seconds makes the address differ from one second to the next.
    const std::string url = EXNetworkDoctor::shared()->appApihost + "common/getVersion?time=" + std::to_string(now);
    manager->request(url, std::nullopt, std::nullopt, HTTPMethod::GET, false, 10.0, std::move(success),
                     std::move(failure));
}

}  // namespace

std::shared_ptr<EXNormalAlert> handleVersionReply(const platform::Value& reply, const std::string& checkType) {
    const auto* data = announcement(reply);
    if (!data) return nullptr;
    const bool manual = checkType == "1";
    if (!announcesNewerBuild(*data)) {
        // Only a manual check says that nothing newer exists; an automatic one ends silently.
        if (manual) Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_isNewVersion"));
        return nullptr;
    }
    const std::string title = stringMember(*data, "title");
    const std::string content = stringMember(*data, "content");
    // Copied out of the reply because the alert's callback runs later, when the reply may be gone.
    const std::string downloadUrl = stringMember(*data, "downloadUrl");
    auto alert = EXNormalAlert::create();
    // A missing or non-integer force compares unequal to 1, so the prompt falls back to the
    // optional form.
    if (integer(*data, "force") == 1) {
        alert->configAlert(title, content, Keelbase::localized("common_action_upgrade"), 4);
        alert->alertCallback = [downloadUrl](int) { openDownloadPage(downloadUrl); };
    } else {
        auto& settings = platform::UserDefaults::standard();
        const auto declined = settings.object(kDeclinedKey);
        // A manual check skips this test, so a person who declined earlier still gets the prompt
        // on asking for it.
        if (!manual && declined && declined->string() && *declined->string() == "1") return nullptr;
        alert->configTwoButtons(title, content, Keelbase::localized("common_action_cancelUpgrade"),
                                Keelbase::localized("common_action_upgrade"));
        alert->alertCallback = [downloadUrl](int index) {
            // Index 1 is the refusal and is remembered; every other index opens the download page.
            if (index == 1) {
                platform::UserDefaults::standard().setString(kDeclinedKey, "1");
            } else {
                openDownloadPage(downloadUrl);
            }
        };
    }
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
    return alert;
}

void checkAppVersion(const std::string& checkType) {
    sendVersionRequest([checkType](const platform::Value& reply) { handleVersionReply(reply, checkType); },
                       [](NetRequestResultState, const std::optional<NetError>&) {});
}

void requestVersionInfo(std::function<void(bool newer)> completion) {
    // The success and failure handlers both need the completion, and moving it into one would
    // leave the other without it, so they share a single copy.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(completion));
    sendVersionRequest(
        [shared](const platform::Value& reply) {
            const auto* data = announcement(reply);
            // A reply without a data object still answers, with false, so the caller is not left
            // waiting on a malformed reply.
            if (*shared) (*shared)(data && announcesNewerBuild(*data));
        },
        [shared](NetRequestResultState, const std::optional<NetError>&) {
            if (*shared) (*shared)(false);
        });
}

}  // namespace Tradehall
