#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"

namespace Tradehall {

// The outlined option button of the drop-down menus; selection tints it.
class EXDropMenuBtn : public platform::UIButton {
public:
    static std::shared_ptr<EXDropMenuBtn> create(const platform::CGRect& frame = {});
    explicit EXDropMenuBtn(const platform::CGRect& frame = {});

    void setSelected(bool selected) override;
};

// An empty menu view.
class EXDropMenu : public platform::UIView {
public:
    using platform::UIView::UIView;
};

class EXDropDownItem {
public:
    std::string key;
    std::string title;
    std::string select;
};

enum class DropDownSectionType : int {
    inputStyle = 0,
    btnSelectionStyle = 1,
    btnExpandStyle = 2,
    dateStyle = 3,
    switchStyle = 4,
    inputExpandMixStyle = 5,
};

// The kind of a raw value; none outside 0-5.
std::optional<DropDownSectionType> dropDownSectionTypeFromRaw(int raw);

struct DropDownSection {
    std::string sectionTitle;
    DropDownSectionType sectionType = DropDownSectionType::inputStyle;
    std::vector<std::shared_ptr<EXDropDownItem>> items;
};

}  // namespace Tradehall
