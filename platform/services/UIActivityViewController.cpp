#include "platform/services/UIActivityViewController.hpp"

#include <algorithm>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"

namespace platform {

namespace {

// The height without the bottom safe-area inset, which build adds below the buttons.
constexpr CGFloat kPanelHeight = 112;
constexpr CGFloat kButtonSide = 56;
constexpr CGFloat kButtonGap = 28;
constexpr CGFloat kPreviewInset = 24;

// The sheet's marks, white on its dark panel.
std::shared_ptr<UIImage> shareMark(const char* path) {
    // The path goes into the attribute as it is, so a mark must be plain path data without quotes,
    // with coordinates inside the 24 by 24 view box.
    return UIImage::imageWithSVGData(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" )") +
                                         R"(viewBox="0 0 24 24"><path d=")" + path +
                                         R"(" fill="none" stroke="#FFFFFF" stroke-width="2" )"
                                         R"(stroke-linecap="round" stroke-linejoin="round"/></svg>)",
                                     {24, 24}, 2);
}

// An arrow down into a tray: into the album.
constexpr const char* kSaveMark = "M12 4 L12 15 M7 10 L12 15 L17 10 M5 19 L19 19";
// Two sheets, one over the other: a copy.
constexpr const char* kCopyMark = "M9 9 H19 V19 H9 Z M5 15 V5 H15";
constexpr const char* kCloseMark = "M6 6 L18 18 M18 6 L6 18";

std::shared_ptr<UIButton> roundButton(const CGRect& frame, const char* mark) {
    auto button = UIButton::create(frame);
    button->setImage(shareMark(mark), UIControlStateNormal);
    button->setBackgroundColor(UIColor::colorWithWhite(1, 0.16));
    // Half the side of a square frame makes a circle: 56 gives a radius of 28.
    button->layer()->setCornerRadius(frame.size.width / 2);
    return button;
}

}  // namespace

std::shared_ptr<UIActivityViewController> UIActivityViewController::create(std::vector<UIActivityItem> activityItems) {
    // A sheet must be owned by a shared_ptr, because build, viewDidAppear and save call
    // shared_from_this.
    return std::make_shared<UIActivityViewController>(std::move(activityItems));
}

UIActivityViewController::UIActivityViewController(std::vector<UIActivityItem> activityItems)
    : activityItems_(std::move(activityItems)) {
    // What lies beneath stays in sight around the sheet.
    modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
}

// Exclusion wins over the items. After that, saving needs an image item whose pointer is set, and
// copying needs a text or link item, even an empty one. Other types, such as mail, give false
// whatever the items are.
bool UIActivityViewController::offers(const std::string& activity) const {
    if (std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), activity) != excludedActivityTypes.end())
        return false;
    const auto has = [&](UIActivityItem::Kind kind) {
        return std::any_of(activityItems_.begin(), activityItems_.end(), [&](const UIActivityItem& item) {
            return item.kind == kind && (kind != UIActivityItem::Kind::image || item.image);
        });
    };
    if (activity == UIActivityType::saveToCameraRoll) return has(UIActivityItem::Kind::image);
    if (activity == UIActivityType::copyToPasteboard)
        return has(UIActivityItem::Kind::text) || has(UIActivityItem::Kind::url);
    return false;
}

void UIActivityViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        // Decided once and kept: an answer scripted after loading does not replace a sheet already
        // built, since viewDidAppear goes by this flag.
        scripted_ = DeviceStandIns::shared().shareAnswer.has_value();
    }
    if (!scripted_) build();
}

void UIActivityViewController::build() {
    const auto bounds = UIScreen::mainScreen().bounds();
    const CGFloat bottom = UIScreen::mainScreen().safeAreaInsets().bottom;
    auto root = view();
    root->setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    // Beside the panel, a tap closes the sheet.
    auto beside = UIButton::create(bounds);
    // The sheet holds its buttons, so a strong pointer in their actions would form a cycle and
    // keep the sheet alive after it is dismissed.
    std::weak_ptr<UIActivityViewController> weak =
        std::static_pointer_cast<UIActivityViewController>(shared_from_this());
    beside->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->finish(std::nullopt, false);
        },
        UIControlEventTouchUpInside);
    // Added first, so that the preview and the panel lie on top of it.
    root->addSubview(beside);

    // With a height of 800 and a bottom inset of 34, the panel starts at 800 - 112 - 34 = 654 and
    // is 146 high, reaching the screen's lower edge.
    const CGFloat panelTop = bounds.size.height - kPanelHeight - bottom;
    // The same search as in save, so the picture previewed is the one that gets saved.
    const auto image = std::find_if(activityItems_.begin(), activityItems_.end(),
                                    [](const UIActivityItem& item) { return item.image != nullptr; });
    if (image != activityItems_.end()) {
        // With a width of 400, a top inset of 50 and panelTop at 654, the preview is 352 wide,
        // starts at 74 and is 556 high, ending at 630, one inset above the panel.
        preview =
            UIImageView::create(CGRect{kPreviewInset, kPreviewInset + UIScreen::mainScreen().safeAreaInsets().top,
                                       bounds.size.width - 2 * kPreviewInset,
                                       panelTop - 2 * kPreviewInset - UIScreen::mainScreen().safeAreaInsets().top});
        preview->setContentMode(UIViewContentMode::scaleAspectFit);
        preview->setImage(image->image);
        root->addSubview(preview);
    }

    auto panel = UIView::create(CGRect{0, panelTop, bounds.size.width, kPanelHeight + bottom});
    panel->setBackgroundColor(UIColor::colorWithRed(0.12, 0.12, 0.13, 1));
    root->addSubview(panel);
    // Pointers to the members let one loop create and store the buttons. A member not listed stays
    // null, which the checks further down rely on.
    std::vector<std::pair<std::shared_ptr<UIButton>*, const char*>> shown;
    if (offers(UIActivityType::saveToCameraRoll)) shown.emplace_back(&saveButton, kSaveMark);
    if (offers(UIActivityType::copyToPasteboard)) shown.emplace_back(&copyButton, kCopyMark);
    // Closing is listed whatever is on offer, so the list is not empty and size() - 1 in the row
    // width cannot wrap around.
    shown.emplace_back(&closeButton, kCloseMark);
    // Three buttons take 3 * 56 + 2 * 28 = 224. On a width of 400 they start at 88, 172 and 256,
    // leaving 88 on either side.
    const CGFloat row = shown.size() * kButtonSide + (shown.size() - 1) * kButtonGap;
    CGFloat x = (bounds.size.width - row) / 2;
    for (auto& [button, mark] : shown) {
        *button = roundButton(CGRect{x, (kPanelHeight - kButtonSide) / 2, kButtonSide, kButtonSide}, mark);
        panel->addSubview(*button);
        x += kButtonSide + kButtonGap;
    }
    if (saveButton)
        saveButton->addTarget(
            [weak](UIControl&, const UIEvent*) {
                if (auto self = weak.lock()) self->save();
            },
            UIControlEventTouchUpInside);
    if (copyButton)
        copyButton->addTarget(
            [weak](UIControl&, const UIEvent*) {
                if (auto self = weak.lock()) self->copyToPasteboard();
            },
            UIControlEventTouchUpInside);
    closeButton->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->finish(std::nullopt, false);
        },
        UIControlEventTouchUpInside);
}

void UIActivityViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // A view can appear more than once; the flag keeps the share from being recorded or answered
    // again.
    if (recorded_) return;
    recorded_ = true;

    std::optional<DeviceStandIns::ShareAnswer> answer;
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        auto& s = DeviceStandIns::shared();
        DeviceStandIns::Share share;
        for (const auto& item : activityItems_) {
            switch (item.kind) {
                case UIActivityItem::Kind::text:
                    share.texts.push_back(item.text);
                    break;
                case UIActivityItem::Kind::url:
                    share.urls.push_back(item.text);
                    break;
                case UIActivityItem::Kind::image:
                    // An image item without a picture is left out of the record, just as it does
                    // not count in offers.
                    if (item.image) share.images.push_back(item.image);
                    break;
            }
        }
        share.excludedActivityTypes = excludedActivityTypes;
        s.shares.push_back(std::move(share));
        // Copied while the lock is held, so that the rest of the method can work without it.
        if (scripted_) answer = s.shareAnswer;
    }
    if (!answer) return;
    auto activity = answer->activity;
    // An excluded activity is not on offer, so the user can only close the sheet.
    if (activity && std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), *activity) !=
                        excludedActivityTypes.end()) {
        activity.reset();
    }
    // Completion needs an activity that is still there: a scripted save that is excluded ends as
    // no activity and false, even if the answer says it completes.
    const bool completed = activity.has_value() && answer->completes;
    std::weak_ptr<UIViewController> weak = shared_from_this();
    // Posted to the main queue, so the dismissal starts after viewDidAppear has returned.
    DispatchQueue::main().async([weak, activity, completed] {
        if (auto self = std::static_pointer_cast<UIActivityViewController>(weak.lock()))
            self->finish(activity, completed);
    });
}

bool UIActivityViewController::accessibilityPerformEscape() {
    // False tells the caller that Escape was not used here: the sheet is already finished or is
    // not presented.
    if (finished_ || !presentingViewController()) return false;
    finish(std::nullopt, false);
    return true;
}

void UIActivityViewController::save() {
    const auto image = std::find_if(activityItems_.begin(), activityItems_.end(),
                                    [](const UIActivityItem& item) { return item.image != nullptr; });
    if (image == activityItems_.end() || finished_) return;
    // A second tap must not start a second write. The close button still works meanwhile; if it is
    // used first, finish ignores the album's later result.
    saveButton->setEnabled(false);
    std::weak_ptr<UIActivityViewController> weak =
        std::static_pointer_cast<UIActivityViewController>(shared_from_this());
    UIImageWriteToSavedPhotosAlbum(image->image, [weak](const std::optional<PhotoAlbumError>& error) {
        // A failed write also ends the sheet: the activity is reported, with completed false.
        if (auto self = weak.lock()) self->finish(std::string(UIActivityType::saveToCameraRoll), !error);
    });
}

void UIActivityViewController::copyToPasteboard() {
    std::vector<std::string> texts;
    // Texts and link addresses go to the pasteboard as separate strings in item order; images are
    // skipped.
    for (const auto& item : activityItems_)
        if (item.kind != UIActivityItem::Kind::image) texts.push_back(item.text);
    if (texts.empty() || finished_) return;
    UIPasteboard::general().setStrings(std::move(texts));
    finish(std::string(UIActivityType::copyToPasteboard), true);
}

void UIActivityViewController::finish(std::optional<std::string> activity, bool completed) {
    if (finished_) return;
    // Set before dismissing, so a further tap or a late album callback during the animation does
    // nothing.
    finished_ = true;
    // The closure gets its own copy of the handler and so does not need the sheet to be alive when
    // it runs.
    auto handler = completionWithItemsHandler;
    dismissViewControllerAnimated(true, [handler, activity = std::move(activity), completed] {
        if (handler) handler(activity, completed);
    });
}

}  // namespace platform
