/*
 * Answers camera, photo, biometric, notification and link requests from one shared settings object
 * and records what was asked. Methods here lock one mutex, read or update that object, release the
 * lock and only then post the caller's completion to the main queue, with the result captured by
 * value. Notifications take another path: an injected payload is queued to the main queue and
 * handed to the delegate according to the application's state. Opened links are recorded and can
 * also be passed to a desktop opener.
 */
#include "platform/services/DeviceServices.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIResponder.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
namespace {

std::mutex& standInMutex() {
    return DeviceStandIns::mutex();
}

}  // namespace

// The function-local static is built on first use, so code that runs during static initialisation
// can already lock it. The mutex is not recursive: code holding it must not call a method here
// that locks it again.
std::mutex& DeviceStandIns::mutex() {
    static std::mutex m;
    return m;
}

// Takes no lock itself; callers here hold the mutex while they use the reference.
DeviceStandIns& DeviceStandIns::shared() {
    static NoDestructor<DeviceStandIns> standIns;
    return *standIns;
}

void DeviceStandIns::reset() {
    std::lock_guard lock(standInMutex());
    // Assigns over the existing object, so references to it stay valid, while recorded lists and
    // counters go back to empty and zero.
    shared() = DeviceStandIns{};
    // The keyboard setting lives outside the struct, so the assignment above does not restore it.
    UIResponder::setKeyboardOnScreen(true);
}

// Changes just these answers; records and the other settings keep their values.
void DeviceStandIns::answerAsThisMachine() {
    std::lock_guard lock(standInMutex());
    auto& s = shared();
    s.biometry = LABiometryType::None;
    s.biometryError = LAError::BiometryNotAvailable;
    s.biometricsOnlyError = LAError::BiometryNotAvailable;
    s.settingsPage = false;
    UIResponder::setKeyboardOnScreen(false);
}

void DeviceStandIns::injectPush(const Value& userInfo, bool userOpened) {
    DispatchQueue::main().async([userInfo, userOpened] {
        UNUserNotificationCenter::current().deliver({"injected", userInfo}, userOpened);
    });
}

AuthorizationStatus AVCaptureDevice::authorizationStatus() {
    std::lock_guard lock(standInMutex());
    return DeviceStandIns::shared().camera;
}

// The first request settles the status and later ones repeat it. With cameraGrant false,
// NotDetermined becomes Denied and the answer is false; setting cameraGrant to true afterwards
// changes nothing until the status is NotDetermined again. Each call is counted, even without a
// completion.
void AVCaptureDevice::requestAccess(std::function<void(bool)> completion) {
    bool granted;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        ++s.cameraRequests;
        if (s.camera == AuthorizationStatus::NotDetermined) {
            s.camera = s.cameraGrant ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
        }
        granted = s.camera == AuthorizationStatus::Authorized;
    }
    if (completion) DispatchQueue::main().async([completion, granted] { completion(granted); });
}

AuthorizationStatus PHPhotoLibrary::authorizationStatus(PHAccessLevel) {
    std::lock_guard lock(standInMutex());
    return DeviceStandIns::shared().photos;
}

void PHPhotoLibrary::requestAuthorization(PHAccessLevel, std::function<void(AuthorizationStatus)> handler) {
    AuthorizationStatus status;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        ++s.photoRequests;
        // The grant is itself a status, not a flag, so Limited can be given and reaches the
        // handler as such.
        if (s.photos == AuthorizationStatus::NotDetermined) s.photos = s.photosGrant;
        status = s.photos;
    }
    if (handler) DispatchQueue::main().async([handler, status] { handler(status); });
}

bool LAContext::canEvaluatePolicy(LAError* error) const {
    return canEvaluatePolicy(LAPolicy::deviceOwnerAuthentication, error);
}

bool LAContext::canEvaluatePolicy(LAPolicy policy, LAError* error) const {
    std::lock_guard lock(standInMutex());
    const auto& s = DeviceStandIns::shared();
    LAError e = policy == LAPolicy::deviceOwnerAuthentication ? s.biometryError : s.biometricsOnlyError;
    // A missing sensor turns a clean result into an error, but an explicitly set error wins: with
    // biometry None and PasscodeNotSet, the caller sees PasscodeNotSet.
    if (e == LAError::None && s.biometry == LABiometryType::None) e = LAError::BiometryNotAvailable;
    if (error) *error = e;
    return e == LAError::None;
}

LABiometryType LAContext::biometryType() const {
    std::lock_guard lock(standInMutex());
    return DeviceStandIns::shared().biometry;
}

