#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIImageView.hpp"

namespace pager {

class PagerView;

// A page of the pager: an image view filling the content view, and a soft
// shadow under the content the way the package draws its pages.
class PagerViewCell : public platform::UICollectionViewCell {
public:
    explicit PagerViewCell(const platform::CGRect& frame = platform::CGRect{});
    const std::shared_ptr<platform::UIImageView>& imageView() const { return imageView_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIImageView> imageView_;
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
    virtual void didEndDraggingAtIndex(PagerView&, int /*targetIndex*/) {}
    virtual void didSelectItemAt(PagerView&, int /*index*/) {}
};

// A horizontally paging carousel whose pages fill it. With `isInfinite` and
// two items or more it loops; with `automaticSlidingInterval` above 0 and
// two items or more it moves one page on after each interval of the main
// queue's clock. Indices reported to the delegate are item indices.
class PagerView : public platform::UIView,
                  public platform::UICollectionViewDataSource,
                  public platform::UICollectionViewDelegateFlowLayout {
public:
    // How many copies of the items a looping pager lays out.
    static constexpr int kLoopCopies = 200;

    static std::shared_ptr<PagerView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit PagerView(const platform::CGRect& frame = platform::CGRect{});
    ~PagerView() override;

    void setDataSource(std::weak_ptr<PagerViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    void setDelegate(std::weak_ptr<PagerViewDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isInfinite() const { return infinite_; }
    void setIsInfinite(bool on);
    double automaticSlidingInterval() const { return interval_; }
    void setAutomaticSlidingInterval(double seconds);
    // A pager on a page out of sight holds its timer until shown again.
    void setSlidingPaused(bool paused);

    using CellFactory = std::function<std::shared_ptr<PagerViewCell>()>;
    void registerCell(const std::string& identifier, CellFactory factory);
    std::shared_ptr<PagerViewCell> dequeueReusableCell(const std::string& identifier, int index);

    void reloadData();
    int numberOfItems() const { return count_; }
    // The item shown now.
    int currentIndex() const;
    const std::shared_ptr<platform::UICollectionView>& collectionView() const { return collection_; }

    void layoutSubviews() override;

    // The collection's questions, answered for the item copies.
    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    std::optional<platform::CGSize> sizeForItemAtIndexPath(platform::UICollectionView&,
                                                           platform::UICollectionViewLayout&,
                                                           const platform::NSIndexPath&) override;
    void willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell& cell,
                         const platform::NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView&) override;
    void scrollViewWillEndDragging(platform::UIScrollView&, platform::CGPoint velocity,
                                   platform::CGPoint& targetContentOffset) override;
    void scrollViewDidEndDragging(platform::UIScrollView&, bool willDecelerate) override;

private:
    void attach();
    int itemCopies() const;
    int itemOf(int row) const { return count_ > 0 ? row % count_ : 0; }
    void restartTimer();
    void stopTimer();
    void slide();
    void scrollToRow(int row, bool animated);

    std::shared_ptr<platform::UICollectionView> collection_;
    std::shared_ptr<platform::UICollectionViewFlowLayout> layout_;
    std::weak_ptr<PagerViewDataSource> dataSource_;
    std::weak_ptr<PagerViewDelegate> delegate_;
    bool infinite_ = false;
    double interval_ = 0;
    bool paused_ = false;
    int count_ = 0;
    bool attached_ = false;
    bool needsCentre_ = false;
    std::optional<platform::TaskId> timer_;
};

}  // namespace pager
