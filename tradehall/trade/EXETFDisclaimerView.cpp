/*
 * Shows the risk disclaimer card and the leveraged-token quiz and reports the user's decisions
 * through callbacks. Both disclaimer buttons end in finish, which hands the host a yes or no and
 * takes the view down, while a tapped link goes to openFaq, which hides the view while a web page
 * is up. The quiz keeps its place in currentIdx: showQuestion builds the answer rows for that
 * index, a tap goes to selectOption, which decides whether the next button works, and nextQuestion
 * moves the index on. Running past the last question is what ends the quiz.
 */
#include "tradehall/trade/EXETFDisclaimerView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/StringHelpers.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::shared_ptr<platform::UIButton> disclaimerButton(const std::string& key) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::white(), platform::UIControlStateNormal);
    button->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    button->layer()->setCornerRadius(1.5);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    return button;
}

}  // namespace

// Building is a separate step because build calls shared_from_this, which works only once a
// shared_ptr owns the view, so it cannot run in the constructor. A view made without create has no
// subviews.
std::shared_ptr<EXETFDisclaimerView> EXETFDisclaimerView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXETFDisclaimerView>(frame);
    view->build();
    return view;
}

EXETFDisclaimerView::EXETFDisclaimerView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXETFDisclaimerView::build() {
    setUserInteractionEnabled(true);
    // The alpha sits on the colour and not on the view, so the card inside stays opaque while the
    // screen behind is dimmed.
    setBackgroundColor(platform::UIColor::blackColor()->withAlphaComponent(0.4));
    backView = platform::UIView::create();
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    backView->layer()->setCornerRadius(1.5);
    titleLabel = platform::UILabel::create();
    titleLabel->setText(Keelbase::localized("etf_text_disclaimer"));
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    textView = platform::UITextView::create();
    textView->setEditable(false);
    textView->setBackgroundColor(Keelbase::ThemeView::bg());
    textView->setTextColor(Keelbase::ThemeLabel::colorLite());
    textView->setFont(Keelbase::ThemeFont::BodyRegular());
    textView->setDelegate(std::static_pointer_cast<EXETFDisclaimerView>(shared_from_this()));
    confirmBtn = disclaimerButton("etf_text_knowRisk");
    cancelBtn = disclaimerButton("etf_agreement_deny");
    // The buttons belong to the view and keep their handlers, so a strong pointer in a handler
    // would form a cycle and the view would never be freed.
    std::weak_ptr<EXETFDisclaimerView> weak = std::static_pointer_cast<EXETFDisclaimerView>(shared_from_this());
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            // The locked pointer also keeps the view alive until finish returns, even when removal
            // from the superview drops the last other owner.
            if (auto view = weak.lock()) view->finish(true);
        },
        platform::UIControlEventTouchUpInside);
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->finish(false);
        },
        platform::UIControlEventTouchUpInside);
    addSubview(backView);
    for (const std::shared_ptr<platform::UIView>& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{titleLabel, textView, confirmBtn, cancelBtn}) {
        backView->addSubview(view);
    }
    // Read once, while building, so the height limit does not follow a later change of the screen
    // bounds. On a screen 812 points high the card may take at most 712.
    const auto screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    constraints::makeConstraints(backView, [&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().lessThanOrEqualTo(screenHeight - 100);
        // The card has no height of its own: it ends 15 points below the decline button, so the
        // chain of subviews sets it. With the text view at height 0 that is 18 + 22 + 17 + 0 + 30
        // + 44 + 10 + 44 + 15 = 200 points, and each point given to the text view makes the card a
        // point taller.
        make.bottom().equalTo(of(cancelBtn).bottom()).offset(15);
    });
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(18);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(22);
    });
    constraints::makeConstraints(textView, [&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(17);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(0);
    });
    constraints::makeConstraints(confirmBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(of(textView).bottom()).offset(30);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(cancelBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(of(confirmBtn).bottom()).offset(10);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(44);
    });
}

// The host hears the answer while the view is still in place, and the view goes afterwards whether
// or not a callback was set.
void EXETFDisclaimerView::finish(bool accepted) {
    if (alertCallback) alertCallback(accepted);
    removeFromSuperview();
}

bool EXETFDisclaimerView::shouldInteractWithURL(platform::UITextView&, const std::string&) {
    openFaq();
    return false;
}

void EXETFDisclaimerView::openFaq() {
    auto window = platform::UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // This test comes before anything is hidden: with no root screen or no address there would be
    // no page whose closing could show the disclaimer again, so it simply stays up.
    if (!root || faqUrl.empty()) return;
    auto page = WebVC::create();
    // The page holds the disclaimer weakly, so a disclaimer dropped while the page is open is not
    // kept alive, and closing the page then does nothing.
    std::weak_ptr<EXETFDisclaimerView> weak = std::static_pointer_cast<EXETFDisclaimerView>(shared_from_this());
    // Closing the help page brings the disclaimer back.
    page->missBlock = [weak] {
        if (auto view = weak.lock()) view->setHidden(false);
    };
    // Hidden and not removed, so the view keeps its place and its callback and the user still has
    // to answer after reading.
    setHidden(true);
    page->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    page->loadUrl(faqUrl);
    root->presentViewController(page, true);
}

