/*
 * Scripts simulated device services through the one shared DeviceStandIns object: a test sets the
 * answer there, makes the request, turns the run loop and reads back what was recorded.
 * Completions wait for RunLoop::runPending(), so a check before that call shows that nothing
 * answers inline and a check after it sees the result. The shared object outlives a single test,
 * so the fixture resets it on both sides. The pasteboard test needs none of this and works on a
 * board of its own.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

class DeviceServices : public testing::Test {
protected:
    void SetUp() override { DeviceStandIns::reset(); }
    void TearDown() override { DeviceStandIns::reset(); }
    DeviceStandIns& standIns() { return DeviceStandIns::shared(); }
};

TEST_F(DeviceServices, CameraRequestDecidesOnceAndAnswersOnMain) {
    standIns().cameraGrant = false;
    // Three states matter here: empty means not answered yet, which a plain bool could not tell
    // from a refusal.
    std::optional<bool> answer;
    AVCaptureDevice::requestAccess([&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer.has_value());  // never inline
    RunLoop::runPending();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(AVCaptureDevice::authorizationStatus(), AuthorizationStatus::Denied);

    standIns().cameraGrant = true;  // a refusal sticks, as on the phone
    AVCaptureDevice::requestAccess([&](bool granted) { answer = granted; });
    RunLoop::runPending();
    EXPECT_EQ(answer, false);
    // Requests are counted, not decisions: the second one was answered from the stored refusal and
    // still adds one.
    EXPECT_EQ(standIns().cameraRequests, 2);
}

TEST_F(DeviceServices, PhotoLibraryCanBeLimited) {
    standIns().photosGrant = AuthorizationStatus::Limited;
    AuthorizationStatus got = AuthorizationStatus::NotDetermined;
    PHPhotoLibrary::requestAuthorization(PHAccessLevel::ReadWrite, [&](AuthorizationStatus s) { got = s; });
    RunLoop::runPending();
    EXPECT_EQ(got, AuthorizationStatus::Limited);
    EXPECT_EQ(PHPhotoLibrary::authorizationStatus(), AuthorizationStatus::Limited);
}

TEST_F(DeviceServices, BiometricOutcomes) {
    // The next field matters only when the type is not None and available is None. So the
    // UserCancel row can evaluate and then fails, while the last row has no error scripted and
    // still reports BiometryNotAvailable, because the type is None.
    struct Row {
        LABiometryType type;
        LAError available;
        LAError next;
        bool canEvaluate;
        bool success;
        LAError reported;
    };
    const std::vector<Row> rows = {
        {LABiometryType::FaceID, LAError::None, LAError::None, true, true, LAError::None},
        {LABiometryType::TouchID, LAError::None, LAError::UserCancel, true, false, LAError::UserCancel},
        {LABiometryType::FaceID, LAError::BiometryNotEnrolled, LAError::None, false, false,
         LAError::BiometryNotEnrolled},
        {LABiometryType::None, LAError::None, LAError::None, false, false, LAError::BiometryNotAvailable},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row starts clean; otherwise biometricReasons would hold one "unlock" per row so far
        // and the last check would fail from the second row on.
        DeviceStandIns::reset();
        standIns().biometry = rows[i].type;
        standIns().biometryError = rows[i].available;
        standIns().nextEvaluation = rows[i].next;
        LAContext context;
        LAError canError = LAError::None;
        EXPECT_EQ(context.canEvaluatePolicy(&canError), rows[i].canEvaluate) << "row " << i;
        // Starts as the opposite of the expected value, so a callback that never runs fails the
        // row.
        bool success = !rows[i].success;
        LAError reported = LAError::None;
        context.evaluatePolicy("unlock", [&](bool ok, LAError e) {
            success = ok;
            reported = e;
        });
        RunLoop::runPending();
        EXPECT_EQ(success, rows[i].success) << "row " << i;
        EXPECT_EQ(reported, rows[i].reported) << "row " << i;
        EXPECT_EQ(standIns().biometricReasons, std::vector<std::string>{"unlock"});
    }
}

namespace {

struct PushLog : UNUserNotificationCenterDelegate {
    std::vector<std::string> log;
    void willPresentNotification(UNUserNotificationCenter&, const UNNotification& n,
                                 std::function<void(unsigned)> completion) override {
        log.push_back("present:" + *n.userInfo.object()->find("payload")->string());
        completion(UNNotificationPresentationOptionAlert);
    }
    void didReceiveNotificationResponse(UNUserNotificationCenter&, const UNNotification& n,
                                        std::function<void()> completion) override {
        // Read inside the hook, because the state moves on: "d" is handled while inactive, yet the
        // application is active once the loop has run.
        const auto state = UIApplication::shared().applicationState();
        log.push_back("open:" + *n.userInfo.object()->find("payload")->string() +
                      (state == UIApplicationState::inactive ? ":inactive" : ":active"));
        completion();
    }
};

Value pushPayload(const char* text) {
    return Value(Value::Object{{"payload", text}});
}

}  // namespace

// A notification reaches the delegate as the system would pass it on: shown
// in front, nothing while in the background unless tapped, and a tap from the
// background handled while the program is on its way to the front.
TEST_F(DeviceServices, InjectedPushReachesTheRightDelegateHook) {
    auto delegate = std::make_shared<PushLog>();
    UNUserNotificationCenter::current().delegate = delegate;
    DeviceStandIns::injectPush(pushPayload("a"), false);
    DeviceStandIns::injectPush(pushPayload("b"), true);
    RunLoop::runPending();
    UIApplication::shared().enterBackground();
    DeviceStandIns::injectPush(pushPayload("c"), false);
    DeviceStandIns::injectPush(pushPayload("d"), true);
    RunLoop::runPending();
    // Four pushes leave three entries, since "c" arrived untapped in the background. Only "a" went
    // through willPresentNotification, so presentedOptions holds one value.
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"present:a", "open:b:active", "open:d:inactive"}));
    EXPECT_EQ(UIApplication::shared().applicationState(), UIApplicationState::active);
    EXPECT_EQ(standIns().presentedOptions, std::vector<unsigned>{UNNotificationPresentationOptionAlert});
}

TEST_F(DeviceServices, NotificationSettingsAnswerLaterWithTheStatusAsked) {
    auto& center = UNUserNotificationCenter::current();
    std::optional<UNAuthorizationStatus> status;
    center.getNotificationSettings([&](UNNotificationSettings s) { status = s.authorizationStatus; });
    EXPECT_FALSE(status);
    RunLoop::runPending();
    EXPECT_EQ(status, UNAuthorizationStatus::notDetermined);
    bool granted = false;
    center.requestAuthorization([&](bool g) { granted = g; });
    // Queued behind the authorization request and answered in the same turn of the loop, so the
    // status must already include the grant.
    center.getNotificationSettings([&](UNNotificationSettings s) { status = s.authorizationStatus; });
    RunLoop::runPending();
    EXPECT_TRUE(granted);
    EXPECT_EQ(status, UNAuthorizationStatus::authorized);
}

TEST_F(DeviceServices, OpenedURLsAreRecordedNotLaunched) {
    bool ok = false;
    UIApplicationURLs::open(UIApplicationURLs::openSettingsURLString, [&](bool s) { ok = s; });
    // Folds both answers into one flag: ok ends true only if the first open succeeded and the
    // empty URL was refused.
    UIApplicationURLs::open("", [&](bool s) { ok = ok && !s; });
    RunLoop::runPending();
    EXPECT_TRUE(ok);
    EXPECT_EQ(standIns().openedURLs, std::vector<std::string>{"app-settings:"});
    EXPECT_FALSE(UIApplicationURLs::canOpenURL(""));
}

TEST(UIPasteboard, LastCopyWinsAndEachChangeCounts) {
    UIPasteboard board;
    EXPECT_FALSE(board.string().has_value());
    board.setString("0xabc");
    // Taken after the first copy, so the check does not depend on where the counter starts. One
    // setImage and one setStrings follow, and the two strings count as a single change.
    const long before = board.changeCount();
    board.setImage(42);
    EXPECT_FALSE(board.hasStrings());
    EXPECT_TRUE(board.hasImages());
    board.setStrings({"a", "b"});
    EXPECT_EQ(board.string(), "a");
    EXPECT_FALSE(board.hasImages());
    EXPECT_EQ(board.changeCount(), before + 2);
}
