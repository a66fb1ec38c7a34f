#pragma once

#include <memory>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "swap/ui/EXSBaseField.hpp"
#include "swap/ui/EXSBorderFieldParts.hpp"

namespace Swap {

// The bordered amount box of the contract forms, from its interface file: an
// input and a unit label in a box whose border shows focus, an optional title
// inside the input or above the box, and a market-price cover over the box.
// Create with `EXSBorderField::create()`.
class EXSBorderField : public EXSBaseField, public EXSBorderFieldParts {
public:
    static std::shared_ptr<EXSBorderField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSBorderField(const platform::CGRect& frame = platform::CGRect{});

    // The box's top; the title above the box moves it down.
    std::weak_ptr<platform::NSLayoutConstraint> bgTopConstraint;

    bool onlyInput() const { return onlyInput_; }
    // On: the input alone fills the box, without title or unit.
    void setOnlyInput(bool on);
    bool titleTop() const { return titleTop_; }
    // On: the title sits above the box instead of inside the input.
    void setTitleTop(bool on);
    const platform::UIColorPtr& customBgColor() const { return customBgColor_; }
    // The field's own background; the box keeps its card colour.
    void setCustomBgColor(platform::UIColorPtr color);
    // Covers the box with the market-price text; made on first use, hidden
    // until an owner shows it.
    const std::shared_ptr<platform::UILabel>& marketPriceLabel();
    // Shows the cover with `title` over the box, or takes it away; what it
    // covers (the price and its unit) is not drawn beneath it meanwhile.
    void showMarketPrice(const std::string& title, bool shown);

    // With the title inside the input, the text goes to the title and the
    // input asks for an entry instead.
    void setPlaceHolder(const std::string& placeHolder, platform::CGFloat font) override;
    // The placeholder shaded again to read on the box's colour now.
    void shadePlaceholder();
    void layoutSubviews() override;
    // Placed directly, as large as the box's content makes it where nothing
    // else sizes the field, as its constraints would have it.
    platform::CGSize intrinsicContentSize() const override;
    // Whether the box and its parts are placed by the field's arithmetic
    // rather than held by constraints (`Keelbase::InputField::SolvedPlacement`).
    bool placedDirectly() const { return direct_; }

protected:
    void onCreate() override;
    EXSFieldInput& fieldInput() override { return *this; }

private:
    // The box's input and unit in the box's bounds.
    void placeInBox();

    const bool direct_;
    platform::CGSize own_{platform::UIViewNoIntrinsicMetric, platform::UIViewNoIntrinsicMetric};
    bool onlyInput_ = false;
    bool titleTop_ = false;
    platform::UIColorPtr customBgColor_ = platform::UIColor::clearColor();
    platform::CGFloat placeholderSize_ = 0;
    // The surface the placeholder was last shaded for.
    std::string placeholderSurface_;
    std::shared_ptr<platform::UILabel> marketPriceLabel_;
};

}  // namespace Swap
