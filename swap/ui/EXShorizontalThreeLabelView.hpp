#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"

namespace Swap {

enum class EXShorizontalThreeLabelViewUser { header, cell };

// Labels whose flag is set take the light label colour; the others keep theirs.
void highlightLabels(const std::array<platform::UILabel*, 3>& labels, std::array<bool, 3> highlight);

// Three equally wide labels in a row between 15-point insets: left-, left-
// and right-aligned, in the header or the cell font. The program's payment
// history rows use it too.
class EXShorizontalThreeLabelView : public platform::UIView {
public:
    static std::shared_ptr<EXShorizontalThreeLabelView> create(EXShorizontalThreeLabelViewUser user);
    explicit EXShorizontalThreeLabelView(EXShorizontalThreeLabelViewUser user);

    std::shared_ptr<platform::UILabel> firstLabel, secondLabel, thirdLabel;

    static std::shared_ptr<platform::UILabel> getLabel(EXShorizontalThreeLabelViewUser user);
    void setData(const std::string& left, const std::string& middle, const std::string& right);
    void config(std::shared_ptr<platform::UIColor> titleColor, platform::UIFontPtr font);
    // Labels whose flag is set take the light label colour; the others keep theirs.
    void setHighlight(std::array<bool, 3> highlight);
    // The outer labels keep their insets at their natural widths; the middle one hides.
    void hideMiddleLabel();
    // Widths in proportion to the weights; their sum must not be 0.
    void setLabelsWeight(std::array<float, 3> weight);

private:
    void pinEqual();
};

}  // namespace Swap
