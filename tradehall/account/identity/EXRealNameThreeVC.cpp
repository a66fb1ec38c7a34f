#include "tradehall/account/identity/EXRealNameThreeVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

std::shared_ptr<EXRealNameThreeView> EXRealNameThreeView::create() {
    auto view = std::make_shared<EXRealNameThreeView>();
    std::weak_ptr<EXRealNameThreeView> weak = view;
    view->cancelbtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        platform::UIControlEventTouchUpInside);
    view->addSubview(view->cancelbtn);
    view->addSubview(view->imgV);
    view->addSubview(view->submitLabel);
    view->addSubview(view->detailLabel);
    return view;
}

EXRealNameThreeView::EXRealNameThreeView()
    : platform::UIView(platform::CGRect{0, 0, 375, 700}),
      cancelbtn(platform::UIButton::create()),
      imgV(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("personal_successfulhints"))),
      submitLabel(platform::UILabel::create()),
      detailLabel(platform::UILabel::create()) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    cancelbtn->setTitle(LanguageTools::getString("common_text_close"), platform::UIControlStateNormal);
    cancelbtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateSelected);
    submitLabel->setText(LanguageTools::getString("common_tip_cerSubmitSuccess"));
    submitLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    submitLabel->setFont(Keelbase::ThemeFont::H3Bold());
    submitLabel->setTextAlignment(platform::NSTextAlignment::center);
    detailLabel->setText(LanguageTools::getString("common_tip_cerSubmitDesc"));
    detailLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    detailLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    detailLabel->setNumberOfLines(0);
    detailLabel->setTextAlignment(platform::NSTextAlignment::center);
}

void EXRealNameThreeView::clickBtn() {
    Keelbase::KeelbaseAlert::dismiss();
}

void EXRealNameThreeView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    cancelbtn->setFrame({width - 15 - 80, 10, 80, 40});
    cancelbtn->layoutIfNeeded();
    imgV->setFrame({(width - 66) / 2, 60, 66, 66});
    const platform::CGFloat textWidth = std::max<platform::CGFloat>(0, width - 98);
    submitLabel->setFrame({49, 146, textWidth, 28});
    const auto detail = detailLabel->sizeThatFits({textWidth, 400});
    detailLabel->setFrame({49, 184, textWidth, detail.height});
}

const std::shared_ptr<EXRealNameThreeView>& EXRealNameThreeVC::mainView() {
    if (!mainView_) mainView_ = EXRealNameThreeView::create();
    return mainView_;
}

void EXRealNameThreeVC::setNavCustomV() {
    setNavtype(NavType::nopopback);
}

void EXRealNameThreeVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->setHidden(true);
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
}

void EXRealNameThreeVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    view()->layer()->setCornerRadius(10);
    view()->layer()->setMaskedCorners(platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner);
}

}  // namespace Tradehall