// The constructor makes the parts and this step puts them together. The icon is added after the
// background, so it is drawn over the background's corner.
std::shared_ptr<AnswerItem> AnswerItem::initIsCorrect(bool isCorrect) {
    auto item = std::make_shared<AnswerItem>(isCorrect);
    item->addSubview(item->bg);
    item->bg->addSubview(item->titleLabel);
    item->addSubview(item->selectedIcon);
    return item;
}

AnswerItem::AnswerItem(bool isCorrect) : platform::UIControl(platform::CGRect{}), isCorrect(isCorrect) {
    titleLabel = platform::UILabel::create();
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    bg = platform::UIView::create();
    // With touches off, the background and the label inside it let a tap fall through to the
    // control itself, which is what fires the touch-up action.
    bg->setUserInteractionEnabled(false);
    bg->setBackgroundColor(Keelbase::ThemeNav::bg());
    bg->layer()->setBorderWidth(0.5);
    bg->layer()->setBorderColor(Keelbase::ThemeNav::bg());
    bg->layer()->setCornerRadius(4);
    selectedIcon = platform::UIImageView::create();
    selectedIcon->setHidden(true);
}

void AnswerItem::setSelected(bool selected) {
    // The base state has to change first, because updateAppearance reads it back through
    // isSelected.
    platform::UIControl::setSelected(selected);
    updateAppearance();
}

// Draws the row from its selected state alone. An unselected row looks the same whether its answer
// is right or wrong, so the colour and icon give the result away only after a tap.
void AnswerItem::updateAppearance() {
    if (!isSelected()) {
        titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
        bg->layer()->setBorderColor(Keelbase::ThemeNav::bg());
        selectedIcon->setHidden(true);
        return;
    }
    const auto colour = Keelbase::extColorWithHex(isCorrect ? "#00AB8D" : "#FA6474");
    titleLabel->setTextColor(colour);
    bg->layer()->setBorderColor(colour);
    selectedIcon->setImage(Keelbase::UIImageTheme::themeImageNamed(isCorrect ? "etf_correct" : "etf_error"));
    selectedIcon->setHidden(false);
}

void EXAnswersVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The key order here must match the question keys below and the indexes in anwsers, since one
    // currentIdx reads all three lists.
    for (const auto* key : {"etf_question_anwsersa", "etf_question_anwsersb", "etf_question_anwsersc",
                            "etf_question_anwsersd", "etf_question_anwserse"}) {
        std::vector<std::string> list;
        // One localized text holds all answers to a question, parted by '&', so "A&B&C" gives
        // three rows. An '&' inside an answer would make an extra row and shift the indexes that
        // follow it.
        for (auto part : platform::strings::split(Keelbase::localized(key), '&')) list.emplace_back(part);
        options.push_back(std::move(list));
    }
    for (const auto* key : {"etf_question_a", "etf_question_b", "etf_question_c", "etf_question_d", "etf_question_e"})
        questions.push_back(Keelbase::localized(key));
    // Has to run before the constraints below, which hang the question label from the bottom of
    // the navigation bar.
    setupNavigation();
    titleQuestion = platform::UILabel::create();
    titleQuestion->setNumberOfLines(0);
    titleQuestion->setFont(Keelbase::ThemeFont::HeadMedium());
    titleQuestion->setTextColor(Keelbase::ThemeLabel::colorMedium());
    nextBtn = EXButton::create();
    nextBtn->setCornerRadius(4);
    nextBtn->setTitle(Keelbase::localized("etf_question_next"), platform::UIControlStateNormal);
    // Nothing is chosen yet; selectOption turns the button on once the right answer is selected.
    nextBtn->setEnabled(false);
    std::weak_ptr<EXAnswersVc> weak = std::static_pointer_cast<EXAnswersVc>(shared_from_this());
    nextBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->nextQuestion();
        },
        platform::UIControlEventTouchUpInside);
    optionsBg = platform::UIStackView::create();
    optionsBg->setAxis(platform::UILayoutConstraintAxis::vertical);
    optionsBg->setSpacing(12);
    view()->addSubview(titleQuestion);
    view()->addSubview(nextBtn);
    view()->addSubview(optionsBg);
    constraints::makeConstraints(titleQuestion, [&](ConstraintMaker& make) {
        make.top().equalTo(of(navigation).bottom()).offset(26);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    constraints::makeConstraints(optionsBg, [&](ConstraintMaker& make) {
        make.top().equalTo(of(titleQuestion).bottom()).offset(20);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-12);
    });
    constraints::makeConstraints(nextBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(44);
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
    });
    // Comes last because it fills the label, the button and the stack made above.
    showQuestion();
}

void EXAnswersVc::setupNavigation() {
    navigation = EXNavigation::create(Keelbase::localized("etf_question_title"), Keelbase::ThemeLabel::colorLite(), 18,
                                      nullptr, shared_from_this(), false);
    navigation->setBackgroundColor(Keelbase::ThemeView::bg());
    navigation->setNavtype(NavType::listtitle);
    view()->addSubview(navigation);
    constraints::makeConstraints(navigation, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(navigation->fullHeight());
    });
}

