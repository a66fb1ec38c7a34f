#include "platform/services/UIActivityViewController.hpp"

#include <algorithm>

#include "platform/core/DispatchQueue.hpp"
#include "platform/services/DeviceServices.hpp"

namespace platform {

std::shared_ptr<UIActivityViewController> UIActivityViewController::create(std::vector<UIActivityItem> activityItems) {
    return std::make_shared<UIActivityViewController>(std::move(activityItems));
}

UIActivityViewController::UIActivityViewController(std::vector<UIActivityItem> activityItems)
    : activityItems_(std::move(activityItems)) {}

void UIActivityViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (answered_) return;
    answered_ = true;

    std::optional<std::string> activity;
    bool completes;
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
                    if (item.image) share.images.push_back(item.image);
                    break;
            }
        }
        share.excludedActivityTypes = excludedActivityTypes;
        s.shares.push_back(std::move(share));
        activity = s.shareActivity;
        completes = s.shareCompletes;
    }
    // An excluded activity is not on offer, so the user can only close the sheet.
    if (activity && std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), *activity) !=
                        excludedActivityTypes.end()) {
        activity.reset();
    }
    const bool completed = activity.has_value() && completes;

    std::weak_ptr<UIViewController> weak = shared_from_this();
    DispatchQueue::main().async([weak, activity, completed] {
        auto self = std::static_pointer_cast<UIActivityViewController>(weak.lock());
        if (!self) return;
        auto handler = self->completionWithItemsHandler;
        self->dismissViewControllerAnimated(true, [handler, activity, completed] {
            if (handler) handler(activity, completed);
        });
    });
}

}  // namespace platform
