#include "tradehall/security/EXAccountDeleteViews.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

const std::string kDot = "\xC2\xB7";  // the middle dot "·"

std::shared_ptr<platform::UIColor> noticeColor() {
    return Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx()) ? Keelbase::ThemeLabel::colorLite()
                                                                    : Keelbase::ThemeLabel::colorMedium();
}

std::shared_ptr<platform::NSAttributedString> noticeText(const std::string& content) {
    platform::NSParagraphStyle style;
    style.minimumLineHeight = 20;
    style.lineSpacing = 0;
    style.alignment = platform::NSTextAlignment::left;
    platform::NSTextAttributes attributes;
    attributes.font = Keelbase::ThemeFont::SecondaryMedium();
    attributes.foregroundColor = noticeColor();
    attributes.paragraphStyle = style;
    return std::make_shared<platform::NSAttributedString>(content, attributes);
}

std::shared_ptr<platform::UIView> spacer(platform::CGFloat height, const std::shared_ptr<platform::UIColor>& colour) {
    auto view = platform::UIView::create();
    view->setBackgroundColor(colour);
    constraints::makeConstraints(view, [&](ConstraintMaker& make) { make.height().equalTo(height); });
    return view;
}

}  // namespace

// --- Notice row ---

std::string EXAccounItemCell::shownText(const std::optional<std::string>& content) {
    if (!content) return {};
    if (content->starts_with(kDot)) return content->substr(kDot.size());
    return *content;
}

void EXAccounItemCell::setSubViews() {
    auto self = shared_from_this();
    setBackgroundColor(Keelbase::ThemeView::newbg());
    titleLabel = platform::UILabel::create();
    titleLabel->setAttributedText(noticeText(kDot));
    contentLabel = platform::UILabel::create();
    contentLabel->setNumberOfLines(0);
    addSubview(titleLabel);
    addSubview(contentLabel);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().top().equalTo(self);
        make.width().equalTo(5);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(titleLabel).right()).offset(3);
        make.right().top().bottom().equalTo(self);
    });
}

void EXAccounItemCell::bind() {
    content = shownText(content);
    contentLabel->setAttributedText(noticeText(*content));
}

// --- Warning box ---

void EXWaringView::setSubViews() {
    auto self = shared_from_this();
    contentView = platform::UIView::create();
    contentView->setBackgroundColor(Keelbase::ThemeState::warning()->withAlphaComponent(0.15));
    Keelbase::extSetBorderWidth(*contentView, 0.5, Keelbase::ThemeState::warning());
    Keelbase::extSetCornerRadius(*contentView, 4);
    imageIV = platform::UIImageView::create();
    imageIV->setImage(Keelbase::UIImageTheme::themeImageNamed("public_prompt", false));
    tipLabel = platform::UILabel::create();
    tipLabel->setFont(Keelbase::ThemeFont::getFont(12, platform::UIFontWeight::medium));
    // The box carries the warning colour; its text stays readable on the tint.
    tipLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    tipLabel->setNumberOfLines(0);
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setAlignment(platform::UIStackViewAlignment::fill);
    container->addArrangedSubview(tipLabel);
    addSubview(contentView);
    addSubview(imageIV);
    addSubview(container);
    constraints::makeConstraints(contentView, [&](ConstraintMaker& make) { make.edges().equalTo(self).inset(1); });
    constraints::makeConstraints(imageIV, [&](ConstraintMaker& make) {
        make.width().height().equalTo(10);
        make.left().equalTo(self).offset(12);
        make.centerY().equalTo(self);
    });
    constraints::makeConstraints(container, [&](ConstraintMaker& make) {
        make.left().equalTo(of(imageIV).right()).offset(8);
        make.top().equalTo(self).offset(6);
        make.bottom().equalTo(self).offset(-4);
        make.right().equalTo(self).offset(-5);
    });
}

// --- Main view ---

