#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIView;
}

namespace progresshud {
class ProgressHUD;
}

namespace Keelbase {

// A host's spinner and its message are two overlays, each found again by its
// own tag: a spinner hidden or shown meanwhile never takes the word with it,
// and spinners lie under messages. Each removes itself once hidden.
inline constexpr int kSpinnerIndicatorTag = 1293433;
inline constexpr int kMessageIndicatorTag = 1293434;
// Seconds a queued spinner waits before it shows: a wait that ends sooner
// shows none, so a quick reply does not flash one over the screen.
inline constexpr double kRequestSpinnerGrace = 0.3;
// Seconds a toast stays before it hides itself and its completion runs.
inline constexpr double kToastDuration = 2.0;

// The host's spinner: its first direct subview that is an overlay with the
// spinner's tag; otherwise none.
std::shared_ptr<progresshud::ProgressHUD> findIndicator(const platform::UIView& host);
// The host's message overlay, the same way; none when it has no message.
std::shared_ptr<progresshud::ProgressHUD> findMessage(const platform::UIView& host);
// The overlay a message is written into: the host's own message overlay
// (shown again if on its way out) or a new one, in front of all the host
// holds. The host's own spinner ends: the word is what it waited for.
std::shared_ptr<progresshud::ProgressHUD> messageOverlay(platform::UIView& host);
// Puts an overlay that says nothing (a spinner) on the host under the
// messages it shows, or on top when it shows none.
void layUnderMessages(platform::UIView& host, const std::shared_ptr<platform::UIView>& overlay);
// A new overlay on top of the host with the kit's settings, in text or spinner mode.
std::shared_ptr<progresshud::ProgressHUD> createTextIndicator(platform::UIView& host, const std::string& text,
                                                              platform::CGFloat offsetY);
std::shared_ptr<progresshud::ProgressHUD> createLoadingIndicator(platform::UIView& host, platform::CGFloat offsetY);

// On a view, synchronously (main thread only).
void makeLoading(platform::UIView& host);
// Shows the text and hides it after two seconds; the completion runs on the
// main queue two seconds after the call, whatever became of the message.
void makeToast(platform::UIView& host, const std::string& text, std::function<void()> completion = {});
// A message shown over the screen for `seconds`, by whichever of the kit's
// overlays: once it has gone with no other shown after it, a money outcome
// still unknown is said again (`MoneyHolds::messageGone`).
void messageShown(const std::string& text, double seconds);
void hideProgressHUD(platform::UIView& host, bool animated);

// On the top screen's view (as `TopVC` finds it), queued on the main queue;
// without a top screen nothing happens and no completion runs. Its spinner
// shows after kRequestSpinnerGrace.
class EXToast {
public:
    static void makeLoading();
    static void makeToast(const std::string& text, std::function<void()> completion = {});
    static void hideProgressHUD(bool animated);
};

// On the key window, queued on the main queue; without a key window nothing
// happens. Its spinner takes no touch: a wait never holds the whole window;
// it shows after kRequestSpinnerGrace.
void makeToast(const std::string& text, std::function<void()> completion = {});
void makeLoading();
void hideProgressHUD();

// The spinner of a request the person waits on: over the screen in front
// (its view, as `TopVC` finds it), taking no touch, so that the tab bar and
// the back control still work; it goes with that screen, and a screen opened
// meanwhile is not covered; it shows after kRequestSpinnerGrace. `hideWaiting` takes down the one shown, on
// whichever screen it is. Queued on the main queue.
void showWaiting();
void hideWaiting();

}  // namespace Keelbase
