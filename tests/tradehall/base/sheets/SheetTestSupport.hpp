#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace sheettest {

// The kit's presenter with a test's own words and language.
class WordsSheetUI : public Tradehall::KitSheetUI {
public:
    // The texts the test knows; any other key comes back unchanged.
    std::map<std::string, std::string> texts;
    // The language the test chose; the kit's when none.
    std::optional<std::string> phoneLanguage;

    std::string localized(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    }
    std::string language() override { return phoneLanguage ? *phoneLanguage : KitSheetUI::language(); }
};

// Hands in the kit's presenter with `texts` for as long as it lives.
struct ScopedWords {
    explicit ScopedWords(std::map<std::string, std::string> texts = {}) { ui->texts = std::move(texts); }
    std::shared_ptr<WordsSheetUI> ui = std::make_shared<WordsSheetUI>();
    Tradehall::ScopedSheetUI scope{ui};
};

// Stands in for the sheet presenter: shows a sheet at the bottom of a key
// window, logs every call in order and posts the closing notification.
struct FakePresenter {
    class Fake final : public WordsSheetUI {
    public:
        explicit Fake(FakePresenter& owner) : owner_(owner) {}
        void present(const std::shared_ptr<platform::UIView>& sheet) override { owner_.show(sheet); }
        void presentDatePicker(const std::shared_ptr<platform::UIView>& sheet) override {
            owner_.log.push_back("showDatePicker");
            owner_.show(sheet);
        }
        void dismiss() override {
            owner_.log.push_back("dismiss");
            if (owner_.shown) owner_.shown->removeFromSuperview();
            owner_.shown.reset();
            platform::NotificationCenter::defaultCenter().post(Tradehall::kSheetDismissedNotification);
        }
        void fail(const std::string& msg) override { owner_.log.push_back("fail:" + msg); }

    private:
        FakePresenter& owner_;
    };

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<platform::UIView> shown;
    std::vector<std::string> log;
    // The fake handed in by install(): its texts and language are the test's.
    std::shared_ptr<Fake> ui;

    void install() {
        window->makeKeyAndVisible();
        ui = std::make_shared<Fake>(*this);
        scope = std::make_unique<Tradehall::ScopedSheetUI>(ui);
    }
    void present(const std::shared_ptr<platform::UIView>& sheet) { Tradehall::SheetUI::shared().present(sheet); }
    void show(const std::shared_ptr<platform::UIView>& sheet) {
        shown = sheet;
        auto frame = sheet->frame();
        frame.origin = {0, 812 - frame.size.height};
        sheet->setFrame(frame);
        window->addSubview(sheet);
        window->layoutIfNeeded();
    }
    // Taps the centre of a view, through the window.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        auto frame = view->convertRectToView(view->bounds(), nullptr);
        window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }

private:
    std::unique_ptr<Tradehall::ScopedSheetUI> scope;
};

}  // namespace sheettest