void LAContext::evaluatePolicy(const std::string& localizedReason, std::function<void(bool, LAError)> reply) {
    LAError outcome;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        s.biometricReasons.push_back(localizedReason);
        // The availability error takes precedence over the scripted outcome. With BiometryLockout
        // there and nextEvaluation None, the reply is false with BiometryLockout.
        outcome = s.biometryError != LAError::None ? s.biometryError : s.nextEvaluation;
        if (outcome == LAError::None && s.biometry == LABiometryType::None) outcome = LAError::BiometryNotAvailable;
    }
    if (reply) DispatchQueue::main().async([reply, outcome] { reply(outcome == LAError::None, outcome); });
}

void UIImpactFeedbackGenerator::impactOccurred() {
    std::lock_guard lock(standInMutex());
    ++DeviceStandIns::shared().impacts;
}

UNUserNotificationCenter& UNUserNotificationCenter::current() {
    return AppContext::current().get<UNUserNotificationCenter>();
}

void UNUserNotificationCenter::requestAuthorization(std::function<void(bool)> completion) {
    bool granted;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        if (s.pushAuthorization == UNAuthorizationStatus::notDetermined)
            s.pushAuthorization = s.pushGrant ? UNAuthorizationStatus::authorized : UNAuthorizationStatus::denied;
        // Exactly authorized counts as granted; provisional, for instance, answers false and is
        // left unchanged.
        granted = s.pushAuthorization == UNAuthorizationStatus::authorized;
    }
    if (completion) DispatchQueue::main().async([completion, granted] { completion(granted); });
}

void UNUserNotificationCenter::getNotificationSettings(std::function<void(UNNotificationSettings)> completion) {
    UNNotificationSettings settings;
    {
        std::lock_guard lock(standInMutex());
        settings.authorizationStatus = DeviceStandIns::shared().pushAuthorization;
    }
    if (completion) DispatchQueue::main().async([completion, settings] { completion(settings); });
}

void UNUserNotificationCenter::deliver(const UNNotification& notification, bool userTapped) {
    auto& app = UIApplication::shared();
    // The strong pointer keeps the delegate alive through the call, and in the tapped case for as
    // long as the callback below exists.
    auto handler = delegate.lock();
    if (!userTapped) {
        // In the background the system shows it; the program hears nothing.
        if (!handler || app.applicationState() != UIApplicationState::active) return;
        // No lock is held here, so a delegate may call the completion at once, which locks the
        // mutex to record the options.
        handler->willPresentNotification(*this, notification, [](unsigned options) {
            std::lock_guard lock(standInMutex());
            DeviceStandIns::shared().presentedOptions.push_back(options);
        });
        return;
    }
    const auto tapped = [this, handler, notification] {
        if (handler) handler->didReceiveNotificationResponse(*this, notification, [] {});
    };
    // From the background the tap is handed to enterForeground to run as part of that transition;
    // in other states the delegate is called directly.
    if (app.applicationState() == UIApplicationState::background) {
        app.enterForeground(tapped);
    } else {
        tapped();
    }
}

bool UIApplicationURLs::canOpenURL(const std::string& url) {
    std::lock_guard lock(standInMutex());
    const auto& s = DeviceStandIns::shared();
    // With settingsPage false the settings address is refused even while urlsOpen is true.
    if (url == openSettingsURLString && !s.settingsPage) return false;
    return !url.empty() && s.urlsOpen;
}

namespace {

// Atomic because it is read and written without the mutex.
std::atomic<bool> launchesOnDesktop{false};

// The desktop's opener for an address of these schemes, the address one
// argument of its own (no shell reads it); it is waited for off the main queue.
bool launchOnDesktop(const std::string& url) {
    const auto parsed = URL::parse(url);
    std::string scheme = parsed ? parsed->scheme() : std::string();
    // Schemes compare without regard to case, so HTTPS matches https. The cast matters because
    // tolower is undefined for negative char values.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "tel") return false;
    // The argument array needs writable char pointers, hence a local array and a copy of the
    // address.
    char opener[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) != 0) return false;
    std::thread([child] {
        int status = 0;
        // Reaps the child so that it does not remain a zombie; the detached thread lets the caller
        // go on without waiting for the opener.
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace

void UIApplicationURLs::setLaunchesOnDesktop(bool launches) {
    launchesOnDesktop = launches;
}

void UIApplicationURLs::open(const std::string& url, std::function<void(bool)> completion) {
    bool ok;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        // Same conditions as canOpenURL, written out because the mutex is already held and calling
        // it would lock twice.
        ok = !url.empty() && s.urlsOpen && (url != openSettingsURLString || s.settingsPage);
        if (ok) s.openedURLs.push_back(url);
    }
    if (ok && launchesOnDesktop) launchOnDesktop(url);
    if (completion) DispatchQueue::main().async([completion, ok] { completion(ok); });
}

}  // namespace platform