std::vector<std::string> EXAccountDeleteMainView::noticeLines(const std::string& notice) {
    const std::string separator = notice.find("\\n") != std::string::npos ? "\\n" : "\n";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto at = notice.find(separator, start);
        if (at == std::string::npos) {
            lines.push_back(notice.substr(start));
            return lines;
        }
        lines.push_back(notice.substr(start, at - start));
        start = at + separator.size();
    }
}

void EXAccountDeleteMainView::setSubViews() {
    buildParts();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{titleLabel, waringView, stackContainer,
                                                                        checkBtn, checkTipLabel, deleteBtn})
        addSubview(v);
    fillNotice();
    layoutParts();
    wireButtons();
}

// The parts top down, the delete button and its confirmation at the foot.
void EXAccountDeleteMainView::layoutParts() {
    auto self = shared_from_this();
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(16);
        make.top().equalTo(self).offset(20);
        make.height().equalTo(32);
    });
    constraints::makeConstraints(waringView, [&](ConstraintMaker& make) {
        make.left().right().equalTo(self).inset(16);
        make.top().equalTo(of(titleLabel).bottom()).offset(20);
    });
    constraints::makeConstraints(stackContainer, [&](ConstraintMaker& make) {
        make.left().right().equalTo(self).inset(16);
        make.top().equalTo(of(waringView).bottom()).offset(16);
    });
    constraints::makeConstraints(deleteBtn, [&](ConstraintMaker& make) {
        make.left().right().equalTo(self).inset(16);
        make.height().equalTo(44);
        make.bottom().equalTo(self).offset(-(36 + EXAppUIDefines::bottomSafeAreaInset()));
    });
    constraints::makeConstraints(checkTipLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(36);
        make.right().equalTo(self).offset(-16);
        make.bottom().equalTo(of(deleteBtn).top()).offset(-12);
    });
    constraints::makeConstraints(checkBtn, [&](ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.left().equalTo(self).offset(20);
        make.top().equalTo(of(checkTipLabel).top()).offset(1);
    });
}

void EXAccountDeleteMainView::wireButtons() {
    auto self = shared_from_this();
    std::weak_ptr<EXAccountDeleteMainView> weak = std::static_pointer_cast<EXAccountDeleteMainView>(self);
    checkBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->checkBtnClickWithBtn();
        },
        platform::UIControlEventTouchUpInside);
    deleteBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->deleteBtnClick();
        },
        platform::UIControlEventTouchUpInside);
}

// The title, the warning, the notice's stack, the confirmation and the delete button.
void EXAccountDeleteMainView::buildParts() {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(securityText("account_destory_text1"));
    titleLabel->setFont(Keelbase::ThemeFont::getFont(28, platform::UIFontWeight::medium));
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    waringView = EXView::create<EXWaringView>();
    waringView->tipLabel->setText(securityText("account_destory_text3"));
    stackContainer = platform::UIStackView::create();
    stackContainer->setAxis(platform::UILayoutConstraintAxis::vertical);
    stackContainer->setDistribution(platform::UIStackViewDistribution::fill);
    stackContainer->setAlignment(platform::UIStackViewAlignment::fill);
    stackContainer->setSpacing(0);
    stackContainer->setBackgroundColor(Keelbase::ThemeView::newbg());
    Keelbase::extSetCornerRadius(*stackContainer, 4);
    tipTitleLabel = platform::UILabel::create();
    tipTitleLabel->setText(securityText("account_destory_text2"));
    tipTitleLabel->setFont(Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::medium));
    tipTitleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    tipTitleLabel->setNumberOfLines(0);
    checkBtn = platform::UIButton::create();
    checkBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_unselected"), platform::UIControlStateNormal);
    checkBtn->setImage(svgIconImage("public_selected_square", true), platform::UIControlStateSelected);
    Keelbase::setEnlargeEdgeWithTop(*checkBtn, 20, 20, 20, 20);
    checkTipLabel = platform::UILabel::create();
    checkTipLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    checkTipLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    checkTipLabel->setNumberOfLines(0);
    deleteBtn = EXButton::create();
    deleteBtn->setTitle(securityText("account_destory_text6"), platform::UIControlStateNormal);
    deleteBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // The standard filled style keeps its title readable on the highlight colour.
    deleteBtn->setSelectStyle(EXButtonStyles::blueColor);
    deleteBtn->setCornerRadius(4);
    deleteBtn->setClipsToBounds(true);
    deleteBtn->setEnabled(false);
}

