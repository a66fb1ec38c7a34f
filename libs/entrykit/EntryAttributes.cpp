/*
 * Turns window levels and animations into plain numbers and builds the ready-made attribute sets.
 * Two private builders give the shared base of the floating and the edge-to-edge presets; the
 * public presets start from one of them and override what differs. They come back by value, so a
 * caller can change its copy without touching later ones.
 */
#include "libs/entrykit/EntryAttributes.hpp"

#include <algorithm>

#include "platform/graphics/UIColor.hpp"

namespace EntryKit {

// The added 1 lifts an entry over windows at the platform level itself, while a custom level is
// returned as given.
platform::UIWindowLevel WindowLevel::value() const {
    switch (kind) {
        case Kind::normal:
            return platform::UIWindowLevelNormal + 1;
        case Kind::statusBar:
            return platform::UIWindowLevelStatusBar + 1;
        case Kind::alerts:
            return platform::UIWindowLevelAlert + 1;
        case Kind::custom:
            break;
    }
    return customLevel;
}

// The parts run side by side, so the longest counts, not the sum: a 0.3 s slide with a 0.5 s scale
// gives 0.5. With no part set the result is 0.
double Animation::totalDuration() const {
    double total = 0;
    if (translate) total = std::max(total, translate->duration);
    if (scale) total = std::max(total, scale->duration);
    if (fade) total = std::max(total, fade->duration);
    return total;
}

namespace {

EntryAttributes floating(Position position) {
    EntryAttributes a;
    a.position = position;
    // On a screen 400 wide this leaves a card of 360.
    a.width = SizeRule::offset(20);
    a.verticalOffset = 10;
    a.roundCorners = RoundCorners::all(10);
    a.screenInteraction = Interaction::forward();
    a.entryInteraction = Interaction::dismiss();
    a.scroll = Scroll::enabled(true, 0.5, {0.8, 0});
    return a;
}

EntryAttributes edgeBanner(Position position) {
    EntryAttributes a;
    a.position = position;
    a.width = SizeRule::offset(0);
    a.safeAreaOverridden = false;
    a.screenInteraction = Interaction::forward();
    a.entryInteraction = Interaction::dismiss();
    a.scroll = Scroll::edgeCrossingDisabled(true);
    return a;
}

}  // namespace

EntryAttributes EntryAttributes::topFloat() {
    return floating(Position::top);
}
EntryAttributes EntryAttributes::bottomFloat() {
    return floating(Position::bottom);
}

// Replaces the base's edge offset and timeout: the card stays until dismissed, and a tap beside it
// closes it while a tap on it does not.
EntryAttributes EntryAttributes::centerFloat() {
    EntryAttributes a = floating(Position::center);
    a.verticalOffset = 0;
    a.displayDuration = kInfiniteDuration;
    a.screenInteraction = Interaction::dismiss();
    a.entryInteraction = Interaction::absorbTouches();
    a.screenBackground = platform::UIColor::colorWithWhite(0, 0.5);
    Animation in;
    in.scale = Animation::Scale{0.9, 1, 0.3, Spring{1, 0}};
    in.fade = Animation::Fade{0, 1, 0.3};
    a.entranceAnimation = in;
    Animation out;
    out.fade = Animation::Fade{1, 0, 0.3};
    a.exitAnimation = out;
    // Without this, a replaced card would slide away by the default pop animation instead of
    // fading.
    a.popBehavior = PopBehavior::animatedOut(out);
    return a;
}

EntryAttributes EntryAttributes::topToast() {
    EntryAttributes a = edgeBanner(Position::top);
    a.safeAreaOverridden = true;
    a.windowLevel = WindowLevel::statusBar();
    return a;
}

EntryAttributes EntryAttributes::bottomToast() {
    EntryAttributes a = edgeBanner(Position::bottom);
    a.safeAreaOverridden = true;
    return a;
}

EntryAttributes EntryAttributes::topNote() {
    EntryAttributes a = edgeBanner(Position::top);
    a.entryInteraction = Interaction::absorbTouches();
    return a;
}

EntryAttributes EntryAttributes::bottomNote() {
    EntryAttributes a = edgeBanner(Position::bottom);
    a.entryInteraction = Interaction::absorbTouches();
    return a;
}

}  // namespace EntryKit
