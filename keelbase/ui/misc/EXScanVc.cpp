/*
 * Scans QR codes from the live camera or from a picked photo and hands the text to the owner
 * through callbacks. Camera results come in through scanResult, while photos go through
 * scannedText and then deliverScan, which closes the screen before reporting. The controls are
 * built on first use and laid out by configNavi once the view has appeared. Handlers that run
 * later hold the screen weakly, so a late answer does not keep a closed screen alive. The screen
 * must be owned by a shared_ptr before its buttons are requested, since they take a weak reference
 * from shared_from_this.
 */
#include "keelbase/ui/misc/EXScanVc.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

using platform::CGFloat;

// Built on first use and then reused, so the tap target is added just once. The screen owns the
// button and the button owns the handler; a strong capture would form a cycle and neither would be
// freed.
const std::shared_ptr<platform::UIButton>& EXScanVc::backBtn() {
    if (!backBtn_) {
        backBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        backBtn_->setImage(EXUIDatasource::shared().common_back_img, platform::UIControlStateNormal);
        std::weak_ptr<EXScanVc> weak = std::static_pointer_cast<EXScanVc>(shared_from_this());
        backBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->pop();
            },
            platform::UIControlEventTouchUpInside);
        setEnlargeEdgeWithTop(*backBtn_, 10, 10, 10, 10);
    }
    return backBtn_;
}

// Follows the same pattern as backBtn, with a weak capture for the same reason. The tap goes
// through the virtual albumAction, so a subclass can replace the whole photo route.
const std::shared_ptr<platform::UIButton>& EXScanVc::albumBtn() {
    if (!albumBtn_) {
        albumBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        albumBtn_->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
        albumBtn_->setImage(EXUIDatasource::shared().scan_photo_img, platform::UIControlStateNormal);
        std::weak_ptr<EXScanVc> weak = std::static_pointer_cast<EXScanVc>(shared_from_this());
        albumBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->albumAction();
            },
            platform::UIControlEventTouchUpInside);
        setEnlargeEdgeWithTop(*albumBtn_, 10, 10, 10, 10);
    }
    return albumBtn_;
}

namespace {
std::shared_ptr<platform::UILabel> whiteLabel(const platform::UIFontPtr& font) {
    auto label = platform::UILabel::create();
    label->setTextColor(platform::UIColor::whiteColor());
    label->setFont(font);
    return label;
}
}  // namespace

const std::shared_ptr<platform::UILabel>& EXScanVc::albumBtnTitle() {
    if (!albumBtnTitle_) {
        albumBtnTitle_ = whiteLabel(ThemeFont::BodyMedium());
        albumBtnTitle_->setText(EXUIDatasource::shared().scan_photo_title);
        albumBtnTitle_->setTextAlignment(platform::NSTextAlignment::center);
    }
    return albumBtnTitle_;
}

// Comes without text, as does tipLabel. The owner can set the text before the screen is shown,
// because configNavi later lays out this same label object.
const std::shared_ptr<platform::UILabel>& EXScanVc::titleLabel() {
    if (!titleLabel_) titleLabel_ = whiteLabel(ThemeFont::HeadMedium());
    return titleLabel_;
}

const std::shared_ptr<platform::UILabel>& EXScanVc::tipLabel() {
    if (!tipLabel_) tipLabel_ = whiteLabel(ThemeFont::SecondaryMedium());
    return tipLabel_;
}

void EXScanVc::viewDidLoad() {
    // The style is filled in before the base class loads, so whatever it sets up from the style
    // there already sees these values.
    style.drawsOutline = false;
    style.centerUpOffset = 44;
    style.cornerPlacement = QRScanStyle::CornerPlacement::outer;
    style.cornerSize = {16, 16};
    style.cornerLineWidth = 3;
    style.cornerColor = platform::UIColor::colorWithRed(0.851, 0.851, 0.851, 1);
    style.animation = QRScanStyle::Animation::line;
    style.animationImage = platform::UIImage::imageNamed("qr_scan_line");
    QRScanViewController::viewDidLoad();
    limitsRecognitionToScanArea = true;
}

