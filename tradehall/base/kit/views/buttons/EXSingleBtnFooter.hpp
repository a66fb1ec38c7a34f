#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"

namespace Tradehall {

// The look of a single-button footer.
struct SingleFooterBtnStyle {
    SingleFooterBtnStyle();

    std::shared_ptr<platform::UIColor> bg;
    std::shared_ptr<platform::UIColor> titleColor;
    std::optional<std::shared_ptr<platform::UIColor>> borderColor;
};

// A footer holding one flat button, laid out by its interface file.
class EXSingleBtnFooter : public NibBaseView {
public:
    static std::shared_ptr<EXSingleBtnFooter> create(const platform::CGRect& frame = {0, 0, 375, 74});
    using NibBaseView::NibBaseView;

    // Connected by the interface file.
    std::shared_ptr<EXFlatBtn> footerBtn;

    const SingleFooterBtnStyle& style() const { return style_; }
    void setStyle(SingleFooterBtnStyle style);

protected:
    void onCreate() override;

private:
    void applyStyle();

    SingleFooterBtnStyle style_;
};

}  // namespace Tradehall
