#include "swap/positions/EXSShareSheet.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string posterText(std::string_view key) {
    return EXLanguageTools::getString(key);
}

}  // namespace

std::string EXSContractShareModel::getShareStringAndImage(const std::string& percent) {
    const char* key = nullptr;
    if (percent.find('-') != std::string::npos) {
        if (lessThan(percent, "-100"))
            key = "cp_str_lose_intro5";
        else if (lessThan(percent, "-50"))
            key = "cp_str_lose_intro4";
        else if (lessThan(percent, "-20"))
            key = "cp_str_lose_intro3";
        else if (lessThan(percent, "-5"))
            key = "cp_str_lose_intro2";
        else
            key = "cp_str_lose_intro1";
    } else {
        if (greaterThan(percent, "100"))
            key = "cp_str_win_intro5";
        else if (greaterThanOrEqual(percent, "50"))
            key = "cp_str_win_intro4";
        else if (greaterThanOrEqual(percent, "20"))
            key = "cp_str_win_intro3";
        else if (greaterThanOrEqual(percent, "5"))
            key = "cp_str_win_intro2";
        else
            key = "cp_str_win_intro1";
    }
    return posterText(key);
}

std::shared_ptr<EXSShareView> EXSShareView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSShareView>(frame);
    view->build();
    return view;
}

EXSShareView::EXSShareView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSShareView::build() {
    buildPosterLabels();
    const auto barBackground = buildBottomBar();

    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             bgView, swapName, directBtn, line, level, defineLabel, profitRate, rateLabel, openLabel, fairLabel,
             openPrice, fairPrice, bottomView})
        addSubview(part);
    for (const auto& part :
         std::vector<std::shared_ptr<platform::UIView>>{barBackground, iconView, appNameLabel, qrTipsLabel, qrView})
        bottomView->addSubview(part);

    layoutPosterLabels();
    layoutBottomBar(barBackground);
}

// The contract, its side and leverage, the profit rate and the two prices.
void EXSShareView::buildPosterLabels() {
    const auto lite = Keelbase::ThemeLabel::colorLite();
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    bgView = platform::UIImageView::create();
    swapName = Keelbase::makeLabel("BTCUSDT", Keelbase::ThemeFont::H3Medium(), lite);
    directBtn = Keelbase::makeLabel(posterText("cp_order_text6"), Keelbase::ThemeFont::SecondaryMedium(),
                                    Keelbase::ThemekLine::up());
    directBtn->setTextAlignment(platform::NSTextAlignment::center);
    line = platform::UIView::create();
    line->setBackgroundColor(medium);
    level = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::SecondaryBold(), medium);
    defineLabel =
        Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::SecondaryBold(), Keelbase::ThemeLabel::colorHighlight());
    profitRate = Keelbase::makeLabel(posterText("cp_calculator_text15"), Keelbase::ThemeFont::BodyMedium(), medium);
    rateLabel = Keelbase::makeLabel("--%", Keelbase::ThemeFont::H1Medium(), Keelbase::ThemekLine::up());
    openLabel = Keelbase::makeLabel(posterText("cp_order_text7"), Keelbase::ThemeFont::MinimumBold(), medium);
    openPrice = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyBold(), lite);
    fairLabel = Keelbase::makeLabel(posterText("cp_order_text31"), Keelbase::ThemeFont::MinimumBold(), medium);
    fairLabel->setTextAlignment(platform::NSTextAlignment::right);
    fairPrice = Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::BodyBold(), lite);
}

// The bar at the foot: the app's icon and name and the share page's code, on
// the background picture this returns.
std::shared_ptr<platform::UIImageView> EXSShareView::buildBottomBar() {
    const auto lite = Keelbase::ThemeLabel::colorLite();
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    bottomView = platform::UIView::create();
    bottomView->setBackgroundColor(Keelbase::ThemeView::card2());
    bottomView->layer()->setCornerRadius(10);
    bottomView->setClipsToBounds(true);
    const auto& config = EXSwapPrivateConfig::shared();
    iconView = platform::UIImageView::create();
    if (!config.appIcon.empty()) iconView->setImage(platform::UIImage::imageNamed(config.appIcon));
    iconView->layer()->setCornerRadius(2);
    iconView->setClipsToBounds(true);
    appNameLabel = Keelbase::makeLabel(config.appName, Keelbase::ThemeFont::BodyBold(), lite);
    qrTipsLabel =
        Keelbase::makeLabel(posterText("cp_stoporder_text4"), Keelbase::ThemeFont::SecondaryRegular(), medium);
    qrView = platform::UIImageView::create();
    qrView->setBackgroundColor(Keelbase::ThemeView::bg());
    qrView->setImage(
        Keelbase::QRCodeCreate().colouredScancode(config.sharePage, 50, "H", lite, Keelbase::ThemeView::bg()));
    auto barBackground = platform::UIImageView::create();
    barBackground->setImage(exs_themeImageNamed("public_share"));
    barBackground->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    return barBackground;
}

