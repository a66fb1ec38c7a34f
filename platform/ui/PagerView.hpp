#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class PagerView;
class UIGestureRecognizerDelegate;
class UIImageView;
class UILabel;

// One page of a pager: a content view with a picture and a text, both made
// on first use.
class PagerViewCell : public UIView {
public:
    const std::shared_ptr<UIView>& contentView();
    const std::shared_ptr<UIImageView>& imageView();
    const std::shared_ptr<UILabel>& textLabel();
    std::string reuseIdentifier;
    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> textLabel_;
};

class PagerViewDataSource {
public:
    virtual ~PagerViewDataSource() = default;
    virtual int numberOfItems(PagerView& pager) = 0;
    virtual std::shared_ptr<PagerViewCell> cellForItemAt(PagerView& pager, int index) = 0;
};

class PagerViewDelegate {
public:
    virtual ~PagerViewDelegate() = default;
    virtual void willDisplay(PagerView&, PagerViewCell&, int /*index*/) {}
    virtual void willEndDragging(PagerView&, int /*targetIndex*/) {}
    virtual void didSelectItemAt(PagerView&, int /*index*/) {}
};

// A pager of full-size pages, one shown at a time, that can slide on its own
// every `automaticSlidingInterval` seconds (0: never) and wrap past the last
// page while `isInfinite`. A tap selects the shown page; a swipe along the
// pager's direction moves one page, while a swipe across it is left to the
// scroll view the pager sits in.
class PagerView : public UIView {
public:
    enum class ScrollDirection { horizontal, vertical };
    using CellFactory = std::function<std::shared_ptr<PagerViewCell>()>;

    static std::shared_ptr<PagerView> create(const CGRect& frame = CGRect{});
    explicit PagerView(const CGRect& frame = CGRect{});
    ~PagerView() override;

    std::weak_ptr<PagerViewDataSource> dataSource;
    std::weak_ptr<PagerViewDelegate> delegate;
    ScrollDirection scrollDirection = ScrollDirection::horizontal;
    bool isInfinite = false;
    bool isScrollEnabled = true;
    bool alwaysBounceVertical = true;

    double automaticSlidingInterval() const { return interval_; }
    void setAutomaticSlidingInterval(double seconds);
    // A pager on a page out of sight holds its timer until shown again.
    void setSlidingPaused(bool paused);
    // Pauses or resumes every pager inside root, without walking root's views.
    static void setSlidingPausedWithin(const UIView& root, bool paused);

    void registerCell(const std::string& identifier, CellFactory factory);
    std::shared_ptr<PagerViewCell> dequeueReusableCell(const std::string& identifier, int index);

    void reloadData();
    int numberOfItems() const { return count_; }
    int currentIndex() const { return current_; }
    // The cell of a page while it is shown, none otherwise.
    std::shared_ptr<PagerViewCell> cellForItemAt(int index) const;
    void scrollToItem(int index, bool animated);
    void deselectItem(int /*index*/, bool /*animated*/) {}
    // The page after the shown one, as the slide timer moves.
    void slideToNext();

    void layoutSubviews() override;

private:
    void build();
    void show(int index);
    // A swipe's page: one on when it went far or fast enough, else the shown one.
    int swipeTarget(CGPoint translation, CGPoint velocity) const;
    void endSwipe(CGPoint translation, CGPoint velocity);
    void restartTimer();

    double interval_ = 0;
    bool paused_ = false;
    int count_ = 0;
    int current_ = 0;
    std::shared_ptr<PagerViewCell> shown_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<PagerViewCell>>> reusable_;
    std::optional<TaskId> slideTask_;
    std::shared_ptr<UIGestureRecognizerDelegate> swipeGate_;
};

}  // namespace platform
