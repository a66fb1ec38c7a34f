#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/ui/base/TwoByTwoLayout.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSNibBaseView.hpp"

namespace Swap {

// The record a two-by-two view shows: four texts, their colours, the value
// fonts for the owner and the right column's alignment.
class EXSTwoByTwoItemModel : public Keelbase::TwoByTwoItem {};

// Four short texts in two columns, each a title over a value, from its
// interface file. Create with `create()`. Its column tap blocks are
// reserved; nothing calls them.
class EXSTwoByTwoView : public EXSNibBaseView, public Keelbase::TwoByTwoOutlets {
public:
    static std::shared_ptr<EXSTwoByTwoView> create(const platform::CGRect& frame = platform::CGRect{});
    using EXSNibBaseView::EXSNibBaseView;

    // Texts, colours and the right column's alignment; fonts stay as they are.
    void bindModel(const EXSTwoByTwoItemModel& model);
};

// Meant to hold a list of two-by-two views.
class EXSTwoByTwoContainer : public platform::UIView {
public:
    using platform::UIView::UIView;
    std::vector<std::shared_ptr<EXSTwoByTwoView>> containers;
};

}  // namespace Swap
