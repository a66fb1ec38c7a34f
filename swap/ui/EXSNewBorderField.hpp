#pragma once

#include <memory>

#include "swap/ui/EXSBorderFieldParts.hpp"
#include "swap/ui/EXSNewBaseField.hpp"

namespace Swap {

// The bordered amount box of the contract forms, built in code: a text input
// and a unit label in a box whose border shows focus. Every distinct text
// reaches `textfieldValueChangeBlock` once.
class EXSNewBorderField : public EXSNewBaseField, public EXSBorderFieldParts {
public:
    using EXSNewBaseField::EXSNewBaseField;

    bool onlyInput = false;
    bool titleTop = false;
    std::shared_ptr<platform::UIColor> customBgColor;

protected:
    void setSubView() override;
    EXSFieldInput& fieldInput() override { return *this; }
};

}  // namespace Swap
