#pragma once

#include <memory>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"

namespace Tradehall {

enum class EXKeyValueViewStyle { horizontal, vertical };

// A title and its value side by side; the card-purchase feature carries it,
// though none of its screens shows it yet.
class EXKeyValueView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::shared_ptr<ExThreeColumnDataModel> data = ExThreeColumnDataModel::create();
    EXKeyValueViewStyle style = EXKeyValueViewStyle::horizontal;
    int textAlignment = 2;
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& detailTitleLabel();

protected:
    void setSubViews() override;

private:
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> detailTitleLabel_;
};

}  // namespace Tradehall
