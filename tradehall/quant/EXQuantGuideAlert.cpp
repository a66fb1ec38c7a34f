/*
 * Shows a card that steps through illustrated pages, one per tap on the Next button. create()
 * builds the card and its parts, then configure() sets the title, loads one image per page name
 * and shows the first. Each tap runs showNextPage(), which empties the scroll view and hands the
 * next image to showImage(). That method also resizes the card through a height constraint it
 * keeps between pages. The list of names and the list of images run in parallel, and currentIdx
 * points into both.
 */
#include "tradehall/quant/EXQuantGuideAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

// Joined straight onto the file name, so a base address has to end with its own separator.
std::string EXQuantGuideAlert::quantGuideImageBaseURL;

std::shared_ptr<EXQuantGuideAlert> EXQuantGuideAlert::create() {
    auto alert = std::make_shared<EXQuantGuideAlert>(platform::CGRect{0, 0, 295, 440});
    // Parts are added once the card is owned, so that each knows its superview.
    alert->setupViews();
    return alert;
}

EXQuantGuideAlert::EXQuantGuideAlert(const platform::CGRect& frame)
    : platform::UIView(frame),
      titleLabel(platform::UILabel::create()),
      bgScroll(platform::UIScrollView::create()),
      okBtn(platform::UIButton::create()),
      nextBtn(platform::UIButton::create()) {}

void EXQuantGuideAlert::setupViews() {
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
    nextBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeLabel::colorHighlight()),
                           platform::UIControlStateNormal);
    for (const auto& button : {okBtn, nextBtn}) button->layer()->setCornerRadius(4);
    // The list type is spelled out because the four pointers have different types, from which a
    // bare braced list could not be deduced.
    for (const auto& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{titleLabel, bgScroll, okBtn, nextBtn})
        addSubview(view);
    okBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { Keelbase::KeelbaseAlert::dismiss(); },
                     platform::UIControlEventTouchUpInside);
    nextBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { showNextPage(); },
                       platform::UIControlEventTouchUpInside);
    layer()->setCornerRadius(4);
    // Laid out once at the design size; the parts follow whatever size the presenter gives the card.
    titleLabel->setFrame({15, 16, 265, 24});
    // At the design height of 440 this leaves 52 above the scroll view and 88 below it, 140 in
    // all. showImage() adds the same 140 to the page height, so the two must change together.
    bgScroll->setFrame({0, 52, 295, 300});
    okBtn->setFrame({15, 376, 125, 44});
    nextBtn->setFrame({155, 376, 125, 44});
    titleLabel->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth);
    bgScroll->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                  platform::UIViewAutoresizingFlexibleHeight);
    okBtn->setAutoresizingMask(platform::UIViewAutoresizingFlexibleTopMargin |
                               platform::UIViewAutoresizingFlexibleWidth);
    nextBtn->setAutoresizingMask(platform::UIViewAutoresizingFlexibleTopMargin |
                                 platform::UIViewAutoresizingFlexibleLeftMargin |
                                 platform::UIViewAutoresizingFlexibleWidth);
}

std::string EXQuantGuideAlert::guideImageName(const std::string& name, bool english) {
    const std::string language = english ? "en_US" : Keelbase::LanguageHandler::priviatePhoneLanguage();
    const bool dark = Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night;
    const auto file = name + "_" + language + "_" + (dark ? "dark" : "light") + ".png";
    platform::log(platform::LogLevel::Debug, "imgName = " + file);
    return file;
}

// Returns exactly one image per name, in the same order, because showNextPage() uses one index for
// both lists. A name with no image in either language still gets an empty one to hold its place.
std::vector<std::shared_ptr<platform::UIImage>> EXQuantGuideAlert::loadLocalImages(
    const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<platform::UIImage>> out;
    for (const auto& name : names) {
        // The shipped pages are drawn as vector images under the same base
        // name, each in the person's language where one is shipped (an
        // English page read on a screen in another language is English
        // left on it), else in English.
        std::shared_ptr<platform::UIImage> image;
        for (const bool english : {false, true}) {
            const auto file = guideImageName(name, english);
            // Cuts the four characters of ".png", so "policyrun_en_US_light.png" is looked up as
            // "policyrun_en_US_light".
            if ((image = platform::UIImage::imageNamed(file.substr(0, file.size() - 4)))) break;
        }
        out.push_back(image ? image : platform::UIImage::create());
    }
    return out;
}

// Must run before the first tap on Next, since it fills the images that showNextPage() counts.
// Taking front() is valid because imagesNames is a constant list of three.
void EXQuantGuideAlert::configure(const std::string& title) {
    titleLabel->setText(title);
    images = loadLocalImages(imagesNames);
    showImage(images.front(), quantGuideImageBaseURL + guideImageName(imagesNames.front(), false));
}

// Adds a page without removing the one before it, so a caller that changes pages has to empty
// bgScroll first.
void EXQuantGuideAlert::showImage(const std::shared_ptr<platform::UIImage>& placeholder,
                                  const std::optional<std::string>& url) {
    page_ = platform::UIImageView::create(placeholder);
    page_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    page_->setFrame(bgScroll->bounds());
    page_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    bgScroll->addSubview(page_);
    // Only an address that parses as a web address would be fetched; none is configured here.
    const auto parsed = url ? platform::URL::parse(*url) : std::nullopt;
    // The base is tested separately because url is filled even without one: it is then the bare
    // file name.
    lastRemoteUrl = parsed && !quantGuideImageBaseURL.empty() ? url : std::nullopt;
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    const platform::CGFloat content =
        screen.height - (Keelbase::getStatusHeight2() + 44) - (EXAppUIDefines::bottomSafeAreaInset() + 49);
    const auto size = placeholder ? placeholder->size() : platform::CGSize{};
    // A page 300 high, with room for it on the screen, gives 300 + 140 = 440, the design height. A
    // null placeholder counts as size zero.
    platform::CGRect frame{0, 0, std::max<platform::CGFloat>(size.width, 240), std::min(size.height, content) + 140};
    // The presenter sizes the card by its constraints: the height is the page's.
    if (!height_) {
        height_ = heightAnchor().constraintEqualToConstant(frame.size.height);
        height_->setActive(true);
    } else {
        height_->setConstant(frame.size.height);
    }
    setNeedsLayout();
}

void EXQuantGuideAlert::showNextPage() {
    currentIdx += 1;
    // With three pages the second tap reaches index 2 and hides Next, so this bound is met when
    // images was never filled: the first tap then gives 1 >= 0 and closes the card.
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
        auto frame = okBtn->frame();
        // Read from the current frames, because the card may have been resized. At the design size
        // it is 280 - 15 = 265, the width of the title.
        frame.size.width = nextBtn->frame().maxX() - frame.origin.x;
        okBtn->setFrame(frame);
    }
}

}  // namespace Tradehall
