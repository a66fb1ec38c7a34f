#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
class UIColor;
}

namespace EntryKit {

// The level of the window an entry shows in.
struct WindowLevel {
    enum class Kind { normal, statusBar, alerts, custom };
    Kind kind = Kind::statusBar;
    double customLevel = 0;

    static WindowLevel normal() { return {Kind::normal, 0}; }
    static WindowLevel statusBar() { return {Kind::statusBar, 0}; }
    static WindowLevel alerts() { return {Kind::alerts, 0}; }
    static WindowLevel custom(double level) { return {Kind::custom, level}; }
    // Named levels sit just above the platform level of the same name.
    platform::UIWindowLevel value() const;
    bool operator==(const WindowLevel&) const = default;
};

enum class Position { top, center, bottom };

// One dimension of the entry, resolved against the screen's dimension.
struct SizeRule {
    enum class Kind { ratio, offset, constant, intrinsic };
    Kind kind = Kind::intrinsic;
    double value = 0;

    // `r` times the screen's dimension.
    static SizeRule ratio(double r) { return {Kind::ratio, r}; }
    // The screen's dimension less `m` on each side.
    static SizeRule offset(double m) { return {Kind::offset, m}; }
    static SizeRule constant(double c) { return {Kind::constant, c}; }
    // The content's own fitting size; as a maximum, no limit.
    static SizeRule intrinsic() { return {Kind::intrinsic, 0}; }
    bool operator==(const SizeRule&) const = default;
};

// Keeps the entry's bottom on the keyboard's top while the keyboard shows.
struct KeyboardRelation {
    bool bound = false;
    double bottomOffset = 0;
    // The entry's top never rises above this distance from the screen's top.
    double screenTopResistance = 0;

    static KeyboardRelation unbound() { return {}; }
    static KeyboardRelation bind(double bottomOffset, double screenTopResistance) {
        return {true, bottomOffset, screenTopResistance};
    }
};

// What a touch does, on the screen behind the entry or on the entry itself
// (where the entry's controls do not take it).
struct Interaction {
    enum class Default { absorbTouches, dismissEntry, forward };
    Default defaultAction = Default::dismissEntry;
    // Run on a tap, in order; the entry stays unless the default dismisses.
    std::vector<std::function<void()>> customTapActions;

    static Interaction absorbTouches() { return {Default::absorbTouches, {}}; }
    static Interaction dismiss() { return {Default::dismissEntry, {}}; }
    static Interaction forward() { return {Default::forward, {}}; }
    static Interaction absorbTouches(std::function<void()> action) {
        return {Default::absorbTouches, {std::move(action)}};
    }
};

struct Spring {
    double damping = 1;
    double initialVelocity = 0;
    bool operator==(const Spring&) const = default;
};

// Whether and how the user may drag the entry.
struct Scroll {
    enum class Kind { disabled, edgeCrossingDisabled, enabled };
    Kind kind = Kind::enabled;
    // A drag far enough towards the entry's edge dismisses it.
    bool swipeable = true;
    // How a drag that falls short springs back.
    double pullbackDuration = 0.5;
    Spring pullbackSpring{0.8, 0};

    static Scroll disabled() { return {Kind::disabled, false, 0.5, {0.8, 0}}; }
    static Scroll edgeCrossingDisabled(bool swipeable) {
        return {Kind::edgeCrossingDisabled, swipeable, 0.5, {0.8, 0}};
    }
    static Scroll enabled(bool swipeable, double pullbackDuration, Spring spring) {
        return {Kind::enabled, swipeable, pullbackDuration, spring};
    }
    bool draggable() const { return kind != Kind::disabled; }
};

// How an entry comes or goes: any of a slide from (to) its edge, a scale and a fade.
struct Animation {
    struct Translate {
        double duration = 0.3;
        std::optional<Spring> spring;
    };
    struct Scale {
        double from = 1, to = 1;
        double duration = 0.3;
        std::optional<Spring> spring;
    };
    struct Fade {
        double from = 0, to = 1;
        double duration = 0.3;
    };
    std::optional<Translate> translate;
    std::optional<Scale> scale;
    std::optional<Fade> fade;

