#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace platform {

class UIImage;

// Stand-ins for the phone's device services that a desktop lacks. Each
// records what it is asked and answers what a test (or the program's
// defaults) set. Every completion runs on the main queue, as on the phone.

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized, Limited };

// Camera access.
class AVCaptureDevice {
public:
    static AuthorizationStatus authorizationStatus();
    // Asks once: a not-determined status becomes what the stand-in grants.
    static void requestAccess(std::function<void(bool granted)> completion);
};

enum class PHAccessLevel { AddOnly, ReadWrite };

// Photo-library access, "limited" included.
class PHPhotoLibrary {
public:
    static AuthorizationStatus authorizationStatus(PHAccessLevel level = PHAccessLevel::ReadWrite);
    static void requestAuthorization(PHAccessLevel level, std::function<void(AuthorizationStatus)> handler);
};

// `Other` stands for a sensor kind newer than the program knows.
enum class LABiometryType { None, TouchID, FaceID, Other };
// The values are the phone's local-authentication error codes, which the
// program maps to its texts.
enum class LAError : int {
    None = 0,
    AuthenticationFailed = -1,
    UserCancel = -2,
    UserFallback = -3,
    SystemCancel = -4,
    PasscodeNotSet = -5,
    BiometryNotAvailable = -6,
    BiometryNotEnrolled = -7,
    BiometryLockout = -8,
    AppCancel = -9,
    InvalidContext = -10,
    NotInteractive = -1004,
};
// What an evaluation may fall back to: biometrics only, or the device passcode too.
enum class LAPolicy : int { deviceOwnerAuthenticationWithBiometrics = 1, deviceOwnerAuthentication = 2 };

// Biometric checks. The desktop has no sensor: the stand-in answers what
// `DeviceStandIns` says, so tests and the simulator-backed program script it.
class LAContext {
public:
    bool canEvaluatePolicy(LAError* error = nullptr) const;
    bool canEvaluatePolicy(LAPolicy policy, LAError* error) const;
    LABiometryType biometryType() const;
    void evaluatePolicy(const std::string& localizedReason, std::function<void(bool success, LAError)> reply);
    // The title of the evaluation's fallback button; empty keeps the platform's own.
    std::string localizedFallbackTitle;
};

// Haptics do nothing on a desktop; the count lets tests see the call.
class UIImpactFeedbackGenerator {
public:
    enum class Style { Light, Medium, Heavy };
    explicit UIImpactFeedbackGenerator(Style style = Style::Medium) : style_(style) {}
    void prepare() {}
    void impactOccurred();
    Style style() const { return style_; }

private:
    Style style_;
};

// Local push notifications: the program's delegate sees injected payloads
// as if they had arrived from the push service.
enum class UNAuthorizationStatus { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };

struct UNNotificationSettings {
    UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::notDetermined;
};

// How a notification that arrives in the foreground is shown.
enum UNNotificationPresentationOptions : unsigned {
    UNNotificationPresentationOptionBadge = 1,
    UNNotificationPresentationOptionSound = 2,
    UNNotificationPresentationOptionAlert = 4,
};

// A delivered notification: its request's identifier and content's user information.
struct UNNotification {
    std::string identifier;
    Value userInfo;
};

class UNUserNotificationCenter;

class UNUserNotificationCenterDelegate {
public:
    virtual ~UNUserNotificationCenterDelegate() = default;
    // One arrived while the program is in front; `completion` says how to show it.
    virtual void willPresentNotification(UNUserNotificationCenter& center, const UNNotification& notification,
                                         std::function<void(unsigned options)> completion) = 0;
    // The user tapped one.
    virtual void didReceiveNotificationResponse(UNUserNotificationCenter& center, const UNNotification& notification,
                                                std::function<void()> completion) = 0;
};

// One per application context. The delegate is held weakly.
class UNUserNotificationCenter {
public:
    static UNUserNotificationCenter& current();

    std::weak_ptr<UNUserNotificationCenterDelegate> delegate;

