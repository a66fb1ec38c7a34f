#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
class UIScrollView;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}

namespace Tradehall {

// The sheet listing every home function entry in a grid of five columns.
// An entry is reported only after the sheet has closed, and only when it
// has a type. Each cell springs up into place the first time it shows, later
// the farther it stands from the top left, so the grid fills in a wave.
class EXHomeMenuSheet : public EXView,
                        public platform::UICollectionViewDataSource,
                        public platform::UICollectionViewDelegate {
public:
    static constexpr std::size_t kColumns = 5;
    static constexpr double kTitleHeight = 52;
    static constexpr double kItemHeight = 58;
    static constexpr double kRowSpacing = 8;
    static constexpr double kInset = 10;

    using EXView::EXView;

    std::vector<CmsAppDataItem> sudokudatas;
    double animationDuration = 0.8;
    double delayBase = 0.1;
    std::vector<platform::NSIndexPath> showedIdxPath;
    std::function<void(const CmsAppDataItem&)> menuItemCallback;
    std::shared_ptr<platform::UIView> titleBg;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::shared_ptr<platform::UICollectionView> sudokuCollection;

    void setMenuItems(std::vector<CmsAppDataItem> items);
    void dismiss();
    void didSelectItem(std::size_t index);
    void layoutSubviews() override;

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                           const platform::NSIndexPath&) override;
    void willDisplayCell(platform::UICollectionView&, platform::UICollectionViewCell&,
                         const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath&) override;

    // The grid's height for n entries: rows of five, capped at `maxHeight`.
    static double gridHeight(std::size_t n, double maxHeight);
    // Five cells fill a row between the insets.
    static double itemWidth(double sheetWidth);
    // How long a cell at this frame waits, in units of `delayBase`: the root
    // of the root of its distance from the top left counted in cell sizes.
    static double entranceDistance(const platform::CGRect& frame);
    double sheetHeight() const;

protected:
    void onCreate() override;

private:
    double gridHeight_ = 0;
};

// The one-time notice over the whole screen with the server's
// "popWindow_txt", until the user ticks the box and confirms once.
class EXHomeFirstDisplayView : public EXView {
public:
    static constexpr const char* kShownFlag = "EXHomeFirstDisplayView";
    static constexpr double kMaxTextHeight = 155;

    using EXView::EXView;

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> readLab;
    std::shared_ptr<platform::UIButton> chooseBtn;
    std::shared_ptr<platform::UIScrollView> scollView;
    std::shared_ptr<platform::UILabel> contentLab;
    std::shared_ptr<platform::UIButton> bottomBtn;

    static bool shouldShow();
    // Adds the notice to the key window unless one is there already.
    static void showIfNeeded();
    void tap();
    void btnClick();
    void layoutSubviews() override;
    // The text box's height for a text of height h.
    static double textBoxHeight(double textHeight);

protected:
    void onCreate() override;
};

// The strip inviting a logged-out user to log in or register. The home page
// keeps one, hidden and never on screen, and renews its texts after a
// language download.
class EXLoginTabView : public EXView {
public:
    using EXView::EXView;

    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<platform::UILabel> loginTitleLabel;
    std::shared_ptr<Keelbase::RepeatButton> registerBtn;
    std::shared_ptr<Keelbase::RepeatButton> loginBtn;

    void refreshTexts();
    void onLoginAction();
    void onRegisterAction();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The advert pop-up: the picture, a tap on which closes it and hands over
// its link, and a close button.
class EXStartAdAlert : public EXView {
public:
    using EXView::EXView;

    std::shared_ptr<platform::UIImageView> adImageView;
    std::shared_ptr<platform::UIButton> pictureBtn;
    std::shared_ptr<platform::UIButton> closeBtn;
    std::string href;
    std::function<void(const std::string&)> clickAdCallback;

    void tapPicture();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