    static Animation none() { return {}; }
    static Animation translation(double duration, std::optional<Spring> spring = std::nullopt) {
        Animation a;
        a.translate = Translate{duration, spring};
        return a;
    }
    // Seconds until the slide, scale and fade have all finished.
    double totalDuration() const;
    bool isNone() const { return !translate && !scale && !fade; }
};

// How this entry leaves when a newer one takes its place.
struct PopBehavior {
    // False: it goes at once.
    bool animated = true;
    Animation animation = Animation::translation(0.2);

    static PopBehavior overridden() { return {false, Animation::none()}; }
    static PopBehavior animatedOut(Animation animation) { return {true, std::move(animation)}; }
};

enum class Priority : int { min = 0, low = 250, normal = 500, high = 750, max = 1000 };

// How a new entry meets the one on screen: `override` replaces it when of
// equal or higher priority (and is dropped otherwise); `enqueue` waits for
// it to leave. Waiting entries show highest priority first, then in order.
struct Precedence {
    enum class Kind { override, enqueue };
    Kind kind = Kind::override;
    Priority priority = Priority::normal;
    bool dropEnqueuedEntries = false;

    static Precedence overriding(Priority p = Priority::normal, bool dropEnqueued = false) {
        return {Kind::override, p, dropEnqueued};
    }
    static Precedence enqueue(Priority p = Priority::normal) { return {Kind::enqueue, p, false}; }
};

struct LifecycleEvents {
    std::function<void()> willAppear;
    std::function<void()> didAppear;
    std::function<void()> willDisappear;
    std::function<void()> didDisappear;
};

// Which corners of the entry are rounded.
struct RoundCorners {
    enum class Kind { none, top, bottom, all };
    Kind kind = Kind::none;
    double radius = 0;

    static RoundCorners none() { return {}; }
    static RoundCorners top(double r) { return {Kind::top, r}; }
    static RoundCorners bottom(double r) { return {Kind::bottom, r}; }
    static RoundCorners all(double r) { return {Kind::all, r}; }
};

inline constexpr double kInfiniteDuration = std::numeric_limits<double>::infinity();

// Everything that decides where and how an entry shows. Start from a preset
// and change what differs.
struct EntryAttributes {
    std::string name;
    WindowLevel windowLevel = WindowLevel::statusBar();
    Position position = Position::top;
    // Seconds before the entry closes by itself; infinite: until dismissed.
    double displayDuration = 2;

    SizeRule width = SizeRule::offset(0);
    SizeRule height = SizeRule::intrinsic();
    SizeRule maxWidth = SizeRule::intrinsic();
    SizeRule maxHeight = SizeRule::intrinsic();
    // Points between the entry and its anchor edge (towards the centre).
    double verticalOffset = 0;
    // False keeps the entry clear of the screen's safe-area margins; true
    // lets it cover them.
    bool safeAreaOverridden = false;
    KeyboardRelation keyboardRelation;

    Interaction screenInteraction = Interaction::forward();
    Interaction entryInteraction = Interaction::dismiss();
    Scroll scroll;
    // What covers the screen behind the entry; null leaves it clear.
    std::shared_ptr<platform::UIColor> screenBackground;
    // The status-bar style while the entry shows; none keeps the current one.
    std::optional<platform::UIStatusBarStyle> statusBar;
    RoundCorners roundCorners;
    LifecycleEvents lifecycleEvents;

    Animation entranceAnimation = Animation::translation(0.3);
    Animation exitAnimation = Animation::translation(0.3);
    PopBehavior popBehavior;
    Precedence precedence;
    // Whether the entry's window takes key status (so its fields get the
    // keyboard). Key status returns to the window that had it afterwards.
    bool makesKeyWindow = true;

    // Presets: a banner or a floating card at an edge, a centred card, a toast.
    static EntryAttributes topFloat();
    static EntryAttributes bottomFloat();
    static EntryAttributes centerFloat();
    static EntryAttributes topToast();
    static EntryAttributes bottomToast();
    static EntryAttributes topNote();
    static EntryAttributes bottomNote();
};

}  // namespace EntryKit
