#include "platform/ui/UIWindow.hpp"

#include <algorithm>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {

std::shared_ptr<UIWindow> UIWindow::create(const CGRect& frame) {
    return std::make_shared<UIWindow>(frame);
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

UIWindow::~UIWindow() {
    UIApplication::shared().remove(this);
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (controller == root_) return;
    auto old = std::move(root_);
    root_ = std::move(controller);
    if (old && visible_) old->beginAppearanceTransition(false, false);
    if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
    if (root_) {
        auto view = root_->view();
        view->setFrame(bounds());
        insertSubview(view, 0);
        if (visible_) root_->beginAppearanceTransition(true, false);
    }
    if (old && visible_) old->endAppearanceTransition();
    if (root_ && visible_) root_->endAppearanceTransition();
}

void UIWindow::makeKeyAndVisible() {
    PLATFORM_DCHECK_MAIN_THREAD();
    setHidden(false);
    if (!visible_) {
        visible_ = true;
        UIApplication::shared().add(std::static_pointer_cast<UIWindow>(shared_from_this()));
        if (root_) {
            root_->beginAppearanceTransition(true, false);
            root_->endAppearanceTransition();
        }
    }
    makeKeyWindow();
}

void UIWindow::makeKeyWindow() {
    UIApplication::shared().key_ = std::static_pointer_cast<UIWindow>(shared_from_this());
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::shared().keyWindow().get() == this;
}

void UIWindow::resignVisible() {
    if (!visible_) return;
    visible_ = false;
    if (root_) {
        root_->beginAppearanceTransition(false, false);
        root_->endAppearanceTransition();
    }
    UIApplication::shared().remove(this);
}

bool UIWindow::endEditing(bool /*force*/) {
    // Only a responder inside this window is asked to resign.
    auto* current = UIResponder::current();
    auto* view = dynamic_cast<UIView*>(current);
    if (!view || !view->isDescendantOfView(this)) return true;
    return current->resignFirstResponder();
}

void UIWindow::tap(CGPoint point) {
    sendTouch(UITouch::Phase::began, point);
    sendTouch(UITouch::Phase::ended, point);
}

void UIWindow::sendText(const std::string& text) {
    if (auto* r = UIResponder::current()) r->insertText(text);
}

void UIWindow::sendBackspace() {
    if (auto* r = UIResponder::current()) r->deleteBackward();
}

namespace {

UIWindow::MotionEndedHandler& motionEndedHandler() {
    static NoDestructor<UIWindow::MotionEndedHandler> handler;
    return *handler;
}

}  // namespace

UIEvent UIEvent::motion(UIEventSubtype subtype, double timestamp) {
    UIEvent event;
    event.type_ = UIEventType::motion;
    event.subtype_ = subtype;
    event.timestamp_ = timestamp;
    return event;
}

void UIWindow::sendMotionEnded(UIEventSubtype subtype) {
    const auto event = UIEvent::motion(subtype, RunLoop::now());
    motionEnded(subtype, &event);
}

void UIWindow::motionEnded(UIEventSubtype motion, const UIEvent* event) {
    // A copy: the handler may replace itself while it runs.
    auto handler = motionEndedHandler();
    if (handler && event) handler(*this, motion, *event);
}

void UIWindow::setMotionEndedHandler(MotionEndedHandler handler) {
    motionEndedHandler() = std::move(handler);
}

UIApplication& UIApplication::shared() {
    static NoDestructor<UIApplication> app;
    return *app;
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
    std::vector<std::shared_ptr<UIWindow>> out;
    for (const auto& w : windows_) {
        if (auto window = w.lock(); window && !window->isHidden()) out.push_back(window);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    return out;
}

void UIApplication::add(const std::shared_ptr<UIWindow>& window) {
    remove(window.get());
    windows_.push_back(window);
}

void UIApplication::remove(const UIWindow* window) {
    std::erase_if(windows_, [&](const std::weak_ptr<UIWindow>& w) {
        auto locked = w.lock();
        return !locked || locked.get() == window;
    });
    if (auto key = key_.lock(); !key || key.get() == window) {
        key_.reset();
        // The highest remaining window takes over as key.
        auto remaining = windows();
        if (!remaining.empty()) key_ = remaining.back();
    }
}

void UIApplication::enterBackground() {
    if (background_) return;
    background_ = true;
    NotificationCenter::defaultCenter().post(kApplicationWillResignActiveNotification);
}

void UIApplication::enterForeground() {
    if (!background_) return;
    background_ = false;
    NotificationCenter::defaultCenter().post(kApplicationWillEnterForegroundNotification);
    NotificationCenter::defaultCenter().post(kApplicationDidBecomeActiveNotification);
}

void UIApplication::reset() {
    windows_.clear();
    key_.reset();
    background_ = false;
}

}  // namespace platform