// Runs on each appearance. The layout is protected against repeats by configNavi, while setNavLeft
// deliberately runs again to claim the pop gesture each time this screen comes back.
void EXScanVc::viewDidAppear(bool animated) {
    QRScanViewController::viewDidAppear(animated);
    configNavi();
    setNavLeft();
}

void EXScanVc::configNavi() {
    // The back button is the first view added below, so its having a superview shows that an
    // earlier call has already placed all five. Without this check, a second appearance would
    // activate a duplicate set of constraints.
    if (backBtn()->superview()) return;
    const auto& root = view();
    for (const auto& v :
         std::vector<platform::UIViewPtr>{backBtn(), titleLabel(), albumBtn(), albumBtnTitle(), tipLabel()}) {
        // Otherwise the autoresizing mask would produce constraints of its own that conflict with
        // the ones below. The views must also be in the root before activation, because anchors
        // need a common ancestor.
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(v);
    }
    const CGFloat side = Device_W() - 2 * style.sideInset;
    // The hint sits 15 points below the square scan area, whose centre is raised by
    // centerUpOffset. With a 400 by 800 screen and a sideInset of 60, side is 280, the area spans
    // 216 to 496, and the hint starts at 511.
    const CGFloat tipTop = Device_H() / 2 - side / 2 - style.centerUpOffset + side + 15;
    platform::NSLayoutConstraint::activateConstraints({
        backBtn()->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), Margin_L()),
        backBtn()->widthAnchor().constraintEqualToConstant(20),
        backBtn()->heightAnchor().constraintEqualToConstant(20),
        backBtn()->topAnchor().constraintEqualToAnchor(root->topAnchor(), NAV_H() - 30),
        titleLabel()->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        titleLabel()->centerYAnchor().constraintEqualToAnchor(backBtn()->centerYAnchor()),
        albumBtn()->widthAnchor().constraintEqualToConstant(44),
        albumBtn()->heightAnchor().constraintEqualToConstant(44),
        albumBtn()->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        albumBtn()->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor(), -(TABBAR_H() + 22)),
        albumBtnTitle()->topAnchor().constraintEqualToAnchor(albumBtn()->bottomAnchor(), 4),
        albumBtnTitle()->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        tipLabel()->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        tipLabel()->topAnchor().constraintEqualToAnchor(root->topAnchor(), tipTop),
    });
}

// Makes this screen decide, in gestureRecognizerShouldBegin, whether the swipe back may start.
// Without a navigation controller there is nothing to claim.
void EXScanVc::setNavLeft() {
    if (auto nav = navigationController())
        nav->interactivePopGestureDelegate = std::static_pointer_cast<EXScanVc>(shared_from_this());
}

// Refuses the swipe when there is nothing to go back to: a stack of fewer than two screens, or one
// whose first screen is the visible one. Outside a navigation controller it does not object.
bool EXScanVc::gestureRecognizerShouldBegin() {
    auto nav = navigationController();
    if (!nav) return true;
    const auto& stack = nav->viewControllers();
    if (stack.size() < 2) return false;
    return nav->visibleViewController() != stack.front();
}

// Pops when another screen lies below this one. As the only screen of a stack, or without a stack,
// it has nothing to pop to and is dismissed as a presented screen instead.
void EXScanVc::pop() {
    auto nav = navigationController();
    if (nav && nav->viewControllers().size() > 1)
        nav->popViewControllerAnimated(true);
    else
        dismissViewControllerAnimated(true);
}

// Success needs a text and no error; a text that arrives together with an error counts as a
// failure. Unlike the photo route, this leaves the screen open, so closing it is up to the owner.
void EXScanVc::scanResult(const QRScanResult& result) {
    if (result.text && !result.error) {
        if (onScanResultCallback) onScanResultCallback(*result.text);
    } else if (albumFailedResultCallback) {
        albumFailedResultCallback();
    }
}

