#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"

namespace Tradehall {

using namespace platform;

std::shared_ptr<ExThreeColumnStyle> ExThreeColumnStyle::create() {
    auto style = std::make_shared<ExThreeColumnStyle>();
    style->topLabelFont = Keelbase::ThemeFont::MinimumRegular();
    style->topLabelColor = Keelbase::ThemeLabel::colorDark();
    style->bottomLabelFont = Keelbase::ThemeFont::BodyRegular();
    style->bottomLabelColor = Keelbase::ThemeLabel::colorMedium();
    return style;
}

std::shared_ptr<ExThreeColumnStyle> ExThreeColumnStyle::makeDefault() {
    auto style = std::make_shared<ExThreeColumnStyle>();
    style->topLabelFont = Keelbase::ThemeFont::SecondaryMedium();
    style->topLabelColor = Keelbase::ThemeLabel::colorMedium();
    style->bottomLabelFont = Keelbase::ThemeFont::BodyMedium();
    style->bottomLabelColor = Keelbase::ThemeLabel::colorLite();
    return style;
}

std::shared_ptr<ExThreeColumnDataModel> ExThreeColumnDataModel::create(std::string title, std::string content) {
    auto model = std::make_shared<ExThreeColumnDataModel>();
    model->title = std::move(title);
    model->content = std::move(content);
    return model;
}

std::shared_ptr<EXThreeColumnView> EXThreeColumnView::create(const CGRect& frame) {
    auto view = std::make_shared<EXThreeColumnView>(frame);
    view->build();
    return view;
}

EXThreeColumnView::EXThreeColumnView(const CGRect& frame) : UIView(frame) {}

namespace {

std::shared_ptr<UIImage> resized(const std::shared_ptr<UIImage>& image, CGSize size) {
    if (!image) return image;
    UIGraphicsImageRenderer renderer(size);
    return renderer.image([&](CGContext&) { image->drawInRect({0, 0, size.width, size.height}); });
}

}  // namespace

void EXThreeColumnView::build() {
    // Three equal columns of a title over a value; the middle and right
    // ones sit on backgrounds that can be hidden.
    auto makeLabel = [] { return UILabel::create(); };
    titleLeft = makeLabel();
    bottomLeft = makeLabel();
    titleMiddle = makeLabel();
    bottomMiddle = makeLabel();
    titleRight = makeLabel();
    bottomRight = makeLabel();
    middleBgView = UIView::create();
    rightBgView = UIView::create();
    auto leftBg = UIView::create();
    titleRight->setTextAlignment(NSTextAlignment::right);
    bottomRight->setTextAlignment(NSTextAlignment::right);
    titleMiddle->setTextAlignment(NSTextAlignment::center);
    bottomMiddle->setTextAlignment(NSTextAlignment::center);

    std::shared_ptr<UIView> columns[3] = {leftBg, middleBgView, rightBgView};
    std::shared_ptr<UILabel> titles[3] = {titleLeft, titleMiddle, titleRight};
    std::shared_ptr<UILabel> values[3] = {bottomLeft, bottomMiddle, bottomRight};
    std::vector<NSLayoutConstraintPtr> constraints;
    for (int i = 0; i < 3; ++i) {
        auto column = columns[i];
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(column);
        constraints.push_back(column->topAnchor().constraintEqualToAnchor(topAnchor()));
        constraints.push_back(column->bottomAnchor().constraintEqualToAnchor(bottomAnchor()));
        constraints.push_back(column->widthAnchor().constraintEqualToAnchor(widthAnchor(), 1.0 / 3.0));
        constraints.push_back(i == 0 ? column->leftAnchor().constraintEqualToAnchor(leftAnchor())
                                     : column->leftAnchor().constraintEqualToAnchor(columns[i - 1]->rightAnchor()));
        for (auto& label : {titles[i], values[i]}) {
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            column->addSubview(label);
            constraints.push_back(label->leftAnchor().constraintEqualToAnchor(column->leftAnchor()));
            // The left value hugs its text (the hint follows it), so it may end before its column does.
            constraints.push_back(label == bottomLeft
                                      ? label->rightAnchor().constraintLessThanOrEqualToAnchor(column->rightAnchor())
                                      : label->rightAnchor().constraintEqualToAnchor(column->rightAnchor()));
        }
        constraints.push_back(titles[i]->topAnchor().constraintEqualToAnchor(column->topAnchor()));
        constraints.push_back(values[i]->topAnchor().constraintEqualToAnchor(titles[i]->bottomAnchor(), 4));
    }

    indicatorBtn = UIButton::buttonWithType(UIButtonType::custom);
    indicatorBtn->setImage(resized(Keelbase::UIImageTheme::themeImageNamed("public_hint"), {12, 12}),
                           UIControlStateNormal);
    indicatorBtn->setTitle("", UIControlStateNormal);
    indicatorBtn->setHidden(true);
    std::weak_ptr<EXThreeColumnView> weak = std::static_pointer_cast<EXThreeColumnView>(shared_from_this());
    indicatorBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->clickAlertBtn();
        },
        UIControlEventTouchUpInside);
    indicatorBtn->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(indicatorBtn);
    constraints.push_back(indicatorBtn->widthAnchor().constraintEqualToConstant(16));
    constraints.push_back(indicatorBtn->heightAnchor().constraintEqualToConstant(16));
    constraints.push_back(indicatorBtn->leftAnchor().constraintEqualToAnchor(bottomLeft->rightAnchor(), 8));
    constraints.push_back(indicatorBtn->centerYAnchor().constraintEqualToAnchor(bottomLeft->centerYAnchor()));
    Keelbase::setEnlargeEdgeWithTop(*indicatorBtn, 20, 20, 20, 20);
    NSLayoutConstraint::activateConstraints(constraints);
    // The value hugs its text so that the hint sits right after it.
    bottomLeft->setContentHuggingPriority(1000, UILayoutConstraintAxis::horizontal);
}

void EXThreeColumnView::setItems(const std::vector<std::shared_ptr<ExThreeColumnDataModel>>& items,
                                 bool ignoreModelCount) {
    auto n = items.size();
    if (n < 1 || n > 3) return;
    auto fill = [](const std::shared_ptr<UILabel>& title, const std::shared_ptr<UILabel>& value,
                   const ExThreeColumnDataModel& item) {
        auto style = item.style ? item.style : ExThreeColumnStyle::create();
        title->setText(item.title);
        title->setFont(style->topLabelFont);
        title->setTextColor(style->topLabelColor);
        value->setText(item.content);
        value->setFont(style->bottomLabelFont);
        value->setTextColor(style->bottomLabelColor);
    };
    if (ignoreModelCount || n == 3) {
        std::shared_ptr<UILabel> titles[3] = {titleLeft, titleMiddle, titleRight};
        std::shared_ptr<UILabel> values[3] = {bottomLeft, bottomMiddle, bottomRight};
        for (std::size_t i = 0; i < n; ++i) fill(titles[i], values[i], *items[i]);
        titleMiddle->setTextAlignment(NSTextAlignment::left);
        bottomMiddle->setTextAlignment(NSTextAlignment::left);
        return;
    }
    if (n == 2) {
        middleBgView->setHidden(true);
        fill(titleLeft, bottomLeft, *items[0]);
        fill(titleRight, bottomRight, *items[1]);
        return;
    }
    middleBgView->setHidden(true);
    rightBgView->setHidden(true);
    fill(titleLeft, bottomLeft, *items[0]);
}

void EXThreeColumnView::clickAlertBtn() {
    if (btnClickBlock) btnClickBlock();
}

}  // namespace Tradehall
