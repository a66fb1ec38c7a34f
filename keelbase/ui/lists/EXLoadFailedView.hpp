#pragma once

#include <functional>
#include <memory>

#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"

namespace Keelbase {

// What a screen shows where its content would be when the load that brings
// it failed (no answer, a refusal, a body too large or no JSON) and it has
// nothing to show instead: the failure page saying the page did not load,
// with a retry button, never a blank page. The program's screens and the
// contract framework's use this one. A list says the same through its
// placeholder (`setListLoad`). The owner decides when it
// shows and places it over its content; the retry runs the owner's load
// again, and the page stays until the owner has content to show.
class EXLoadFailedView : public EXEmptyNetworkView {
public:
    static std::shared_ptr<EXLoadFailedView> create(std::function<void()> retry);
    EXLoadFailedView();

    // Shown over `frame` of `host` (in front of its other views), or hidden.
    void place(platform::UIView& host, const platform::CGRect& frame, bool shown);
    bool isShown() const;

    // Runs the owner's load again (the retry button).
    void retry();

private:
    std::function<void()> retry_;
};

}  // namespace Keelbase