// The notice in the stack: its heading, then a row for each of its lines.
void EXAccountDeleteMainView::fillNotice() {
    const auto stackColour = Keelbase::ThemeView::newbg();
    auto heading = platform::UIView::create();
    heading->setBackgroundColor(stackColour);
    heading->addSubview(tipTitleLabel);
    constraints::makeConstraints(tipTitleLabel, [&](ConstraintMaker& make) {
        make.left().right().equalTo(heading).inset(16);
        make.top().equalTo(heading).offset(16);
        make.bottom().equalTo(heading);
    });
    stackContainer->addArrangedSubview(heading);
    stackContainer->addArrangedSubview(spacer(10, stackColour));
    for (const auto& line : noticeLines(securityText("account_destory_text4"))) {
        auto row = EXView::create<EXAccounItemCell>();
        row->content = line;
        row->bind();
        auto inset = platform::UIView::create();
        inset->setBackgroundColor(stackColour);
        inset->addSubview(row);
        constraints::makeConstraints(row, [&](ConstraintMaker& make) {
            make.left().right().equalTo(inset).inset(16);
            make.top().bottom().equalTo(inset);
        });
        stackContainer->addArrangedSubview(inset);
    }
    stackContainer->addArrangedSubview(spacer(16, stackColour));
}

void EXAccountDeleteMainView::setAssets(const std::string& assets) {
    const auto formatted = Keelbase::formatWithArguments(securityText("account_destory_text5"), {assets});
    platform::NSTextAttributes special;
    special.font = Keelbase::ThemeFont::getFont(12, platform::UIFontWeight::medium);
    special.foregroundColor = Keelbase::ThemeLabel::colorLite();
    platform::NSTextAttributes common;
    common.font = Keelbase::ThemeFont::SecondaryMedium();
    common.foregroundColor = Keelbase::ThemeLabel::colorMedium();
    checkTipLabel->setAttributedText(Keelbase::attributeString(formatted, assets, special, common));
}

void EXAccountDeleteMainView::checkBtnClickWithBtn() {
    checkBtn->setSelected(!checkBtn->isSelected());
    deleteBtn->setEnabled(checkBtn->isSelected());
}

void EXAccountDeleteMainView::deleteBtnClick() {
    if (deleteBtnClickBlock) deleteBtnClickBlock();
}

// --- Conditions alert ---

void EXAccountAlertViewCell::setSubViews() {
    auto self = shared_from_this();
    setBackgroundColor(Keelbase::ThemeView::card2());
    Keelbase::extSetCornerRadius(*this, 4);
    img = platform::UIImageView::create();
    img->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    img->setImage(Keelbase::UIImageTheme::themeImageNamed("public_incomplete"));
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setNumberOfLines(0);
    addSubview(img);
    addSubview(titleLabel);
    constraints::makeConstraints(img, [&](ConstraintMaker& make) {
        make.width().height().equalTo(16);
        make.left().equalTo(self).offset(16);
        make.top().equalTo(self).offset(15);
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(40);
        make.right().equalTo(self).offset(-10);
        make.top().bottom().equalTo(self).inset(13);
    });
}

void EXAccountAlertViewCell::setPass(bool passed) {
    pass = passed;
    img->setImage(Keelbase::UIImageTheme::themeImageNamed(passed ? "public_complete" : "public_incomplete"));
}

