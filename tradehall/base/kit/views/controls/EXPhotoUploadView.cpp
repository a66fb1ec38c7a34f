/*
 * Builds two upload tiles whose layouts are registered in code under a name and filled in by
 * NibBaseView. Each create registers both layouts before asking for a tile. The photo tile moves
 * between two looks: a placeholder with the mark hidden, and a picture with the mark shown unless
 * the owner hides it. A picture arrives from the caller or from loadImage and takes the same path
 * through setChecked, while every removal goes through clearImage, which informs the owner.
 */
#include "tradehall/base/kit/views/controls/EXPhotoUploadView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

constexpr const char* kPlaceholderIcon = "assets_addingpaymentmethod";

// The shipped interface files: the picture fills the tile and the button covers it.
void registerPhotoUploadFiles() {
    // Registration runs once per process, even with concurrent first calls. The hasNib checks
    // leave alone a layout already registered under the same name.
    static std::once_flag once;
    std::call_once(once, [] {
        if (!NibBaseView::hasNib("EXPhotoUploadView")) {
            NibBaseView::registerNib("EXPhotoUploadView", [](NibBaseView& owner) {
                // The cast is unchecked, so this layout may only be built for an owner of exactly
                // this kind. The builder fills the owner's public view fields and returns the
                // content that holds them.
                auto& tile = static_cast<EXPhotoUploadView&>(owner);
                auto content = platform::UIView::create();
                tile.iconView = platform::UIImageView::create();
                tile.tapBtn = platform::UIButton::create();
                content->addSubview(tile.iconView);
                // Added after the picture, so the button lies on top of it and receives the taps.
                content->addSubview(tile.tapBtn);
                for (const auto& view : {std::static_pointer_cast<platform::UIView>(tile.iconView),
                                         std::static_pointer_cast<platform::UIView>(tile.tapBtn)}) {
                    constraints::makeConstraints(
                        view, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
                }
                return content;
            });
        }
        if (!NibBaseView::hasNib("EXCommonUploadImageView")) {
            NibBaseView::registerNib("EXCommonUploadImageView", [](NibBaseView& owner) {
                auto& tile = static_cast<EXCommonUploadImageView&>(owner);
                auto content = platform::UIView::create();
                tile.titleLabel = platform::UILabel::create();
                tile.uploadImg = platform::UIImageView::create();
                tile.uploadBtn = platform::UIButton::create();
                content->addSubview(tile.titleLabel);
                content->addSubview(tile.uploadImg);
                content->addSubview(tile.uploadBtn);
                constraints::makeConstraints(tile.titleLabel, [&](constraints::ConstraintMaker& make) {
                    make.left().right().top().equalTo(content);
                });
                constraints::makeConstraints(tile.uploadImg, [&](constraints::ConstraintMaker& make) {
                    // The picture takes all the height left under the title, less a gap of 8: in a
                    // content 120 high with a title of 20, it gets 92.
                    make.left().right().bottom().equalTo(content);
                    make.top().equalTo(constraints::of(tile.titleLabel).bottom()).offset(8);
                });
                constraints::makeConstraints(
                    tile.uploadBtn, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(tile.uploadImg); });
                return content;
            });
        }
    });
}

}  // namespace

std::shared_ptr<EXPhotoUploadView> EXPhotoUploadView::create() {
    registerPhotoUploadFiles();
    return NibBaseView::create<EXPhotoUploadView>();
}

std::shared_ptr<EXCommonUploadImageView> EXCommonUploadImageView::create() {
    registerPhotoUploadFiles();
    return NibBaseView::create<EXCommonUploadImageView>();
}

