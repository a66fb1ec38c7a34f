#pragma once

#include <memory>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

class EXTextField;

// The titled input for the account that receives an internal transfer.
class EXTargetAccountTextFieldView : public NibBaseView {
public:
    static std::shared_ptr<EXTargetAccountTextFieldView> create();

    std::shared_ptr<EXTextField> targetAccountField;

protected:
    void loadNibView() override;
    void onCreate() override;
};

}  // namespace Tradehall
