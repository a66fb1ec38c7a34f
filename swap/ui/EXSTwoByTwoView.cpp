#include "swap/ui/EXSTwoByTwoView.hpp"

#include "keelbase/ui/base/NibBundle.hpp"

namespace Swap {

namespace {

// The framework's interface file of the view.
void registerTwoByTwoFile() {
    // Each run's framework bundle learns the file on first use.
    auto& bundle = EXSNibBaseView::frameworkBundle();
    if (bundle.hasNib("EXSTwoByTwoView")) return;
    bundle.registerNib("EXSTwoByTwoView", [](platform::UIView& owner) {
        return Keelbase::fillTwoByTwo(static_cast<EXSTwoByTwoView&>(owner));
    });
}

}  // namespace

std::shared_ptr<EXSTwoByTwoView> EXSTwoByTwoView::create(const platform::CGRect& frame) {
    registerTwoByTwoFile();
    return EXSNibBaseView::create<EXSTwoByTwoView>(frame);
}

void EXSTwoByTwoView::bindModel(const EXSTwoByTwoItemModel& model) {
    Keelbase::bindTwoByTwo(model, leftTopLabel.get(), leftBottomLabel.get(), rightTopLabel.get(),
                           rightBottomLabel.get());
}

}  // namespace Swap