void EXScanVc::albumAction() {
    std::weak_ptr<EXScanVc> weak = std::static_pointer_cast<EXScanVc>(shared_from_this());
    const auto failed = [weak] {
        if (auto self = weak.lock(); self && self->albumFailedResultCallback) self->albumFailedResultCallback();
    };
    using Status = platform::AuthorizationStatus;
    switch (platform::PHPhotoLibrary::authorizationStatus(platform::PHAccessLevel::ReadWrite)) {
        case Status::NotDetermined:
            // The answer may arrive on another queue, so it is moved to the main queue before any
            // UI is touched. The screen is locked only there, and if it has gone meanwhile the
            // answer is dropped.
            platform::PHPhotoLibrary::requestAuthorization(
                platform::PHAccessLevel::ReadWrite, [weak, failed](Status answer) {
                    platform::DispatchQueue::main().async([weak, failed, answer] {
                        auto self = weak.lock();
                        if (!self) return;
                        if (answer == Status::Authorized || answer == Status::Limited)
                            self->openAlbumPicker();
                        else
                            failed();
                    });
                });
            break;
        // Once access has been refused, the system does not ask again, so the owner is told at
        // once and can explain.
        case Status::Restricted:
        case Status::Denied:
            failed();
            break;
        case Status::Authorized:
        case Status::Limited:
            openAlbumPicker();
            break;
    }
}

void EXScanVc::openAlbumPicker() {
    std::weak_ptr<EXScanVc> weak = std::static_pointer_cast<EXScanVc>(shared_from_this());
    // The picture arrives on the loading queue; reading it there keeps the
    // main queue free. The screen is locked on the main queue only, so this
    // worker never ends up as its last owner.
    EXImagePHPicker::shared().selectImageFromAlbumSuccess([weak](std::shared_ptr<platform::UIImage> image) {
        // No value means nothing is delivered and the screen stays; an empty string is still
        // delivered, telling the owner that the photo held no code.
        if (auto text = scannedText(image)) deliverScan(weak, *text);
    });
}

// Keeps three outcomes apart: no value for a missing picture or a code without text, an empty
// string for a picture without codes, and otherwise the text of the first code found. It uses no
// instance state, so it can run without holding the screen.
std::optional<std::string> EXScanVc::scannedText(const std::shared_ptr<platform::UIImage>& image) {
    if (!image) return std::nullopt;
    const auto features = recognizeImage(*image);
    if (features.empty()) return std::string();
    // A code without text leaves the screen as it is.
    return features.front().messageString;
}

void EXScanVc::deliverScan(std::weak_ptr<EXScanVc> weak, std::string text) {
    platform::DispatchQueue::main().async([weak = std::move(weak), text = std::move(text)] {
        auto self = weak.lock();
        if (!self) return;
        // The pop comes before the callback, so whatever the owner pushes in response is not the
        // screen that gets popped.
        if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        if (self->onScanResultCallback) self->onScanResultCallback(text);
    });
}

void EXScanVc::imagePickerControllerDidFinishPickingMedia(platform::UIImagePickerController& picker,
                                                          const platform::UIImagePickerInfo& info) {
    // A cropped picture wins over the original, unless the edit is missing or empty.
    auto image = info.editedImage && !info.editedImage->isEmpty() ? info.editedImage : info.originalImage;
    // Read once the picker has gone: what the owner presents with the code
    // would be refused while it is still up.
    std::weak_ptr<EXScanVc> weak = std::static_pointer_cast<EXScanVc>(shared_from_this());
    picker.dismissViewControllerAnimated(true, [weak, image] {
        if (auto self = weak.lock(); self && image) self->setImage(image);
    });
}

void EXScanVc::imagePickerControllerDidCancel(platform::UIImagePickerController& picker) {
    picker.dismissViewControllerAnimated(true);
}

// Recognition runs on the calling thread; only the delivery is queued, so the callback never fires
// before this method returns.
void EXScanVc::setImage(const std::shared_ptr<platform::UIImage>& image) {
    if (auto text = scannedText(image)) deliverScan(std::static_pointer_cast<EXScanVc>(shared_from_this()), *text);
}

}  // namespace Keelbase
