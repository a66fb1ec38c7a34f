#pragma once

#include <memory>
#include <utility>

#include "keelbase/ui/base/EXStackView.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

// What a boxed view offers: the row's insets and its three groups.
class EXBasicBoxedViewProtocol {
public:
    virtual ~EXBasicBoxedViewProtocol() = default;
    virtual platform::UIEdgeInsets contentInset() const = 0;
    virtual void setContentInset(platform::UIEdgeInsets inset) = 0;
    virtual std::shared_ptr<EXStackView> contentView() = 0;
    virtual std::shared_ptr<EXStackView> leadingView() = 0;
    virtual std::shared_ptr<EXStackView> centerView() = 0;
    virtual std::shared_ptr<EXStackView> trailingView() = 0;
};

// A box holding one horizontal row pinned to its edges by `contentInset`,
// with leading, centre and trailing groups. Groups are made on first read;
// the leading one goes first in the row and the trailing one last, so the
// order is leading, centre, trailing whichever is read first. Only the
// trailing group keeps the separators between its views. Create boxes with
// `EXBasicBoxedView::create<V>(...)`, so the row is pinned with the
// subclass's insets.
class EXBasicBoxedView : public platform::UIView, public EXBasicBoxedViewProtocol {
public:
    template <typename View = EXBasicBoxedView, typename... Args>
    static std::shared_ptr<View> create(Args&&... args) {
        auto view = std::make_shared<View>(std::forward<Args>(args)...);
        static_cast<EXBasicBoxedView&>(*view).finishCreation();
        return view;
    }

    static std::shared_ptr<EXBasicBoxedView> create(const platform::CGRect& frame) {
        return create<EXBasicBoxedView>(frame);
    }

    explicit EXBasicBoxedView(const platform::CGRect& frame = platform::CGRect{});

    platform::UIEdgeInsets contentInset() const override { return contentInset_; }
    // Stores the insets and pins the row again with them.
    void setContentInset(platform::UIEdgeInsets inset) override;

    std::shared_ptr<EXStackView> contentView() override;
    std::shared_ptr<EXStackView> leadingView() override;
    std::shared_ptr<EXStackView> centerView() override;
    std::shared_ptr<EXStackView> trailingView() override;
    // Replacing a group stores it without touching the row.
    virtual void setContentView(std::shared_ptr<EXStackView> view) { contentView_ = std::move(view); }
    virtual void setLeadingView(std::shared_ptr<EXStackView> view) { leadingView_ = std::move(view); }
    virtual void setCenterView(std::shared_ptr<EXStackView> view) { centerView_ = std::move(view); }
    virtual void setTrailingView(std::shared_ptr<EXStackView> view) { trailingView_ = std::move(view); }

private:
    void finishCreation();
    void pinContentView();
    static std::shared_ptr<EXStackView> makeGroup(bool keepSeparators);

    platform::UIEdgeInsets contentInset_{};
    std::shared_ptr<EXStackView> contentView_;
    std::shared_ptr<EXStackView> leadingView_;
    std::shared_ptr<EXStackView> centerView_;
    std::shared_ptr<EXStackView> trailingView_;
    bool created_ = false;
};

}  // namespace Keelbase
