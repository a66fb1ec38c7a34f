#pragma once

#include <memory>
#include <vector>

namespace constraints {
class Constraint;
}  // namespace constraints

namespace platform {
class UIScrollView;
class UIView;
}  // namespace platform

namespace Tradehall {

class EXButton;

// The transfer forms' frame: a screen-wide column of `parts` in `scroll`,
// whose bottom stays `gap` above `above`, and the confirm button along the
// bottom edge. Answers the column and the scroll's top constraint, which
// follows the large title.
struct EXTransferFormLayout {
    std::shared_ptr<platform::UIView> column;
    std::shared_ptr<constraints::Constraint> top;
};
EXTransferFormLayout placeTransferForm(const std::shared_ptr<platform::UIScrollView>& scroll,
                                       const std::vector<std::shared_ptr<platform::UIView>>& parts,
                                       const std::shared_ptr<EXButton>& confirm,
                                       const std::shared_ptr<platform::UIView>& above, double gap);

}  // namespace Tradehall
