#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/account/identity/EXRealNameModels.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// One row of a real-name form: a selection field for "1" rows, a titled
// input for "2" rows, configured from its row.
class EXRealNameOneTC : public platform::UIView {
public:
    static std::shared_ptr<EXRealNameOneTC> create();
    EXRealNameOneTC();

    // A tap on a selection row, with the row's index and its field.
    std::function<void(std::size_t, EXSelectionField&)> clickTextBlock;
    // A typed row's new text, with the row's index.
    std::function<void(std::size_t, const std::string&)> textfieldValueChangeBlock;
    std::shared_ptr<EXTextField> textField;
    std::shared_ptr<EXSelectionField> textFieldSelect;

    void bindEntity(const EXRealNameEntity& entity, std::size_t index);
    void layoutSubviews() override;

private:
    std::size_t index_ = 0;
    int count_ = 0;
};

// The real-name forms' layout: 74-point rows from the top on a scroll view and
// the 44-point Next 15 points from each side and 30 above the bottom safe
// area, the rows ending 10 points above it.
class EXRealNameFormView : public platform::UIView {
public:
    EXRealNameFormView();

    std::shared_ptr<platform::UIScrollView> tableView;
    std::shared_ptr<EXButton> nextBtn;
    std::vector<std::shared_ptr<EXRealNameOneTC>> cells;

    // Shows one cell per row, dropping the cells shown before.
    void reloadRows(const std::vector<EXRealNameEntity>& rows);
    void layoutSubviews() override;

protected:
    // A row's selection field was tapped; a typed row changed.
    virtual void rowTapped(std::size_t index, EXSelectionField& field) = 0;
    virtual void rowChanged(std::size_t index, const std::string& text) = 0;
    rx::DisposeBag bag_;

private:
    void attach();
};

}  // namespace Tradehall
