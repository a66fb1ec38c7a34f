#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/base/TwoByTwoLayout.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// One row's data: a title over a value on the left and another on the right.
class EXTwoByTwoItemModel : public Keelbase::TwoByTwoItem {
public:
    static std::shared_ptr<EXTwoByTwoItemModel> create();
    EXTwoByTwoItemModel();

    std::shared_ptr<platform::UIFont> ltitleFont;
    std::shared_ptr<platform::UIFont> rtitleFont;
};

// One row of two title/value pairs, laid out by its interface file.
class EXTwoByTwoView : public NibBaseView, public Keelbase::TwoByTwoOutlets {
public:
    static std::shared_ptr<EXTwoByTwoView> create();
    using NibBaseView::NibBaseView;

    // Taps on the left and right areas call their blocks, when set.
    virtual void bindTapActions();
    virtual void bindModel(const EXTwoByTwoItemModel& model);
};

// A vertical list of two-by-two rows, 38 points tall and 15 apart; the owner
// gives it its height (38 x n + 15 x (n - 1)).
class EXTwoByTwoContainer : public platform::UIView {
public:
    static std::shared_ptr<EXTwoByTwoContainer> create(const platform::CGRect& frame = {});
    using platform::UIView::UIView;

    std::vector<std::shared_ptr<EXTwoByTwoView>> containers;

    virtual void setItems(const std::vector<std::shared_ptr<EXTwoByTwoItemModel>>& items, bool tapEnabled);
};

}  // namespace Tradehall
