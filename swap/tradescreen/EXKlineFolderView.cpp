#include "swap/tradescreen/EXKlineFolderView.hpp"

#include <numbers>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"

namespace Swap {

std::shared_ptr<EXKlineFolderView> EXKlineFolderView::create(std::shared_ptr<EXContractHomeViewModel> viewModel) {
    return EXSwapView::create<EXKlineFolderView>(std::move(viewModel));
}

EXKlineFolderView::EXKlineFolderView(std::shared_ptr<EXContractHomeViewModel> viewModel)
    : EXSwapView(platform::CGRect{}), viewModel_(viewModel) {}

void EXKlineFolderView::setupView() {
    setClipsToBounds(true);
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setText("--");
    rightArrow = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    klineTimeView = platform::UICollectionView::create({}, layout);
    klineTimeView->setBackgroundColor(platform::UIColor::clearColor());
    klineTimeView->setHidden(true);
    klineView = COKLineChartView::create();
    klineView->setHidden(true);

    addSubview(titleLabel);
    addSubview(rightArrow);
    addSubview(klineTimeView);
    addSubview(klineView);
    auto self = shared_from_this();
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        make.top().equalTo(self);
        make.height().equalTo(kFoldedHeight);
    });
    constraints::makeConstraints(rightArrow, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-10);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(30);
    });
    constraints::makeConstraints(klineTimeView, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(10);
        make.right().equalTo(constraints::of(rightArrow).left()).offset(-10);
        make.top().equalTo(self);
        make.height().equalTo(kFoldedHeight);
    });
    constraints::makeConstraints(klineView, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.top().equalTo(self).offset(kFoldedHeight);
        make.height().equalTo(kOpenHeight - kFoldedHeight);
    });
    std::weak_ptr<EXKlineFolderView> weak = std::static_pointer_cast<EXKlineFolderView>(self);
    rightArrow->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto folder = weak.lock()) folder->dealKline(!folder->open);
        },
        platform::UIControlEventTouchUpInside);
}

void EXKlineFolderView::upateEntity() {
    auto vm = viewModel_.lock();
    const auto& item = vm ? vm->currentItemModel() : std::optional<EXSwapItemModel>{};
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    titleLabel->setText(info ? info->showName() : "--");
    if (open) klineView->setNeedsDisplay();
}

void EXKlineFolderView::dealKline(bool unfold) {
    open = unfold;
    klineView->setHidden(!open);
    klineTimeView->setHidden(!open);
    // The arrow points down folded and up unfolded.
    rightArrow->setTransform(open ? platform::CGAffineTransform::rotation(std::numbers::pi)
                                  : platform::CGAffineTransform{});
    if (open) {
        if (auto vm = viewModel_.lock()) vm->subscribeKline();
        upateEntity();
    }
    if (heightChangeBlock) heightChangeBlock(open);
}

}  // namespace Swap
