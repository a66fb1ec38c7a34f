#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/base/ActionSheetFrame.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

class EXSInputSheetModel;

// One entry of the action sheet: a full-row button and a separator line under it.
class EXSActionSheetButtonItem : public platform::UIView {
public:
    static std::shared_ptr<EXSActionSheetButtonItem> create();
    EXSActionSheetButtonItem();

    std::shared_ptr<EXSButton> actionBtn;
    std::weak_ptr<platform::UIView> lineView;

    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void onCreate();
    std::shared_ptr<platform::UIView> line_;
};

// The background of the sheet's title area, its top corners rounded.
class EXSActionTitleView : public platform::UIView {
public:
    static std::shared_ptr<EXSActionTitleView> create(const platform::CGRect& frame = {});
    using platform::UIView::UIView;
    void draw(const platform::CGRect& rect) override;
};

// The framework's bottom sheet for picking one entry of a short list: an
// optional title row, one 60-point row per entry in a scroll area, and a
// footer button. Fill it once with `configButtonTitles`, then present it
// with `EXAlert::showSheet(sheet, true, true, false)`.
class EXSActionSheetView : public Keelbase::ActionSheetFrame {
public:
    static std::shared_ptr<EXSActionSheetView> create();
    EXSActionSheetView();

    std::vector<std::shared_ptr<EXSInputSheetModel>> models;

    std::shared_ptr<EXSActionTitleView> titleRow;
    std::shared_ptr<EXSButton> footerCancelBtn;

    // The title row's height before a fill collapses it.
    static constexpr platform::CGFloat kTitleRowHeight = 56;

    void inputSheetFooterStyle(bool inputStyle);
    void configButtonTitles(const std::optional<std::string>& title, const std::vector<std::string>& buttons,
                            int selectedIdx);

    void layoutSubviews() override;

private:
    void onCreate();
    void dismissSheet() override;
};

}  // namespace Swap