    void requestAuthorization(std::function<void(bool granted)> completion);
    // Answers later, on the main queue, with the status the stand-ins hold.
    void getNotificationSettings(std::function<void(UNNotificationSettings)> completion);

    // What the system does with a notification for the program: shown to
    // the delegate while the program is in front; when the user taps it, the
    // program comes to the front (inactive while the delegate handles the
    // tap, when it was in the background) and the delegate gets the tap.
    void deliver(const UNNotification& notification, bool userTapped);
};

// Opening addresses outside the program: recorded, and once the program
// runs in a window of the desktop, web and mail addresses go to the user's
// browser or mail program (`xdg-open`).
class UIApplicationURLs {
public:
    static constexpr const char* openSettingsURLString = "app-settings:";
    static bool canOpenURL(const std::string& url);
    static void open(const std::string& url, std::function<void(bool success)> completion = {});
    static void setLaunchesOnDesktop(bool launches);
};

// What the stand-ins answer and what they were asked. Tests set answers and
// read the records; `reset` restores the defaults (everything granted,
// biometrics available as Face ID, every open succeeds).
struct DeviceStandIns {
    AuthorizationStatus camera = AuthorizationStatus::NotDetermined;
    bool cameraGrant = true;
    AuthorizationStatus photos = AuthorizationStatus::NotDetermined;
    AuthorizationStatus photosGrant = AuthorizationStatus::Authorized;
    LABiometryType biometry = LABiometryType::FaceID;
    LAError biometryError = LAError::None;   // what canEvaluatePolicy reports
    LAError nextEvaluation = LAError::None;  // the next evaluation's outcome
    // What the biometrics-only policy reports, apart from the device-owner one.
    LAError biometricsOnlyError = LAError::None;
    bool pushGrant = true;
    UNAuthorizationStatus pushAuthorization = UNAuthorizationStatus::notDetermined;
    // The options each foreground notification was shown with.
    std::vector<unsigned> presentedOptions;
    bool urlsOpen = true;
    // Whether the system has a settings page for the program ("app-settings:").
    bool settingsPage = true;

    // Share sheet: an answer a test scripts, taken at once (the activity the
    // user picks, none when they close it); without one the sheet shows its
    // choices and waits for a touch.
    struct ShareAnswer {
        std::optional<std::string> activity;
        bool completes = true;
    };
    std::optional<ShareAnswer> shareAnswer;
    // Pickers: the image files the user picks from the library or takes
    // with the camera, and the crop that editing yields (empty: the
    // original). An empty library path means the user cancels.
    std::filesystem::path libraryImage;
    std::filesystem::path cameraImage;
    std::filesystem::path editedImage;
    bool cameraAvailable = true;

    // What a share sheet was handed.
    struct Share {
        std::vector<std::string> texts;
        std::vector<std::string> urls;
        std::vector<std::shared_ptr<UIImage>> images;
        std::vector<std::string> excludedActivityTypes;
    };
    std::vector<Share> shares;
    std::vector<std::filesystem::path> savedPhotos;
    int pickerPresentations = 0;

    std::vector<std::string> biometricReasons;
    std::vector<std::string> openedURLs;
    int impacts = 0;
    int cameraRequests = 0;
    int photoRequests = 0;

    static DeviceStandIns& shared();
    static void reset();
    // The answers of the machine the program runs on, for a run of the
    // program itself rather than a test's: a desktop has no biometric sensor,
    // so no check can pass and none is offered; no on-screen keyboard, so no
    // sheet rises over a keyboard that is not drawn; and no settings page for
    // the program, so what would send a person there asks in the program.
    static void answerAsThisMachine();
    // Guards `shared()` for stand-ins that read it off the main thread.
    static std::mutex& mutex();
    // Delivers a notification with this user information, on the main queue,
    // as `UNUserNotificationCenter::deliver` does.
    static void injectPush(const Value& userInfo, bool userOpened);
};

}  // namespace platform
