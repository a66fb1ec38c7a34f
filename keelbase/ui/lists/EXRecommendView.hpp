#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/base/EXBaseView.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UICollectionView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Keelbase {

// One entry offered in the grid. The owner and the grid share it; a tap flips `isSelected` in place.
struct RecommendItem {
    bool isSelected = false;
    std::string index;  // the key the confirm button reports
    std::string title;
    // What the card finally shows as its title; empty leaves the title empty.
    std::shared_ptr<platform::NSAttributedString> attrtitle = std::make_shared<platform::NSAttributedString>();
    std::string subtitle;
    bool sigle = false;  // single-line card: no subtitle, the title may wrap
};
using RecommendItemPtr = std::shared_ptr<RecommendItem>;

// The placeholder of image and text shown when there is nothing to offer.
// It follows the load of what it stands for, as a list's placeholder does
// (`setListLoad`): "No records" only once the exchange answered that there
// is none; a failed load says the page did not load and offers its retry.
class EXComEmptyView : public EXBaseView {
public:
    using EXBaseView::EXBaseView;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
    std::shared_ptr<platform::UIButton> retryBtn;
    // 60 image + 10 gap + 17 label + 10 gap + 30 retry button.
    static platform::CGFloat getHeight() { return 127; }

    // An answered load says there is none; a failed one says it did not load
    // and its button runs `retry`; an awaited one says nothing.
    void showLoad(EXListLoad load, std::function<void()> retry = {});
    EXListLoad load() const { return load_; }

protected:
    void setSubView() override;

private:
    EXListLoad load_ = EXListLoad::answered;
    std::function<void()> retry_;
};

// A card of the grid: title, optional subtitle and a check mark.
class EXRecommendCollectionViewCell : public platform::UICollectionViewCell {
public:
    EXRecommendCollectionViewCell();
    const RecommendItemPtr& item() const { return item_; }
    void setItem(RecommendItemPtr item);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> subTitleLabel;
    std::shared_ptr<platform::UIImageView> checkImg;

    void didMoveToSuperview() override;

private:
    void build();
    void layoutTitle(bool singleLine);
    RecommendItemPtr item_ = std::make_shared<RecommendItem>();
    bool built_ = false;
    bool singleLine_ = false;
};

// Recommended entries as a two-column grid of tickable cards with a confirm
// button under it that reports the ticked entries' keys in grid order.
//
//   auto view = EXBaseView::create<EXRecommendView>();
//   view->setItems(items);  // already ticked
//   view->btnClick = [](const std::vector<std::string>& keys) { ... };
class EXRecommendView : public EXBaseView,
                        public platform::UICollectionViewDataSource,
                        public platform::UICollectionViewDelegateFlowLayout {
public:
    explicit EXRecommendView(const platform::CGRect& frame = platform::CGRect{});

    // The grid's top inset.
    static constexpr platform::CGFloat topMargin = 30;
    // The grid's height for a number of entries (18 for none).
    static platform::CGFloat getViewHeight(int count);

    const std::vector<RecommendItemPtr>& items() const { return items_; }
    void setItems(std::vector<RecommendItemPtr> items);
    const std::string& btnTitle() const { return btnTitle_; }
    void setBtnTitle(std::string title);
    BtnStyle btnStyle() const { return btnStyle_; }
    void setBtnStyle(BtnStyle style);
    void setEmptyImage(std::shared_ptr<platform::UIImage> image);
    std::function<void(const std::vector<std::string>&)> btnClick;

    const std::string recommendCollectionViewCell = "EXRecommendCollectionViewCell";
    std::shared_ptr<EXComEmptyView> empty;
    std::shared_ptr<platform::UICollectionViewFlowLayout> layout;
    std::shared_ptr<platform::UICollectionView> mainCollection;
    std::shared_ptr<platform::UIButton> sureBtm;

    // Reports the ticked entries.
    void clickBtn();

    int numberOfItemsInSection(platform::UICollectionView&, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView& view,
                                                                           const platform::NSIndexPath& ip) override;
    void didSelectItemAtIndexPath(platform::UICollectionView& view, const platform::NSIndexPath& ip) override;
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    void setGridHeight(platform::CGFloat height);

    std::vector<RecommendItemPtr> items_;
    std::string btnTitle_;
    BtnStyle btnStyle_ = BtnStyle::sure;
};

}  // namespace Keelbase