std::vector<std::string> EXAccountAlertView::conditionTitles() {
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    std::vector<std::string> titles{securityText("account_destory_text8")};
    if (config.lever_open == "1") titles.push_back(securityText("account_destory_text9"));
    if (config.contractOpen == "1") titles.push_back(securityText("account_destory_text10"));
    if (config.otcOpen == "1") titles.push_back(securityText("account_destory_text11"));
    titles.push_back(securityText("account_destory_text12"));
    return titles;
}

void EXAccountAlertView::setSubViews() {
    auto self = shared_from_this();
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    Keelbase::extSetCornerRadius(*this, 12);
    titleLabel = platform::UILabel::create();
    titleLabel->setText(securityText("account_destory_text7"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setDistribution(platform::UIStackViewDistribution::fill);
    stack->setSpacing(16);
    stack->setBackgroundColor(Keelbase::ThemeView::alertBg());
    cancelbtn = EXButton::create();
    cancelbtn->clearColors();
    cancelbtn->setBackgroundColor(Keelbase::ThemeView::card2());
    cancelbtn->setCornerRadius(4);
    cancelbtn->setTitle(securityText("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    cancelbtn->titleLabel()->setFont(Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::medium));
    surebtn = EXButton::create();
    surebtn->setSelectStyle(EXButtonStyles::blueColor);
    surebtn->setCornerRadius(4);
    surebtn->setTitle(securityText("account_destory_text1"), platform::UIControlStateNormal);
    surebtn->titleLabel()->setFont(Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::medium));
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{titleLabel, stack, cancelbtn, surebtn})
        addSubview(v);
    rebuildRows();
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(self).inset(20);
        make.height().greaterThanOrEqualTo(20);
    });
    constraints::makeConstraints(stack, [&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(16);
        make.left().right().equalTo(self).inset(20);
    });
    constraints::makeConstraints(cancelbtn, [&](ConstraintMaker& make) {
        make.top().equalTo(of(stack).bottom()).offset(20);
        make.left().bottom().equalTo(self).inset(20);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(surebtn, [&](ConstraintMaker& make) {
        make.top().equalTo(of(cancelbtn).top());
        make.left().equalTo(of(cancelbtn).right()).offset(20);
        make.right().bottom().equalTo(self).inset(20);
        make.height().equalTo(44);
        make.width().equalTo(of(cancelbtn).width());
    });
    std::weak_ptr<EXAccountAlertView> weak = std::static_pointer_cast<EXAccountAlertView>(self);
    cancelbtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->cancel();
        },
        platform::UIControlEventTouchUpInside);
    surebtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->sure();
        },
        platform::UIControlEventTouchUpInside);
}

void EXAccountAlertView::rebuildRows() {
    dataList = conditionTitles();
    for (const auto& row : std::vector<std::shared_ptr<platform::UIView>>(stack->arrangedSubviews()))
        row->removeFromSuperview();
    for (const auto& title : dataList) {
        auto row = EXView::create<EXAccountAlertViewCell>();
        row->content = title;
        row->titleLabel->setText(title);
        stack->addArrangedSubview(row);
    }
}

void EXAccountAlertView::applyResults() {
    const auto& rows = stack->arrangedSubviews();
    bool allMet = true;
    for (std::size_t i = 0; i < resultList.size(); ++i) {
        allMet = allMet && resultList[i];
        if (i >= rows.size()) continue;
        if (auto row = std::dynamic_pointer_cast<EXAccountAlertViewCell>(rows[i])) row->setPass(resultList[i]);
    }
    titleLabel->setText(securityText(allMet ? "account_destory_text15" : "account_destory_text7"));
    surebtn->setEnabled(allMet);
}

void EXAccountAlertView::cancel() {
    EXAlert::dismiss();
}

void EXAccountAlertView::sure() {
    if (sureDeleteBlock) sureDeleteBlock();
}

}  // namespace Tradehall
