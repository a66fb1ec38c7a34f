#pragma once

#include <memory>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The one application-wide loading overlay: transparent, touches pass
// through, a spinner in the middle of the root screen. However many shows
// came before, one hide takes it away.
class XHUDManager : public platform::UIView {
public:
    static const std::shared_ptr<XHUDManager>& shared();
    static void show();
    static void hide();

    explicit XHUDManager(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> imgV;

private:
    void showOverlay();
    void hideOverlay();
    void setUpSpinner();
    // Bumps on every show and hide: a deferred spinner set-up from an earlier
    // show, or one overtaken by a hide, does nothing.
    unsigned generation_ = 0;
};

}  // namespace Tradehall
