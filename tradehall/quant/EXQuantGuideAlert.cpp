#include "tradehall/quant/EXQuantGuideAlert.hpp"

#include <algorithm>
#include <cstdio>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

std::string EXQuantGuideAlert::quantGuideImageBaseURL;

std::shared_ptr<EXQuantGuideAlert> EXQuantGuideAlert::create() {
    auto alert = std::make_shared<EXQuantGuideAlert>(platform::CGRect{0, 0, 295, 440});
    return alert;
}

EXQuantGuideAlert::EXQuantGuideAlert(const platform::CGRect& frame)
    : platform::UIView(frame),
      titleLabel(platform::UILabel::create()),
      bgScroll(platform::UIScrollView::create()),
      okBtn(platform::UIButton::create()),
      nextBtn(platform::UIButton::create()) {
    const auto fill = Keelbase::themeColor("fill6");
    setBackgroundColor(fill);
    bgScroll->setBackgroundColor(fill);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::getFont(17, platform::UIFontWeight::medium));
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    okBtn->setTitle(LanguageTools::getString("alert_common_i_understand"), platform::UIControlStateNormal);
    okBtn->setBackgroundColor(Keelbase::ThemeView::card2());
    okBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    nextBtn->setTitle(LanguageTools::getString("common_action_next"), platform::UIControlStateNormal);
    nextBtn->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
    nextBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    for (const auto& button : {okBtn, nextBtn}) button->layer()->setCornerRadius(4);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{titleLabel, bgScroll, okBtn,
                                                                                     nextBtn})
        addSubview(view);
    okBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { Keelbase::KeelbaseAlert::dismiss(); },
                     platform::UIControlEventTouchUpInside);
    nextBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { showNextPage(); },
                       platform::UIControlEventTouchUpInside);
    layer()->setCornerRadius(4);
    setClipsToBounds(true);
}

void EXQuantGuideAlert::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    titleLabel->setFrame({15, 16, size.width - 30, 24});
    bgScroll->setFrame({0, 52, size.width, std::max<platform::CGFloat>(0, size.height - 140)});
    if (page_) page_->setFrame(bgScroll->bounds());
    const platform::CGFloat half = (size.width - 45) / 2;
    const bool last = nextBtn->isHidden();
    okBtn->setFrame(last ? platform::CGRect{15, size.height - 64, size.width - 30, 44}
                         : platform::CGRect{15, size.height - 64, half, 44});
    nextBtn->setFrame({30 + half, size.height - 64, half, 44});
}

std::string EXQuantGuideAlert::guideImageName(const std::string& name, bool english) {
    const std::string language = english ? "en_US" : Keelbase::LanguageHandler::priviatePhoneLanguage();
    const bool dark = Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night;
    const auto file = name + "_" + language + "_" + (dark ? "dark" : "light") + ".png";
    std::printf("imgName = %s\n", file.c_str());
    return file;
}

std::vector<std::shared_ptr<platform::UIImage>> EXQuantGuideAlert::loadLocalImages(
    const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<platform::UIImage>> out;
    for (const auto& name : names) {
        auto file = guideImageName(name, true);
        // The shipped pages are drawn as vector images under the same base name.
        file = file.substr(0, file.size() - 4);
        auto image = platform::UIImage::imageNamed(file);
        out.push_back(image ? image : platform::UIImage::create());
    }
    return out;
}

void EXQuantGuideAlert::configure(const std::string& title) {
    titleLabel->setText(title);
    images = loadLocalImages(imagesNames);
    showImage(images.front(), quantGuideImageBaseURL + guideImageName(imagesNames.front(), false));
}

void EXQuantGuideAlert::showImage(const std::shared_ptr<platform::UIImage>& placeholder,
                                  const std::optional<std::string>& url) {
    page_ = platform::UIImageView::create(placeholder);
    page_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    bgScroll->addSubview(page_);
    // Only an address that parses as a web address would be fetched; none is configured here.
    const auto parsed = url ? platform::URL::parse(*url) : std::nullopt;
    lastRemoteUrl = parsed && !quantGuideImageBaseURL.empty() ? url : std::nullopt;
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    const platform::CGFloat content = screen.height - (Keelbase::getStatusHeight2() + 44) -
                                      (EXAppUIDefines::bottomSafeAreaInset() + 49);
    const auto size = placeholder ? placeholder->size() : platform::CGSize{};
    auto frame = this->frame();
    frame.size.width = std::max<platform::CGFloat>(size.width, 240);
    frame.size.height = std::min(size.height, content) + 140;
    setFrame(frame);
    setNeedsLayout();
}

void EXQuantGuideAlert::showNextPage() {
    currentIdx += 1;
    if (currentIdx >= static_cast<int>(images.size())) {
        Keelbase::KeelbaseAlert::dismiss();
        return;
    }
    for (const auto& view : bgScroll->subviews()) view->removeFromSuperview();
    const auto index = static_cast<std::size_t>(currentIdx);
    showImage(images[index], quantGuideImageBaseURL + guideImageName(imagesNames[index], false));
    if (currentIdx == static_cast<int>(images.size()) - 1) {
        okBtn->setBackgroundColor(Keelbase::ThemeView::highlight());
        okBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        nextBtn->setHidden(true);
    }
}

}  // namespace Tradehall
