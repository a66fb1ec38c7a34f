#pragma once

#include <memory>

#include "libs/refresh/RefreshComponent.hpp"

namespace platform {
class UIImageView;
class UILabel;
class CABasicAnimation;
}  // namespace platform

namespace Keelbase {

// The one pull-to-refresh look of every list: a small logo and a line of
// text centred in a 64-point strip; the logo spins while data loads. Texts
// and the logo come from the host's texts (`EXUIDatasource`), read when a
// state is shown (the logo once, at set-up).
//
//   auto header = refresh::RefreshComponent::withRefreshingBlock<EXRefreshHeaderView>([] { ... });
//   refresh::setHeader(*tableView, header);
class EXRefreshHeaderView : public refresh::RefreshHeader {
public:
    EXRefreshHeaderView();

    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> logo;

    void setState(refresh::RefreshState state) override;
    // A new endless spin for the logo, added under the key "rotate".
    static std::shared_ptr<platform::CABasicAnimation> animation();

protected:
    void prepare() override;
    void placeSubviews() override;
};

// The same look behind the end of the list; it hides its logo once there is no more data.
class EXRefreshFooterView : public refresh::RefreshBackFooter {
public:
    EXRefreshFooterView();

    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> logo;

    void setState(refresh::RefreshState state) override;
    static std::shared_ptr<platform::CABasicAnimation> animation() { return EXRefreshHeaderView::animation(); }

protected:
    void prepare() override;
    void placeSubviews() override;
};

}  // namespace Keelbase
