#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/ui/EXSNibBaseView.hpp"

namespace Swap {

// A framed row of percentage buttons from its interface file: the tapped one
// is filled, and the separators beside it vanish so it reads as one block.
// It only shows the choice; owners read `selectIdx`.
// Create with `EXPersentageSelectView::create()`.
class EXPersentageSelectView : public EXSNibBaseView {
public:
    static std::shared_ptr<EXPersentageSelectView> create(const platform::CGRect& frame = platform::CGRect{});
    using EXSNibBaseView::EXSNibBaseView;

    std::shared_ptr<platform::UIStackView> stepStacks;
    std::vector<std::shared_ptr<platform::UIButton>> steps;

    int selectIdx() const { return selectIdx_; }
    // Recolours the separators only; the buttons change on a tap.
    void setSelectIdx(int index);
    void onTapStep(platform::UIButton& sender);
    // The separator on a button's left edge; none on the first.
    std::shared_ptr<platform::CALayer> separatorOf(std::size_t index) const;

protected:
    void onCreate() override;

private:
    int selectIdx_ = -1;
    std::vector<std::shared_ptr<platform::CALayer>> separators_;
};

}  // namespace Swap
