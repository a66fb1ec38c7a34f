#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIControl.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

class EXButton;
class EXNavigation;

// An agreement status as a reply carries it.
struct EXAgreementEtfModel : EXBaseModel {
    std::string status;
    static EXAgreementEtfModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAgreementEtfModel, (EXBaseModel), (status))

// The leveraged-token risk disclaimer over the whole screen: confirm or
// decline. A link in its text opens only the configured help page.
class EXETFDisclaimerView : public platform::UIView, public platform::UITextViewDelegate {
public:
    static std::shared_ptr<EXETFDisclaimerView> create(const platform::CGRect& frame);
    explicit EXETFDisclaimerView(const platform::CGRect& frame);

    std::function<void(bool)> alertCallback;
    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextView> textView;
    std::shared_ptr<platform::UIButton> confirmBtn;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::string faqUrl;

    void finish(bool accepted);
    // A tapped link: whatever its address, the help page of `faqUrl` opens;
    // the text view's own handling is refused, so host-supplied text cannot
    // send the user anywhere else.
    bool shouldInteractWithURL(platform::UITextView& textView, const std::string& url);
    virtual void openFaq();

private:
    void build();
};

// One answer of the quiz.
class AnswerItem : public platform::UIControl {
public:
    static std::shared_ptr<AnswerItem> initIsCorrect(bool isCorrect);
    explicit AnswerItem(bool isCorrect);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<platform::UIImageView> selectedIcon;
    const bool isCorrect;

    void setSelected(bool selected) override;
    void updateAppearance();
};

// Five questions on leveraged tokens, each to be answered right before the
// next; passing the last closes the screen and tells the host once.
class EXAnswersVc : public BaseVC {
public:
    static std::shared_ptr<EXAnswersVc> create() { return std::make_shared<EXAnswersVc>(); }

    std::function<void()> onAnwserback;
    std::shared_ptr<EXNavigation> navigation;
    int currentIdx = 0;
    std::vector<std::vector<std::string>> options;
    std::vector<int> anwsers{0, 1, 1, 0, 2};
    std::vector<std::string> questions;
    std::shared_ptr<platform::UILabel> titleQuestion;
    std::shared_ptr<EXButton> nextBtn;
    std::shared_ptr<platform::UIStackView> optionsBg;
    std::vector<std::shared_ptr<AnswerItem>> items;

    void viewDidLoad() override;
    void setupNavigation();
    void showQuestion();
    void selectOption(AnswerItem& item);
    void nextQuestion();
};

}  // namespace Tradehall
