#pragma once

#include <memory>
#include <vector>

#include "keelbase/ui/screens/NavBarView.hpp"

namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace Tradehall {

class EXTagView;

// The program's look of the kit's bar: the back button on the strip's bottom
// with the title beside it, buttons that take one touch a second, a hidden
// tag view, and a title that shrinks to its room.
Keelbase::NavBarLook programBarLook();

// The application's own navigation bar. It never goes back by itself; its
// buttons call the block its owner installs.
class NavCustomView : public Keelbase::NavBarView {
public:
    static std::shared_ptr<NavCustomView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit NavCustomView(const platform::CGRect& frame);

    const std::shared_ptr<EXTagView>& tagView() const { return tagView_; }
    const std::shared_ptr<Keelbase::RepeatButton>& popBtn() const { return popRepeat_; }
    const std::shared_ptr<Keelbase::RepeatButton>& cancelBtn() const { return cancelRepeat_; }

    // The look over a full-bleed page: white title, clear bar, "web_back".
    virtual void setTransparentStyle();

protected:
    void barBuilt() override;
    void layoutPopBtn() { placeBackButton(); }

private:
    std::shared_ptr<EXTagView> tagView_;
    std::shared_ptr<Keelbase::RepeatButton> popRepeat_;
    std::shared_ptr<Keelbase::RepeatButton> cancelRepeat_;
};

}  // namespace Tradehall
