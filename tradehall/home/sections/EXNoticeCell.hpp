#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/PagerView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/home/HomeEntity.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The notice row: titles sliding up one at a time every 3 seconds, a tap
// opening that notice, the button the notice list.
class EXNoticeCell : public EXBaseCell, public platform::PagerViewDataSource, public platform::PagerViewDelegate {
public:
    static constexpr double kInterval = 3;
    static constexpr const char* kCellIdentifier = "marqueenCellIdentifier";
    using EXBaseCell::EXBaseCell;

    std::vector<NoticeInfoItem> noticeItems;
    std::shared_ptr<platform::PagerView> banner;
    std::shared_ptr<platform::UIImageView> noticeIcon;
    std::shared_ptr<platform::UIButton> messageBtn;

    // Stores the notices and reloads; one notice keeps looping and sliding.
    void setNoticeItems(const std::vector<NoticeInfoItem>& items);
    void toNoticeList();
    void openNotice(int index);

    int numberOfItems(platform::PagerView&) override { return static_cast<int>(noticeItems.size()); }
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override;
    void didSelectItemAt(platform::PagerView&, int index) override { openNotice(index); }
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// One cell of the vertical marquee: a content view holding a text label,
// inset from the sides.
class EXMarqueenCell : public platform::UIView {
public:
    static std::shared_ptr<EXMarqueenCell> create(std::optional<std::string> reuseIdentifier, double leading,
                                                  double trailing);
    EXMarqueenCell(std::optional<std::string> reuseIdentifier, double leading, double trailing);

    const std::shared_ptr<platform::UIView>& contentView();
    const std::shared_ptr<platform::UILabel>& textLabel();
    std::optional<std::string> reuseIdentifier;
    bool isAddedContentView = false;
    double textLabelLeading = 0;
    double textLabelTrailing = 0;
    void layoutSubviews() override;

protected:
    virtual void build();

private:
    std::shared_ptr<platform::UIView> contentView_;
    std::shared_ptr<platform::UILabel> textLabel_;
};

// A marquee cell with a notice title across its width.
class EXHomeNoticeMarqueen : public EXMarqueenCell {
public:
    using EXMarqueenCell::EXMarqueenCell;
    static std::shared_ptr<EXHomeNoticeMarqueen> create(std::optional<std::string> reuseIdentifier, double leading,
                                                        double trailing);
    std::shared_ptr<platform::UILabel> noticeTitle;
    void layoutSubviews() override;

protected:
    void build() override;
};

// The same with the title to the right.
class EXContractRateMarqueen : public EXHomeNoticeMarqueen {
public:
    using EXHomeNoticeMarqueen::EXHomeNoticeMarqueen;
    static std::shared_ptr<EXContractRateMarqueen> create(std::optional<std::string> reuseIdentifier, double leading,
                                                          double trailing);

protected:
    void build() override;
};

// A one-row announcement strip: icon, the first notice title, a bottom line.
// No screen places it; a tap opens the notice.
class AnnouncementView : public platform::UIView,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    static constexpr double kRowHeight = 17;
    static std::shared_ptr<AnnouncementView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit AnnouncementView(const platform::CGRect& frame);

    std::vector<NoticeInfoEntity> tableViewRowDatas;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UITableView> tableView;

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath&) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
};

}  // namespace Tradehall