// Built on first request and then reused, so onCreate, setChecked and clearImage all work on one
// mark. The mark gets the tile as a weak presenter: the tile owns the mark, and a strong pointer
// back would keep both alive.
std::shared_ptr<CheckMarkView> EXPhotoUploadView::checkMarkView() {
    if (!checkMark_) {
        std::weak_ptr<MarkCheckable> presenter = std::static_pointer_cast<EXPhotoUploadView>(shared_from_this());
        checkMark_ = CheckMarkView::create(CheckStyle::xMark, true, presenter);
        checkMark_->checkstrokeWidth = 1.26;
        // The stroke width is a plain field, so a redraw has to be asked for by hand.
        checkMark_->setNeedsDisplay();
    }
    return checkMark_;
}

void EXPhotoUploadView::showPlaceholder() {
    if (iconView) iconView->setImage(svgIconImage(kPlaceholderIcon, true));
}

// The view fields are tested for null because they are filled by the layout builder, not by this
// class. The mark starts hidden, as there is no picture to delete yet.
void EXPhotoUploadView::onCreate() {
    if (iconView) {
        iconView->setBackgroundColor(Keelbase::ThemeView::bgGap());
        iconView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    }
    showPlaceholder();
    if (onImgDeletedCallback) onImgDeletedCallback();
    auto mark = checkMarkView();
    mark->setHidden(true);
    addSubview(mark);
    constraints::makeConstraints(mark, [&](constraints::ConstraintMaker& make) {
        make.top().right().equalTo(shared_from_this());
        make.width().height().equalTo(32);
    });
    if (tapBtn) {
        std::weak_ptr<EXPhotoUploadView> weak = std::static_pointer_cast<EXPhotoUploadView>(shared_from_this());
        tapBtn->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->didTapped();
            },
            platform::UIControlEventTouchUpInside);
    }
}

void EXPhotoUploadView::didTapped() {
    if (imgTapCallback) imgTapCallback();
}

// The argument is ignored on purpose of the type's contract: any report from the mark means
// delete. The overload taking an image is the one that shows a picture.
void EXPhotoUploadView::setChecked(bool) {
    clearImage();
}

void EXPhotoUploadView::setChecked(std::shared_ptr<platform::UIImage> image) {
    auto mark = checkMarkView();
    // The flag is read only when a picture is set, so changing it later has no effect on a picture
    // already shown until the next one arrives.
    mark->setHidden(needHideCheckMark);
    mark->checked = true;
    mark->checkIcon->setHidden(false);
    mark->setNeedsDisplay();
    if (iconView) iconView->setImage(std::move(image));
}

// Fires the delete callback for a call from the owner as well as for a tap on the mark, so a
// callback that itself calls clearImage would recurse without end.
void EXPhotoUploadView::clearImage() {
    checkMarkView()->setHidden(true);
    showPlaceholder();
    if (onImgDeletedCallback) onImgDeletedCallback();
}

void EXPhotoUploadView::loadImage(const std::string& url) {
    const auto parsed = platform::URL::parse(url);
    // Only web addresses get through; text that doesn't parse, or another scheme such as file,
    // returns before a client is made.
    if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) return;
    // One client is created at the first load and kept in the tile for later ones.
    if (!loader_) loader_ = platform::HTTPClient::create();
    std::weak_ptr<EXPhotoUploadView> weak = std::static_pointer_cast<EXPhotoUploadView>(shared_from_this());
    loader_->get(url, {}, {}, [weak](const platform::HTTPResult& result) {
        // Integer division keeps the whole 2xx range: 204 / 100 is 2, while 304 / 100 is 3 and is
        // dropped.
        if (!result.ok() || result.response->statusCode / 100 != 2) return;
        const auto& body = result.response->body;
        auto image = platform::UIImage::imageWithData(std::vector<std::uint8_t>(body.begin(), body.end()));
        if (!image) return;
        // The request holds the tile weakly, so a reply that comes after the tile is gone is
        // discarded. Data that didn't decode has already been dropped, which keeps the present
        // picture or placeholder.
        if (auto self = weak.lock()) self->setChecked(image);
    });
}

}  // namespace Tradehall
