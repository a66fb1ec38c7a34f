#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/base/ActionSheetFrame.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

class EXInputSheetModel;

// A row of the input mode that contributes one entry to the form: its key
// and its latest text, each absent until known.
class EXSheetFormRow {
public:
    virtual ~EXSheetFormRow() = default;
    virtual std::optional<std::string> formKey() const = 0;
    virtual std::optional<std::string> formValue() const = 0;
};

// One option row: a button titled with the option, or (without `onlyBtn`)
// a label with a check mark beside it.
class EXActionSheetButtonItem : public platform::UIView {
public:
    static std::shared_ptr<EXActionSheetButtonItem> create();
    EXActionSheetButtonItem();

    bool onlyBtn = true;
    std::shared_ptr<EXButton> actionBtn;
    std::shared_ptr<platform::UIImageView> checkImg;
    std::shared_ptr<platform::UILabel> titleLabel;
    platform::CGFloat fixedHeight = 58;

    void applyOnlyBtn();
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, fixedHeight}; }

private:
    void onCreate();
};

// The bottom sheet for a short choice (option mode) or a small form (input
// mode). It sizes itself, reports what the user did and closes itself
// through the sheet presenter.
class EXActionSheetView : public Keelbase::ActionSheetFrame {
public:
    static std::shared_ptr<EXActionSheetView> create();
    EXActionSheetView();
    ~EXActionSheetView() override;

    bool errorTip = false;
    std::vector<std::shared_ptr<EXInputSheetModel>> models;

    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<EXButton> footerCancelBtn;

    bool manualDismiss = false;
    bool onlybtn = true;

    void configFooterButtons(bool isConfirm);
    void showInputFields(const std::optional<std::string>& title,
                         const std::vector<std::shared_ptr<EXInputSheetModel>>& fields);
    void showOptions(const std::optional<std::string>& title, const std::vector<std::string>& options,
                     int selectedIndex);
    void showInputError(const std::string& message);

    // In input mode the footer button hands the form over once the sheet has gone.
    void confirmAction() override;

    // The title-area height a sheet starts with.
    static constexpr platform::CGFloat kTitleAreaHeight = 56;

    void layoutSubviews() override;

private:
    void onCreate();
    void dismissSheet() override;
    void closeForChoice() override;
    void setSheetHeight(platform::CGFloat total);
    std::map<std::string, std::string> collectForm() const;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
