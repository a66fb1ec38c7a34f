#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"

#include <mutex>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

constexpr const char* kMask = "*****";

}  // namespace

std::shared_ptr<EXAssetsInfoView> EXAssetsInfoView::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXAssetsInfoView")) return;
        // Title, then the total with the distribution button at its right,
        // then the fiat value.
        NibBaseView::registerNib("EXAssetsInfoView", [](NibBaseView& owner) {
            auto& view = static_cast<EXAssetsInfoView&>(owner);
            auto content = platform::UIView::create();
            view.titleLabel = platform::UILabel::create();
            view.assetsLabel = platform::UILabel::create();
            view.assetsSubLabel = platform::UILabel::create();
            view.pieChartButton = platform::UIButton::create();
            for (const auto& sub : std::initializer_list<std::shared_ptr<platform::UIView>>{
                     view.titleLabel, view.assetsLabel, view.assetsSubLabel, view.pieChartButton})
                content->addSubview(sub);
            constraints::makeConstraints(view.titleLabel, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                make.top().equalTo(content).offset(12);
                make.right().lessThanOrEqualTo(content).offset(-16);
            });
            constraints::makeConstraints(view.assetsLabel, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                make.top().equalTo(constraints::of(view.titleLabel).bottom()).offset(6);
                make.right().lessThanOrEqualTo(content).offset(-56);
            });
            constraints::makeConstraints(view.pieChartButton, [&](constraints::ConstraintMaker& make) {
                make.right().equalTo(content).offset(-16);
                make.centerY().equalTo(view.assetsLabel);
                make.width().height().equalTo(24);
            });
            constraints::makeConstraints(view.assetsSubLabel, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                make.top().equalTo(constraints::of(view.assetsLabel).bottom()).offset(4);
                make.right().lessThanOrEqualTo(content).offset(-16);
            });
            return content;
        });
    });
    return NibBaseView::create<EXAssetsInfoView>();
}

void EXAssetsInfoView::onCreate() {
    if (pieChartButton) {
        pieChartButton->setHidden(true);
        pieChartButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_distribution"),
                                 platform::UIControlStateNormal);
    }
    if (assetsLabel) {
        assetsLabel->setFont(Keelbase::ThemeFont::H3Medium());
        assetsLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    if (titleLabel) {
        titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
        titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    if (assetsSubLabel) {
        assetsSubLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
        assetsSubLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
}

void EXAssetsInfoView::configure(const EXCommonAssetModel& model) {
    if (!titleLabel || !assetsLabel || !assetsSubLabel) return;
    const bool hidden = XUserDefault::isAssetsHidden();
    const auto& unit = model.totalBalanceSymbol;
    titleLabel->setText(unit.empty() ? model.title : model.title + " (" + unit + ")");
    if (hidden) {
        assetsLabel->setText(kMask);
        assetsSubLabel->setText(kMask);
        return;
    }
    const bool margin = model.assetType == EXAccountType::leverage;
    const int precision = margin ? 8 : EXAppMarketManager::shared()->coinShowPrecision(unit);
    assetsLabel->setText(model.totalBalance.empty() ? std::string(Keelbase::kNoAmount)
                                                    : formatCoinAmount(unit, true, false, precision, false,
                                                                       model.totalBalance,
                                                                       Keelbase::AmountSign::nonNegative));
    assetsSubLabel->setText(model.getCaculatePrice());
}

}  // namespace Tradehall
