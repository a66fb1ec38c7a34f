#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {

enum class UITableViewCellStyle { defaultStyle, value1, value2, subtitle };
enum class UITableViewCellSelectionStyle { none, blue, gray, defaultStyle };
enum class UITableViewCellAccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };

// A row of a table. Subviews go into `contentView`, which fills the cell
// and is what self-sizing rows measure.
class UILabel;
class UIImageView;

class UITableViewCell : public UIView {
public:
    static std::shared_ptr<UITableViewCell> create(UITableViewCellStyle style = UITableViewCellStyle::defaultStyle,
                                                   const std::string& reuseIdentifier = {});
    explicit UITableViewCell(UITableViewCellStyle style = UITableViewCellStyle::defaultStyle,
                             std::string reuseIdentifier = {});
    ~UITableViewCell() override;

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    UITableViewCellStyle style() const { return style_; }
    const std::shared_ptr<UIView>& contentView() const;
    // The style's own subviews, made on first use inside the content view.
    std::shared_ptr<UILabel> textLabel();
    std::shared_ptr<UILabel> detailTextLabel();
    std::shared_ptr<UIImageView> imageView();
    // Shown under the content while the cell is selected or highlighted.
    std::shared_ptr<UIView> selectedBackgroundView;
    std::shared_ptr<UIView> backgroundView;

    UITableViewCellSelectionStyle selectionStyle = UITableViewCellSelectionStyle::defaultStyle;
    UITableViewCellAccessoryType accessoryType = UITableViewCellAccessoryType::none;
    UIEdgeInsets separatorInset{0, 15, 0, 0};

    bool isSelected() const { return selected_; }
    void setSelected(bool selected, bool animated = false);
    virtual void setSelectedAnimated(bool selected, bool animated);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // Called when the table hands the cell out again; clear per-row state here.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    void didMoveToSuperview() override;

    // The line under the row the table draws, when it shows one (for tests and styling).
    const std::shared_ptr<UIView>& separatorView() const { return separatorView_; }

private:
    friend class UITableView;
    // Set by the table as it places the cell: whether and how the line under it shows.
    void setSeparator(bool shown, const std::shared_ptr<UIColor>& color, UIEdgeInsets insets);
    std::shared_ptr<UIView> separatorView_;
    UIEdgeInsets separatorInsets_{};
    UITableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_, detailTextLabel_;
    std::shared_ptr<UIImageView> imageView_;
    bool selected_ = false;
    bool highlighted_ = false;
    CGFloat swipeOffset_ = 0;  // how far a row swipe moved the content
};

// A section header or footer, reusable by identifier like cells.
class UITableViewHeaderFooterView : public UIView {
public:
    static std::shared_ptr<UITableViewHeaderFooterView> create(const std::string& reuseIdentifier = {});
    explicit UITableViewHeaderFooterView(std::string reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<UIView>& contentView() const;
    virtual void prepareForReuse() {}
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    std::string reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
};

using UITableViewCellPtr = std::shared_ptr<UITableViewCell>;

}  // namespace platform
