#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIScrollView;
}  // namespace platform

namespace Keelbase {

// A small control that floats over a page's lists (an entry at the page's
// edge). A person accepts it over a list only while every row it covers can
// be scrolled clear of it: while it shows, each list it lies over gets room
// at its end reaching past its top, and gets its own room back when the
// control is closed or taken off the page.
class FloatingOverList : public platform::UIView {
public:
    using platform::UIView::UIView;
    ~FloatingOverList() override;

    // Shows or closes the control, and gives the lists under it their room or takes it back.
    void setShownOverLists(bool shown);

    void layoutSubviews() override;
    void willMoveToSuperview(platform::UIView* newSuperview) override;

    // The room a list needs at its end for every row under `cover` (both in
    // the same view's points) to scroll clear above it: from the cover's top to
    // the list's bottom.
    static double roomNeeded(const platform::CGRect& list, const platform::CGRect& cover);

private:
    void giveRoom();
    void giveRoomTo(const std::shared_ptr<platform::UIScrollView>& list, double room);
    void takeRoomBack();
    // Each list given room, with the room it had of its own and the room given.
    struct Given {
        std::weak_ptr<platform::UIScrollView> list;
        double own = 0;
        double given = 0;
    };
    std::vector<Given> given_;
};

}  // namespace Keelbase
