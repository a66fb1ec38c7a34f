#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/fields/EXCommonTextField.hpp"

namespace Tradehall {

// A boxed coin amount with an optional unit and an all button that fills in
// the largest allowed amount, unchanged.
class EXCoinTextField : public EXCommonTextField {
public:
    static std::shared_ptr<EXCoinTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCoinTextField(const platform::CGRect& frame = platform::CGRect{});

    std::optional<std::string> maxValue;
    // When set, asked for the amount instead of `maxValue`.
    std::function<std::optional<std::string>(EXCoinTextField&)> maxButtonAction;
    rx::DisposeBag disposeBag;

    const std::shared_ptr<platform::UIButton>& allButton();
    const std::shared_ptr<platform::UILabel>& unitLabl();
    std::string decimal() const { return basicTextField->decimal; }
    void setDecimal(const std::string& decimal) { basicTextField->decimal = decimal; }
    std::string unit() { return unitLabl()->text(); }
    void setUnit(const std::string& unit) { unitLabl()->setText(unit); }

    // What the all button does.
    void fillMaximum();

private:
    void configure();
    std::shared_ptr<platform::UIButton> allButton_;
    std::shared_ptr<platform::UILabel> unitLabl_;
};

}  // namespace Tradehall
