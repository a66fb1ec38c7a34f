#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/controls/XSHLineChartView.hpp"

namespace Tradehall {

// The holder of a row's mini line chart; owners draw into `view` directly.
class EXHomeKlineView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeKlineView> create(const platform::CGRect& frame = {});
    explicit EXHomeKlineView(const platform::CGRect& frame = {});

    std::shared_ptr<XSHLineChartView> view;
};

}  // namespace Tradehall
