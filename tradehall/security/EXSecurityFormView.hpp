#pragma once

#include <memory>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/security/EXSecurityFormVm.hpp"

namespace Tradehall {

// The layout the binding and password screens share: rows from the top on a
// scroll view, each on the cell colour with 15-point side margins, and the
// 44-point button 15 points from each side and 30 points above the bottom
// safe area, the rows ending 10 points above it.
class EXSecurityFormView : public platform::UIView {
public:
    EXSecurityFormView();

    std::shared_ptr<platform::UIScrollView> tableView;
    std::shared_ptr<EXButton> nextBtn;

    // A row `height` points high; its content sits 15 points in from each side.
    void addRow(const std::shared_ptr<platform::UIView>& content, platform::CGFloat height,
                platform::CGFloat inset = 15);
    // Shows or hides a row, the rows below moving up.
    void setRowHidden(const std::shared_ptr<platform::UIView>& content, bool hidden);
    // A titled input in the screens' style; `secret` adds the show/hide eye.
    static std::shared_ptr<EXTextField> titledField(const std::string& title, const std::string& placeholder,
                                                    bool secret,
                                                    platform::UIKeyboardType keyboard =
                                                        platform::UIKeyboardType::defaultType);
    void layoutSubviews() override;

protected:
    rx::DisposeBag bag_;
    // What the screen sends.
    std::shared_ptr<EXSecurityFormVm> vm_ = EXSecurityFormVm::create();

private:
    void attach();
    struct Row {
        std::shared_ptr<platform::UIView> cell;
        std::shared_ptr<platform::UIView> content;
        platform::CGFloat height;
        platform::CGFloat inset;
    };
    std::vector<Row> rows_;
};

}  // namespace Tradehall
