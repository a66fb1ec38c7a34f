#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// The drop-down indicator of a selection field: an image, closed or open.
class EXSelectionTriangleView : public platform::UIView {
public:
    static std::shared_ptr<EXSelectionTriangleView> create(const platform::CGRect& frame = {0, 0, 16, 16});
    explicit EXSelectionTriangleView(const platform::CGRect& frame);

    bool isChecked = false;
    platform::UIColorPtr fillColor;
    std::shared_ptr<platform::UIImageView> icon;
    // Closed and open images.
    std::vector<std::string> iconImgs{"transaction_triangle_down", "transaction_triangle_down"};
    bool useBig = false;

    void setChecked(bool checked);
    void normalStyle() { setChecked(false); }
    void layoutSubviews() override;

private:
    void setup();
};

// A field that shows a choice and opens the owner's picker on tap; it is
// never typed into. Any sheet closing returns it to its closed look.
class EXSelectionField : public EXInputField {
public:
    static std::shared_ptr<EXSelectionField> create(const platform::CGRect& frame = {0, 0, 160, 40});
    explicit EXSelectionField(const platform::CGRect& frame);

    std::function<void()> textfieldDidTapBlock;
    platform::CGFloat triangleWidth = 10;
    platform::CGFloat triangleHeight = 5;
    bool isChecked = false;
    static constexpr platform::CGFloat topMargin = 22;
    rx::DisposeBag disposebg;
    std::shared_ptr<EXSelectionTriangleView> triangle;
    std::shared_ptr<platform::UIImageView> arrowIcon;
    std::shared_ptr<platform::UIView> middleView;
    platform::NSLayoutConstraintPtr topMarginConstaint;

    bool enableTitleModel() const { return titleModel_; }
    void setEnableTitleModel(bool enabled);

    void tapped();
    void normalStyle();

    void onCreate() override;
    bool textFieldShouldBeginEditing(platform::UITextField&) override { return false; }

protected:
    void placeParts() override;

private:
    bool titleModel_ = false;
};

// A reduced selection field with a leading icon button; its line stays
// highlighted after a tap.
class EXIconSelectionField : public EXInputField {
public:
    static std::shared_ptr<EXIconSelectionField> create(const platform::CGRect& frame = {0, 0, 160, 40});
    explicit EXIconSelectionField(const platform::CGRect& frame);

    std::function<void()> textfieldDidTapBlock;
    static constexpr platform::CGFloat topMargin = 22;
    rx::DisposeBag disposebg;
    platform::NSLayoutConstraintPtr topMarginConstaint;
    std::shared_ptr<platform::UIButton> iconBtn;
    bool enableTitleModel = false;

    void tapped();
    void onCreate() override;
    bool textFieldShouldBeginEditing(platform::UITextField&) override { return false; }

protected:
    void placeParts() override;
};

}  // namespace Tradehall