void EXAnswersVc::showQuestion() {
    const int count = static_cast<int>(questions.size());
    // The button takes its closing title on the last question: with five questions that is index
    // 4.
    if (currentIdx == count - 1)
        nextBtn->setTitle(Keelbase::localized("common_start_trade"), platform::UIControlStateNormal);
    if (currentIdx < count) {
        const auto font = Keelbase::ThemeFont::HeadMedium();
        // The counter is one-based and followed directly by the question in a second colour, so
        // the first of five starts with "(1/5)".
        auto text = platform::NSMutableAttributedString::create(
            "(" + std::to_string(currentIdx + 1) + "/" + std::to_string(count) + ")",
            {.font = font, .foregroundColor = Keelbase::ThemeLabel::colorMedium()});
        text->appendAttributedString(*platform::NSAttributedString::create(
            questions[static_cast<std::size_t>(currentIdx)],
            {.font = font, .foregroundColor = Keelbase::ThemeLabel::colorLite()}));
        titleQuestion->setAttributedText(text);
    }
    // The old rows go first in every case, so the stack is also empty when the quiz is over.
    Keelbase::removeAllArrangedSubviews(*optionsBg);
    // An index past either list means there is nothing left to ask and control falls through to
    // the closing steps. With five entries in each, indexes 0 to 4 show rows and 5 ends the quiz.
    if (currentIdx < static_cast<int>(options.size()) && currentIdx < static_cast<int>(anwsers.size())) {
        const auto& list = options[static_cast<std::size_t>(currentIdx)];
        const int correct = anwsers[static_cast<std::size_t>(currentIdx)];
        std::weak_ptr<EXAnswersVc> weak = std::static_pointer_cast<EXAnswersVc>(shared_from_this());
        // The stack is inset 16 on the left and 12 on the right, so it is 4 points wider than
        // this. On a 375-point screen a row is 347 wide and its background 343, which lets the
        // icon, aligned to the row's right edge, stick out 4 points past the background.
        const auto width = platform::UIScreen::mainScreen().bounds().size.width - 32;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The answer index counts rows from zero, so a value of 2 marks the third part of the
            // split text as right.
            auto item = AnswerItem::initIsCorrect(static_cast<int>(i) == correct);
            item->setBackgroundColor(Keelbase::ThemeView::bg());
            item->titleLabel->setText(list[i]);
            item->addTarget(
                [weak](platform::UIControl& sender, const platform::UIEvent*) {
                    // The cast holds because this handler is attached to AnswerItem controls only.
                    if (auto screen = weak.lock()) screen->selectOption(static_cast<AnswerItem&>(sender));
                },
                platform::UIControlEventTouchUpInside);
            constraints::makeConstraints(item->bg, [&](ConstraintMaker& make) {
                make.top().equalToSuperview().offset(8);
                make.bottom().left().equalToSuperview();
                make.width().equalTo(width);
            });
            constraints::makeConstraints(item->titleLabel, [](ConstraintMaker& make) {
                make.top().equalToSuperview().offset(16);
                // The label's insets give the background its height, and the background with its
                // top gap of 8 gives the row its height. A text 20 points high makes a background
                // of 52 and a row of 60.
                make.bottom().equalToSuperview().offset(-16);
                make.left().equalToSuperview().offset(12);
                make.right().equalToSuperview().offset(-12);
            });
            constraints::makeConstraints(item->selectedIcon, [&](ConstraintMaker& make) {
                make.width().height().equalTo(16);
                make.right().equalToSuperview();
                make.top().equalTo(of(item->bg).top());
            });
            optionsBg->addArrangedSubview(item);
            items.push_back(item);
        }
        return;
    }
    // Reached only when no question is left. The screen is popped before the host is told, so the
    // callback starts with the closing already under way.
    popBack(*this, true);
    if (onAnwserback) onAnwserback();
}

// At most one row stays selected: the tapped row flips and the others are cleared. If row 1 is
// right, tapping row 0 marks it wrong and leaves the button off, tapping row 1 clears row 0 and
// turns the button on, and tapping row 1 again turns it off.
void EXAnswersVc::selectOption(AnswerItem& tapped) {
    for (const auto& item : items) {
        if (item.get() == &tapped) {
            item->setSelected(!item->isSelected());
        } else {
            item->setSelected(false);
        }
    }
    // Read after the loop, because the tap may just have unselected the right answer.
    nextBtn->setEnabled(tapped.isCorrect && tapped.isSelected());
}

// The index moves first, since showQuestion draws whatever it points at. The button is then
// switched off so that the new question needs its own right answer.
void EXAnswersVc::nextQuestion() {
    ++currentIdx;
    showQuestion();
    nextBtn->setEnabled(false);
}

// A reply that cannot be turned into a record gives a default one with an empty status, so callers
// get no separate sign of failure.
EXAgreementEtfModel EXAgreementEtfModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAgreementEtfModel>(d).value_or(EXAgreementEtfModel{});
}

}  // namespace Tradehall
