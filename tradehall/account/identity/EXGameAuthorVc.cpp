#include "tradehall/account/identity/EXGameAuthorVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

std::string gameText(const platform::Value::Object& d, std::string_view key) {
    const auto* v = d.find(key);
    return v && v->string() ? *v->string() : std::string();
}

std::optional<std::string> pendingGameValue(std::string_view key) {
    const auto& para = EXGameJumpManager::shareInstance().paraDic;
    if (!para) return std::nullopt;
    const auto it = para->find(std::string(key));
    if (it == para->end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<platform::UILabel> gameLabel(const std::string& text, platform::UIColorPtr color) {
    auto label = platform::UILabel::create();
    label->setText(text);
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(std::move(color));
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

EXGameInfoModel EXGameInfoModel::fromDictionary(const platform::Value::Object& d) {
    return {gameText(d, "gameId"), gameText(d, "gameName"), gameText(d, "gameScheme")};
}

std::optional<std::string> EXGameAuthorVc::returnUrl(const std::string& scheme) {
    if (scheme.empty()) return std::nullopt;
    const std::string text = scheme + "://";
    const auto url = platform::URL::parse(text);
    if (!url || url->scheme() != scheme) return std::nullopt;
    return text;
}

std::string EXGameAuthorVc::maskedNumber(const std::string& number) {
    if (number.size() <= 4) return std::string(number.size(), '*');
    return number.substr(0, 2) + std::string(number.size() - 4, '*') + number.substr(number.size() - 2);
}

void EXGameAuthorVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(platform::UIColor::blackColor()->colorWithAlphaComponent(0.4));
    auto panel = platform::UIView::create();
    panel->setBackgroundColor(Keelbase::ThemeView::bg());
    panel->layer()->setCornerRadius(10);
    panel->setTag(1);
    view()->addSubview(panel);
    thirdLab = gameLabel(LanguageTools::getString("game_thirdAuthorLogin"), Keelbase::ThemeLabel::colorLite());
    thirdLab->setFont(Keelbase::ThemeFont::H3Bold());
    nickLab = gameLabel(LanguageTools::getString("otcSafeAlert_action_nickname"), Keelbase::ThemeLabel::colorMedium());
    phoneNumLab =
        gameLabel(maskedNumber(UserInfoEntity::sharedInstance()->mobileNumber), Keelbase::ThemeLabel::colorLite());
    applyLab = gameLabel(LanguageTools::getString("game_applyInfo"), Keelbase::ThemeLabel::colorMedium());
    applyGetLab = gameLabel(LanguageTools::getString("game_applyDetail"), Keelbase::ThemeLabel::colorMedium());
    // Nothing of what the caller says it is shows until the exchange names the game.
    gameNameLab = gameLabel("", Keelbase::ThemeLabel::colorLite());
    auto allow = EXButton::create();
    allow->setSelectStyle(EXButtonStyles::blueColor);
    allow->setTitle(LanguageTools::getString("game_authorLogin"), platform::UIControlStateNormal);
    allow->setEnabled(false);
    authorLoginBtn = allow;
    cancleBtn = platform::UIButton::create();
    cancleBtn->setTitle(LanguageTools::getString("game_refuse"), platform::UIControlStateNormal);
    cancleBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             thirdLab, gameNameLab, nickLab, phoneNumLab, applyLab, applyGetLab, authorLoginBtn, cancleBtn})
        panel->addSubview(v);
    std::weak_ptr<EXGameAuthorVc> weak = std::static_pointer_cast<EXGameAuthorVc>(shared_from_this());
    authorLoginBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->author();
        },
        platform::UIControlEventTouchUpInside);
    cancleBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancle();
        },
        platform::UIControlEventTouchUpInside);
    resolveGame();
}

void EXGameAuthorVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    const auto size = view()->bounds().size;
    const platform::CGFloat panelHeight = 360;
    auto panel = view()->viewWithTag(1);
    if (!panel) return;
    panel->setFrame({20, (size.height - panelHeight) / 2, size.width - 40, panelHeight});
    const platform::CGFloat w = size.width - 40 - 40;
    thirdLab->setFrame({20, 24, w, 28});
    gameNameLab->setFrame({20, 62, w, 22});
    nickLab->setFrame({20, 98, w / 2, 20});
    phoneNumLab->setFrame({20 + w / 2, 98, w / 2, 20});
    applyLab->setFrame({20, 130, w, 20});
    applyGetLab->setFrame({20, 154, w, 44});
    authorLoginBtn->setFrame({20, 230, w, 44});
    cancleBtn->setFrame({20, 284, w, 44});
    authorLoginBtn->layoutIfNeeded();
    cancleBtn->layoutIfNeeded();
}

void EXGameAuthorVc::resolveGame() {
    const auto gameId = pendingGameValue("gameId");
    if (!gameId || gameId->empty()) return;
    std::weak_ptr<EXGameAuthorVc> weak = std::static_pointer_cast<EXGameAuthorVc>(shared_from_this());
    vm_->resolve(
        *gameId,
        [weak](const EXGameInfoModel& info) {
            auto self = weak.lock();
            if (!self) return;
            self->game = info;
            self->gameNameLab->setText(info.gameName);
            self->authorLoginBtn->setEnabled(true);
        },
        [weak] {
            // A game the exchange does not know is refused: its request goes.
            if (auto self = weak.lock()) self->close();
        });
}

void EXGameAuthorVc::author() {
    const auto gameId = pendingGameValue("gameId");
    const auto gameToken = pendingGameValue("gameToken");
    if (!gameId || !gameToken || !game) return;
    std::weak_ptr<EXGameAuthorVc> weak = std::static_pointer_cast<EXGameAuthorVc>(shared_from_this());
    (void)vm_->author(*gameId, *gameToken, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto url = returnUrl(self->game->gameScheme)) platform::UIApplicationURLs::open(*url);
        self->close();
    });
}

void EXGameAuthorVc::cancle() {
    close();
}

void EXGameAuthorVc::close() {
    EXGameJumpManager::shareInstance().paraDic.reset();
    dismissViewControllerAnimated(true);
}

}  // namespace Tradehall
