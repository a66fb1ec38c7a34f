#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

namespace devhubtest {

// The texts of one row of a list.
struct Row {
    std::string text;
    std::string detail;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) {
    *os << "{\"" << row.text << "\", \"" << row.detail << "\"}";
}

// A developer screen as the only screen of a navigation controller in the
// key window, over the shipped theme, with empty settings, cache and
// presenter.
class ScreenFixture : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        storetest::freshDataFolder("devhub");
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        if (window) window->setRootViewController(nullptr);
        ThemeFixture::TearDown();
    }

    // Shows the screen and lets it appear.
    void show(const std::shared_ptr<platform::UIViewController>& screen) {
        nav = platform::UINavigationController::create(screen);
        window->setRootViewController(nav);
        settle();
    }
    // Lets transitions end and lays the window out.
    void settle() const {
        platform::RunLoop::advance(1);
        window->layoutIfNeeded();
    }

    static std::string text(const std::shared_ptr<platform::UILabel>& label) {
        return label ? label->text() : "<none>";
    }

    // Every row's texts of a table, section by section, as its data source gives them.
    static std::vector<std::vector<Row>> rows(platform::UITableView& table) {
        auto source = table.dataSource();
        std::vector<std::vector<Row>> out;
        if (!source) return out;
        for (int s = 0; s < source->numberOfSectionsInTableView(table); ++s) {
            out.emplace_back();
            for (int r = 0; r < source->numberOfRowsInSection(table, s); ++r) {
                auto cell = source->cellForRowAtIndexPath(table, {s, r});
                auto detail = cell->detailTextLabel();  // none in the default style
                out.back().push_back({cell->textLabel()->text(), detail ? detail->text() : std::string()});
            }
        }
        return out;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace devhubtest
