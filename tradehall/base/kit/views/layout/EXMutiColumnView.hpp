#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"

namespace Tradehall {

using ColumnEntries = std::vector<std::shared_ptr<ExThreeColumnDataModel>>;

// One column: a title over a value, 9 points apart.
class ColumnItem : public platform::UIView {
public:
    static std::shared_ptr<ColumnItem> create(const platform::CGRect& frame = {});
    explicit ColumnItem(const platform::CGRect& frame);

    std::shared_ptr<platform::UIView> container = platform::UIView::create();
    std::shared_ptr<platform::UIView> itemContainer = platform::UIView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> detailLabel = platform::UILabel::create();

    // `center` indents the texts by 30 points rather than centring them.
    virtual void setAlignment(EXColumnAlignment alignment);

protected:
    virtual void setupSubviews();
};

// Columns of title over value, one per entry; each fill replaces the last.
class EXMutiColumnView : public NibBaseView {
public:
    static std::shared_ptr<EXMutiColumnView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIStackView> containerView;
    std::vector<std::shared_ptr<ColumnItem>> containers;

    virtual void setItems(const ColumnEntries& items);
};

// A title with a 12-point status icon after it.
class HorizontalColumnItem : public platform::UIView {
public:
    static std::shared_ptr<HorizontalColumnItem> create(const platform::CGRect& frame = {});
    explicit HorizontalColumnItem(const platform::CGRect& frame);

    std::shared_ptr<platform::UIView> container = platform::UIView::create();
    std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    std::shared_ptr<platform::UIImageView> icon = platform::UIImageView::create();

    virtual void setAlignment(EXColumnAlignment alignment);

protected:
    virtual void setupSubviews();
};

// Titles with status icons; every fill appends, so callers fill it once.
class EXHorizontalColumnView : public NibBaseView {
public:
    static std::shared_ptr<EXHorizontalColumnView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIStackView> containerStack;

    virtual void setItems(const ColumnEntries& items);
};

// Two title/value pairs in four labels of the interface file.
class EXFourColumnView : public NibBaseView {
public:
    static std::shared_ptr<EXFourColumnView> create();
    using NibBaseView::NibBaseView;

    std::vector<std::shared_ptr<platform::UILabel>> fourColumnTitles;
    std::vector<std::shared_ptr<platform::UILabel>> forColumnValues;

    // Exactly two entries; any other count changes nothing.
    virtual void setItems(const ColumnEntries& items);
};

// Two labels side by side; callers set their texts.
class EXSideBySideLabel : public NibBaseView {
public:
    static std::shared_ptr<EXSideBySideLabel> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UILabel> leftSideLabel;
    std::shared_ptr<platform::UILabel> rightSideLabel;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
