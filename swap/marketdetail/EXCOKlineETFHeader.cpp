/*
 * Draws a rounded bar with an icon, the funding title and rate on the left, and the net value with
 * its title on the right. The constructor creates and styles the views, and build adds them and
 * ties them together with constraints. The left group is chained outward from the icon and the
 * right group inward from the bar's right edge, so each label's width follows its text. Nothing
 * here fills in the titles or the rate; that is left to whoever holds the bar.
 */
#include "swap/marketdetail/EXCOKlineETFHeader.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Swap {

namespace {

std::shared_ptr<platform::UILabel> detailFundingLabel(const platform::UIColorPtr& colour) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setTextColor(colour);
    label->setTextAlignment(platform::NSTextAlignment::right);
    return label;
}

}  // namespace

std::shared_ptr<EXCOKlineETFHeader> EXCOKlineETFHeader::create(const platform::CGRect& frame) {
    auto bar = std::make_shared<EXCOKlineETFHeader>(frame);
    // Kept out of the constructor because shared_from_this needs an owning shared_ptr.
    bar->build();
    return bar;
}

EXCOKlineETFHeader::EXCOKlineETFHeader(const platform::CGRect& frame)
    : platform::UIView(frame), bg(platform::UIView::create()), iconImg(platform::UIImageView::create()) {
    const Keelbase::UIColorEx global;
    bg->setBackgroundColor(global.named("fill3"));
    bg->layer()->setCornerRadius(4);
    bg->setClipsToBounds(true);
    fundingTitle = detailFundingLabel(Keelbase::ThemekLine::labcolorMedium());
    fundingRate = detailFundingLabel(global.named("text1"));
    netValueTitle = detailFundingLabel(global.named("text2"));
    netValue = detailFundingLabel(Keelbase::ThemekLine::labcolorLite());
    // Shown until a real net value is set.
    netValue->setText("--");
}

void EXCOKlineETFHeader::build() {
    auto self = shared_from_this();
    addSubview(bg);
    // The views join the tree before any constraint is made, as constraints between views need a
    // common ancestor.
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{iconImg, fundingTitle, fundingRate, netValueTitle, netValue})
        bg->addSubview(v);
    using constraints::ConstraintMaker;
    using constraints::of;
    constraints::makeConstraints(bg, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        // Offsets from a right edge are negative to move inward.
        make.right().equalTo(self).offset(-15);
        make.top().bottom().equalTo(self);
    });
    constraints::makeConstraints(iconImg, [&](ConstraintMaker& make) {
        make.left().equalTo(bg).offset(10);
        make.centerY().equalTo(bg);
    });
    constraints::makeConstraints(fundingTitle, [&](ConstraintMaker& make) {
        make.left().equalTo(of(iconImg).right()).offset(8);
        make.centerY().equalTo(bg);
    });
    constraints::makeConstraints(fundingRate, [&](ConstraintMaker& make) {
        make.left().equalTo(of(fundingTitle).right()).offset(8);
        make.centerY().equalTo(fundingTitle);
    });
    constraints::makeConstraints(netValue, [&](ConstraintMaker& make) {
        make.right().equalTo(bg).offset(-10);
        make.centerY().equalTo(fundingTitle);
    });
    // Hangs on the value's left edge, so a longer value pushes this title left and the 8 point gap
    // stays.
    constraints::makeConstraints(netValueTitle, [&](ConstraintMaker& make) {
        make.right().equalTo(of(netValue).left()).offset(-8);
        make.centerY().equalTo(fundingTitle);
    });
    iconImg->setImage(Keelbase::UIImageTheme::themeImageNamed("quotes_fundingrate"));
}

}  // namespace Swap
