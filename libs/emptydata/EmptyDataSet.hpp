#pragma once

#include <memory>

#include "platform/graphics/Geometry.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

// A placeholder for lists with nothing to show: an image, a title, a
// description and a button (or a view of the caller's), centred over a table
// or collection view whose sections hold no item. A data source answers
// what it shows, a delegate whether and how; both are asked again after
// every full reload of the list, or when `reloadEmptyDataSet` is called.
//
//   emptydata::setEmptyDataSetSource(*table, screen);
//   emptydata::setEmptyDataSetDelegate(*table, screen);
namespace emptydata {

using platform::CGFloat;
using platform::NSAttributedString;
using platform::UIColor;
using platform::UIImage;
using platform::UIScrollView;
using platform::UIView;

// Every answer has a default; nothing means "leave that part out".
class EmptyDataSetSource {
public:
    virtual ~EmptyDataSetSource() = default;
    virtual std::shared_ptr<UIImage> imageForEmptyDataSet(UIScrollView&) { return nullptr; }
    virtual std::shared_ptr<NSAttributedString> titleForEmptyDataSet(UIScrollView&) { return nullptr; }
    virtual std::shared_ptr<NSAttributedString> descriptionForEmptyDataSet(UIScrollView&) { return nullptr; }
    virtual std::shared_ptr<NSAttributedString> buttonTitleForEmptyDataSet(UIScrollView&, unsigned /*state*/) {
        return nullptr;
    }
    virtual std::shared_ptr<UIImage> buttonImageForEmptyDataSet(UIScrollView&, unsigned /*state*/) { return nullptr; }
    virtual std::shared_ptr<UIColor> backgroundColorForEmptyDataSet(UIScrollView&) { return nullptr; }
    // Replaces image, texts and button when given.
    virtual std::shared_ptr<UIView> customViewForEmptyDataSet(UIScrollView&) { return nullptr; }
    // Moves the content down from its centred position (negative: up).
    virtual CGFloat verticalOffsetForEmptyDataSet(UIScrollView&) { return 0; }
    // Space between image, title, description and button.
    virtual CGFloat spaceHeightForEmptyDataSet(UIScrollView&) { return 11; }
};

class EmptyDataSetDelegate {
public:
    virtual ~EmptyDataSetDelegate() = default;
    // Asked only when the list has no items.
    virtual bool emptyDataSetShouldDisplay(UIScrollView&) { return true; }
    // Shows the placeholder even over items.
    virtual bool emptyDataSetShouldBeForcedToDisplay(UIScrollView&) { return false; }
    virtual bool emptyDataSetShouldAllowTouch(UIScrollView&) { return true; }
    virtual bool emptyDataSetShouldAllowScroll(UIScrollView&) { return false; }
    virtual void emptyDataSetDidTapView(UIScrollView&, UIView&) {}
    virtual void emptyDataSetDidTapButton(UIScrollView&, platform::UIButton&) {}
    virtual void emptyDataSetWillAppear(UIScrollView&) {}
    virtual void emptyDataSetDidAppear(UIScrollView&) {}
    virtual void emptyDataSetWillDisappear(UIScrollView&) {}
    virtual void emptyDataSetDidDisappear(UIScrollView&) {}
};

// The placeholder laid over the list.
class EmptyDataSetView : public UIView {
public:
    EmptyDataSetView();
    const std::shared_ptr<platform::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::UILabel>& detailLabel() const { return detailLabel_; }
    const std::shared_ptr<platform::UIButton>& button() const { return button_; }
    const std::shared_ptr<UIView>& customView() const { return customView_; }
    // The box holding image, texts and button, centred in the view.
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    CGFloat verticalOffset = 0;
    CGFloat verticalSpace = 11;

    void setCustomView(std::shared_ptr<UIView> view);
    // Empties every part before the next answers come.
    void prepareForReuse();
    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<platform::UIImageView> imageView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> detailLabel_;
    std::shared_ptr<platform::UIButton> button_;
    std::shared_ptr<UIView> customView_;
};

// Setting a source or a delegate keeps a weak reference on the scroll view;
// a null source removes the placeholder.
void setEmptyDataSetSource(UIScrollView& scrollView, std::weak_ptr<EmptyDataSetSource> source);
void setEmptyDataSetDelegate(UIScrollView& scrollView, std::weak_ptr<EmptyDataSetDelegate> delegate);
std::shared_ptr<EmptyDataSetSource> emptyDataSetSource(UIScrollView& scrollView);
std::shared_ptr<EmptyDataSetDelegate> emptyDataSetDelegate(UIScrollView& scrollView);

// Asks source and delegate again and shows, updates or removes the placeholder.
void reloadEmptyDataSet(UIScrollView& scrollView);
bool isEmptyDataSetVisible(UIScrollView& scrollView);
// The placeholder while it shows.
std::shared_ptr<EmptyDataSetView> emptyDataSetView(UIScrollView& scrollView);
// Items of a table or collection view over all sections; 0 for other scroll views.
int itemsCount(UIScrollView& scrollView);

}  // namespace emptydata
