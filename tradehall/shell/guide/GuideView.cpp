#include "tradehall/shell/guide/GuideView.hpp"

#include <limits>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace g = Keelbase;

namespace {

// The height the label's text needs at the label's width, lines unlimited.
platform::CGFloat textHeight(const platform::UILabel& label) {
    platform::NSTextAttributes attributes;
    attributes.font = label.font();
    const platform::CGSize box{g::width(label), std::numeric_limits<platform::CGFloat>::max()};
    return platform::boundingRectWithSize(label.text(), box, platform::NSStringDrawingUsesLineFragmentOrigin,
                                          attributes)
        .size.height;
}

}  // namespace

std::shared_ptr<GuideView> GuideView::create(std::optional<std::string> title, std::optional<std::string> subtitle,
                                             std::shared_ptr<platform::UIImage> image) {
    auto view = std::make_shared<GuideView>(std::move(title), std::move(subtitle), std::move(image));
    view->layOut();
    return view;
}

GuideView::GuideView(std::optional<std::string> title, std::optional<std::string> subtitle,
                     std::shared_ptr<platform::UIImage> image)
    : title(title.value_or("")),
      subtitle(subtitle.value_or("")),
      image(image ? std::move(image) : platform::UIImage::create()) {}

GuideView::~GuideView() = default;

const std::shared_ptr<platform::UIImageView>& GuideView::imageView() {
    if (!imageView_) {
        imageView_ = platform::UIImageView::create(platform::CGRect{0, 0, 375, 298});
        imageView_->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    }
    return imageView_;
}

const std::shared_ptr<platform::UILabel>& GuideView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setTextColor(Keelbase::ThemekLine::labcolorLite());
        titleLabel_->setFont(platform::UIFont::boldSystemFontOfSize(28));
        titleLabel_->setTextAlignment(platform::NSTextAlignment::center);
        titleLabel_->setNumberOfLines(0);
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UILabel>& GuideView::subtitleLabel() {
    if (!subtitleLabel_) {
        subtitleLabel_ = platform::UILabel::create();
        subtitleLabel_->setTextColor(Keelbase::ThemekLine::labcolorLite());
        subtitleLabel_->setFont(platform::UIFont::systemFontOfSize(14));
        subtitleLabel_->setTextAlignment(platform::NSTextAlignment::center);
        subtitleLabel_->setNumberOfLines(0);
    }
    return subtitleLabel_;
}

void GuideView::layOut() {
    setBounds(platform::UIScreen::mainScreen().bounds());
    const platform::CGFloat w = bounds().size.width;

    auto& picture = *imageView();
    addSubview(imageView());
    g::setY(picture, EXAppUIDefines::topSafeAreaInset() + 136);
    picture.setImage(image);
    g::setCenterX(picture, w / 2);

    auto& heading = *titleLabel();
    addSubview(titleLabel());
    heading.setText(title);
    g::setX(heading, 15);
    g::setWidth(heading, w - 30);
    g::setHeight(heading, textHeight(heading));
    g::setY(heading, g::ext_bottom(picture) + 68);

    auto& line = *subtitleLabel();
    addSubview(subtitleLabel());
    line.setText(subtitle);
    g::setX(line, 15);
    g::setWidth(line, w - 30);
    g::setHeight(line, textHeight(line));
    g::setY(line, g::ext_bottom(heading) + 20);
}

}  // namespace Tradehall
