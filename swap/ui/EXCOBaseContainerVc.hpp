#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "keelbase/ui/screens/ScreenBase.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace Swap {

enum class EXCOSegmentIndicatorStyle { mask, line };

// What both segmented containers keep: the selected index, the titles, the
// indicator style and the lazily made data sources and indicators.
class EXCOSegmentedParts {
public:
    virtual ~EXCOSegmentedParts() = default;

    int currentIdx = 0;
    std::vector<std::string> names;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView = segmentedtitle::SegmentedTitleView::create();

    EXCOSegmentIndicatorStyle segmentIndicatorType() const { return indicatorStyle_; }
    // Only `line` acts: the line data source with `names` and the line indicator.
    void setSegmentIndicatorType(EXCOSegmentIndicatorStyle style);

    const std::shared_ptr<Keelbase::EKMaskSegmentDatasource>& maskSegmentedDataSource();
    const std::shared_ptr<Keelbase::EKMaskSegmentIndicator>& maskIndicatorLienView();
    const std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource>& linesegmentedDataSource();
    const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& lineIndicatorLienView();

    // The segment titles; the base has one empty title.
    virtual std::vector<std::string> configTitles() { return {""}; }
    // Runs after `currentIdx` changed.
    virtual void indexDidChanged() {}
    // A selection of the bar: a new index is stored and told, the same one ignored.
    void selectIndex(int index);

protected:
    // Reads the titles and gives the bar its data source, the indicator and itself as delegate.
    void installTitles(const std::shared_ptr<segmentedtitle::SegmentedIndicatorView>& indicator,
                       const std::shared_ptr<segmentedtitle::SegmentedTitleViewDelegate>& delegate);

private:
    EXCOSegmentIndicatorStyle indicatorStyle_ = EXCOSegmentIndicatorStyle::mask;
    std::shared_ptr<Keelbase::EKMaskSegmentDatasource> maskDataSource_;
    std::shared_ptr<Keelbase::EKMaskSegmentIndicator> maskIndicator_;
    std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource> lineDataSource_;
    std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator> lineIndicator_;
};

// A screen with a segmented title bar (contract market lists, the drawer).
class EXCOBaseContainerVc : public Keelbase::ScreenBase,
                            public EXCOSegmentedParts,
                            public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr platform::CGFloat segmentHeight = 44;

    void viewDidLoad() override;
    virtual void configContents();
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override { selectIndex(index); }

    std::shared_ptr<platform::UIView> separator;
};

// A view with a segmented title bar (the filter sheet, explanation alerts).
class EXBaseContainView : public EXCOCustomBaseView,
                          public EXCOSegmentedParts,
                          public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr platform::CGFloat segmentHeight = 46;
    using EXCOCustomBaseView::EXCOCustomBaseView;

    virtual void configContents();
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override { selectIndex(index); }

protected:
    void setSubView() override { configContents(); }
};

// The base of framework cells: no selection style, the theme background,
// `setUpView` then `setData` once made.
class EXBaseTableViewCell : public platform::UITableViewCell {
public:
    template <typename Cell = EXBaseTableViewCell>
    static std::shared_ptr<Cell> create(const std::string& reuseIdentifier = "EXBaseTableViewCell") {
        auto cell = std::make_shared<Cell>(reuseIdentifier);
        static_cast<EXBaseTableViewCell&>(*cell).build();
        return cell;
    }
    explicit EXBaseTableViewCell(const std::string& reuseIdentifier);

    void setSelectedAnimated(bool selected, bool animated) override;

protected:
    virtual void setUpView() {}
    virtual void setData() {}

private:
    void build();
};

// A title followed by a small down arrow, tappable as a whole.
class EXArrowBtn : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UIColor> normalColor;
    std::shared_ptr<platform::UIColor> selectedColor;
    bool isSelected = false;
    std::function<void()> btnClick;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> imageView;

    void click();

protected:
    void setSubView() override;
};

}  // namespace Swap
