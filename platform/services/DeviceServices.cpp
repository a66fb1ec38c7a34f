#include "platform/services/DeviceServices.hpp"

#include <mutex>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"

namespace platform {
namespace {

std::mutex& standInMutex() {
    return DeviceStandIns::mutex();
}

}  // namespace

std::mutex& DeviceStandIns::mutex() {
    static std::mutex m;
    return m;
}

DeviceStandIns& DeviceStandIns::shared() {
    static NoDestructor<DeviceStandIns> standIns;
    return *standIns;
}

void DeviceStandIns::reset() {
    std::lock_guard lock(standInMutex());
    shared() = DeviceStandIns{};
}

void DeviceStandIns::injectPush(const UNUserNotificationCenter::Payload& payload, bool userOpened) {
    DispatchQueue::main().async([payload, userOpened] {
        const auto& delegate = UNUserNotificationCenter::current().delegate();
        const auto& handler = userOpened ? delegate.didReceive : delegate.willPresent;
        if (handler) handler(payload);
    });
}

AuthorizationStatus AVCaptureDevice::authorizationStatus() {
    std::lock_guard lock(standInMutex());
    return DeviceStandIns::shared().camera;
}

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
        if (s.photos == AuthorizationStatus::NotDetermined) s.photos = s.photosGrant;
        status = s.photos;
    }
    if (handler) DispatchQueue::main().async([handler, status] { handler(status); });
}

bool LAContext::canEvaluatePolicy(LAError* error) const {
    std::lock_guard lock(standInMutex());
    const auto& s = DeviceStandIns::shared();
    LAError e = s.biometryError;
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
    static NoDestructor<UNUserNotificationCenter> center;
    return *center;
}

void UNUserNotificationCenter::requestAuthorization(std::function<void(bool)> completion) {
    bool granted;
    {
        std::lock_guard lock(standInMutex());
        granted = DeviceStandIns::shared().pushGrant;
    }
    if (completion) DispatchQueue::main().async([completion, granted] { completion(granted); });
}

bool UIApplicationURLs::canOpenURL(const std::string& url) {
    std::lock_guard lock(standInMutex());
    return !url.empty() && DeviceStandIns::shared().urlsOpen;
}

void UIApplicationURLs::open(const std::string& url, std::function<void(bool)> completion) {
    bool ok;
    {
        std::lock_guard lock(standInMutex());
        auto& s = DeviceStandIns::shared();
        ok = !url.empty() && s.urlsOpen;
        if (ok) s.openedURLs.push_back(url);
    }
    if (completion) DispatchQueue::main().async([completion, ok] { completion(ok); });
}

}  // namespace platform