void EXSShareView::layoutPosterLabels() {
    auto self = shared_from_this();
    of(bgView).makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(154);
        make.right().equalTo(self).offset(-26);
        make.top().equalTo(self).offset(28);
        make.bottom().equalTo(self).offset(-76);
    });
    of(swapName).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(20);
        make.top().equalTo(self).offset(37);
        make.height().equalTo(22);
    });
    of(directBtn).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(swapName);
        make.top().equalTo(of(swapName).bottom()).offset(4);
        make.height().equalTo(16);
    });
    of(line).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(directBtn).right()).offset(10);
        make.width().equalTo(1);
        make.height().centerY().equalTo(directBtn);
    });
    of(level).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(line).right()).offset(10);
        make.height().centerY().equalTo(directBtn);
    });
    of(defineLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(swapName);
        make.top().equalTo(of(directBtn).bottom()).offset(8);
        make.height().equalTo(16);
    });
    of(profitRate).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(20);
        make.top().equalTo(of(defineLabel).bottom()).offset(40);
        make.height().equalTo(18);
    });
    of(rateLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(profitRate);
        make.top().equalTo(of(profitRate).bottom()).offset(4);
        make.height().equalTo(32);
    });
    of(openLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(17);
        make.top().equalTo(of(rateLabel).bottom()).offset(20);
        make.height().equalTo(14);
    });
    of(fairLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset((EXSCREEN_WIDTH() - 64) / 2);
        make.top().equalTo(openLabel);
        make.height().equalTo(14);
    });
    of(openPrice).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(openLabel);
        make.top().equalTo(of(openLabel).bottom()).offset(4);
        make.height().equalTo(18);
    });
    of(fairPrice).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(fairLabel);
        make.top().equalTo(openPrice);
        make.height().equalTo(18);
    });
}

void EXSShareView::layoutBottomBar(const std::shared_ptr<platform::UIImageView>& barBackground) {
    auto self = shared_from_this();
    of(bottomView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(self);
        make.height().equalTo(76);
    });
    of(barBackground).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(bottomView); });
    of(iconView).makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(44);
        make.left().equalTo(bottomView).offset(19);
        make.centerY().equalTo(bottomView);
    });
    of(appNameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(iconView).right()).offset(12);
        make.top().equalTo(bottomView).offset(17);
        make.height().equalTo(18);
    });
    of(qrTipsLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(appNameLabel);
        make.top().equalTo(of(appNameLabel).bottom()).offset(4);
    });
    of(qrView).makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(46);
        make.right().equalTo(bottomView).offset(-19);
        make.centerY().equalTo(bottomView);
    });
}

void EXSShareView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

std::shared_ptr<EXSShareSheet> EXSShareSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXSShareSheet>(frame);
    sheet->build();
    return sheet;
}

EXSShareSheet::EXSShareSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSShareSheet::build() {
    setBackgroundColor(Keelbase::ThemeView::mask());
    const platform::CGFloat width = 320 * EXSCREEN_WIDTH() / 375;
    shareV = EXSShareView::create({(bounds().width() - width) / 2, (bounds().height() - 357) / 2, width, 357});
    shareV->setBackgroundColor(Keelbase::ThemeView::alertBg());
    shareV->setClipsToBounds(false);
    addSubview(shareV);
    std::weak_ptr<EXSShareSheet> weak = std::static_pointer_cast<EXSShareSheet>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->dismiss();
    }));
}

void EXSShareSheet::updateShareSheetInfo(const EXSwapPositionModel& model) {
    const std::string rate = toPercentString(model.returnRate, 2, false);
    const std::string percent = rate.empty() ? rate : rate.substr(0, rate.size() - 1);
    const std::string phrase = EXSContractShareModel::getShareStringAndImage(percent);
    std::string mode;
    if (model.openType() == BTPositionOpenType::allType) mode = posterText("cp_contract_setting_text1");
    if (model.openType() == BTPositionOpenType::pursueType) mode = posterText("cp_contract_setting_text2");
    shareV->level->setText(model.leverageLevel + "X  " + mode);
    shareV->defineLabel->setText(phrase);
    std::string shown = rate;
    std::string illustration = "public_profit";
    const bool profit = greaterThanOrEqual(model.returnRate, "0.00");
    if (profit) {
        shown = "+" + rate;
    } else {
        illustration = "public_loss";
    }
    shareV->rateLabel->setTextColor(Keelbase::RiseFallColor::color(profit));
    if (model.side == BTPositionType::openEmpty) shareV->directBtn->setText(posterText("cp_order_text15"));
    shareV->directBtn->setTextColor(Keelbase::RiseFallColor::color(model.side != BTPositionType::openEmpty));
    shareV->bgView->setImage(exs_themeImageNamed(illustration));
    shareV->rateLabel->setText(shown);
    const auto* contract = model.ex_contractInfo();
    shareV->swapName->setText(contract ? contract->symbol : "");
    shareV->fairLabel->setText(posterText("cp_order_text31"));
    shareV->fairPrice->setText(toPricePrecision(model.index_px, model.instrument_id));
    shareV->openPrice->setText(toPricePrecision(model.avg_open_px, model.instrument_id));
}

void EXSShareSheet::show() {
    auto window = newKeyWindow();
    if (!window) return;
    window->addSubview(shared_from_this());
    std::weak_ptr<EXSShareSheet> weak = std::static_pointer_cast<EXSShareSheet>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(1.0, [weak] {
        if (auto self = weak.lock()) self->clickWechat();
    });
}

void EXSShareSheet::clickWechat() {
    std::weak_ptr<EXSShareSheet> weak = std::static_pointer_cast<EXSShareSheet>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.4, [weak] {
        auto self = weak.lock();
        if (!self || !self->alertCallback) return;
        self->layoutIfNeeded();
        self->alertCallback(2, asImage(*self->shareV));
    });
}

void EXSShareSheet::dismiss() {
    removeFromSuperview();
}

void EXSShareSheet::dismiss(const std::shared_ptr<platform::UIView>& v) {
    auto window = newKeyWindow();
    if (!window || !v) return;
    for (const auto& view : window->subviews())
        if (std::dynamic_pointer_cast<EXSShareSheet>(view)) {
            v->removeFromSuperview();
            return;
        }
}

}  // namespace Swap
