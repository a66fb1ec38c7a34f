#pragma once

#include <memory>
#include <string>

#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// An amount input of the transfer forms on a band, with its coin and an
// all-in button that fills in the available balance, and a note under the line.
class EXTransferField : public EXInputField {
public:
    static std::shared_ptr<EXTransferField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTransferField(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> bottomLabel;
    std::shared_ptr<platform::UILabel> symbolLabel;
    std::shared_ptr<platform::UIButton> allInButton;
    // What the all-in action fills in.
    std::string avalibleBalance;
    std::string placeHolder;

    // Puts the available balance into the input and reports the change, also when it is empty.
    void allInAction();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;

private:
    EXTransferField(std::shared_ptr<platform::UILabel> symbol, std::shared_ptr<platform::UIButton> allIn,
                    std::shared_ptr<platform::UILabel> note, const platform::CGRect& frame);
};

}  // namespace Tradehall
