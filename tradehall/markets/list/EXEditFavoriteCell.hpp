#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"

namespace Tradehall {

// Where the pin column's centre lies on a screen of this width, in the rows and the header alike.
platform::CGFloat editPinColumnCentre(platform::CGFloat screenWidth);

// A row of the favourites editor: check box with the pair, pin button and drag handle.
class EXEditFavoriteCell : public platform::UITableViewCell {
public:
    explicit EXEditFavoriteCell(const std::string& reuseIdentifier = "EXEditFavoriteCell");

    std::function<void()> onTopActionCallback;

    const std::shared_ptr<EXCheckBox>& editCheckBox() const { return editCheckBox_; }
    const std::shared_ptr<platform::UIButton>& topPin() const { return topPin_; }
    const std::shared_ptr<platform::UIButton>& moveHandler() const { return moveHandler_; }

    // Shows the pair by its market name when the store lists it, and sets the mark.
    void configure(const std::string& name, bool checked);
    void topAction();
    void layoutSubviews() override;

private:
    std::shared_ptr<EXCheckBox> editCheckBox_;
    std::shared_ptr<platform::UIButton> topPin_;
    std::shared_ptr<platform::UIButton> moveHandler_;
};

// The column titles above the editor's rows.
class EXEditFavoriteSectionHeader : public platform::UIView {
public:
    static std::shared_ptr<EXEditFavoriteSectionHeader> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXEditFavoriteSectionHeader(const platform::CGRect& frame = platform::CGRect{});
    const std::shared_ptr<platform::UILabel>& symbolLabel() const { return symbolLabel_; }
    const std::shared_ptr<platform::UILabel>& topLabel() const { return topLabel_; }
    const std::shared_ptr<platform::UILabel>& rightLabel() const { return rightLabel_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> symbolLabel_;
    std::shared_ptr<platform::UILabel> topLabel_;
    std::shared_ptr<platform::UILabel> rightLabel_;
};

// The editor's bottom bar: select all and delete.
class EXEditFavoritesFooter : public platform::UIView {
public:
    static std::shared_ptr<EXEditFavoritesFooter> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXEditFavoritesFooter(const platform::CGRect& frame = platform::CGRect{});
    const std::shared_ptr<EXCheckBox>& selectedAllBtn() const { return selectedAllBtn_; }
    const std::shared_ptr<platform::UIButton>& deleteBtn() const { return deleteBtn_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIView> container_;
    std::shared_ptr<platform::UIView> topLine_;
    std::shared_ptr<EXCheckBox> selectedAllBtn_;
    std::shared_ptr<platform::UIButton> deleteBtn_;
};

}  // namespace Tradehall
