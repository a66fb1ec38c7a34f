#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/crawl/CrawlHistory.hpp"
#include "tests/journeys/crawl/ScreenCrawl.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

// The trading side as a person comes back to it after looking round: each
// P2P order opened by its own row (a list is otherwise tried by its first
// row of a kind, and a paid or appealed order looks like one left to pay),
// the futures positions and orders once the account holds them, and the P2P
// screens the authenticator guards once the person has bound it.
namespace journey {

using namespace crawl;
using platform::CGRect;
using platform::UIView;

namespace {

// Each phase here is short: it opens its screen itself and walks a few
// touches deep, on its own clock and in real time.
constexpr double kTradingClock = 150;
constexpr double kTradingRealSeconds = 20;
// However long the crawl took, the phases end inside the watchdog's bound, as the others do.
constexpr double kTradingRunSeconds = 270;
constexpr int kMenuOpenings = 8;
// The newest orders of the list each opened by its row: the appealed one, one paid, one left to pay.
constexpr std::size_t kOrderRows = 3;
// Where a screen's bar ends, in points from the top.
constexpr double kTradingBarBottom = 96;

// Whether the view lies in a view of the type named.
bool liesIn(const UIView& view, std::string_view type) {
    for (auto v = const_cast<UIView&>(view).superview(); v; v = v->superview())
        if (platform::viewTypeName(v.get()).find(type) != std::string::npos) return true;
    return false;
}

// Where the rows of that type show in the lists on screen, top first.
std::vector<CGRect> rowsOfType(std::string_view cellType) {
    std::vector<CGRect> out;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (auto table = std::dynamic_pointer_cast<platform::UITableView>(view)) {
            for (const auto& cell : table->visibleCells()) {
                if (platform::viewTypeName(cell.get()).find(cellType) == std::string::npos) continue;
                const CGRect f = shownFrame(*cell);
                if (f.size.height >= 20 && f.size.width >= 40) out.push_back(f);
            }
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window);
    std::sort(out.begin(), out.end(), [](const CGRect& a, const CGRect& b) { return a.origin.y < b.origin.y; });
    return out;
}

}  // namespace

bool ScreenCrawl::followTourWay(const std::string& key) {
    // The screen itself, else the quickest of those shown inside or over it.
    const std::vector<std::string>* best = nullptr;
    if (const auto exact = tourWays_.find(key); exact != tourWays_.end()) best = &exact->second;
    for (const auto& [found, way] : tourWays_)
        if (!best && found.starts_with(key)) best = &way;
    if (!best || !follow(*best)) return false;
    comeToRest();
    return stateKey().starts_with(key);
}

void ScreenCrawl::tradingPhase(const std::function<bool()>& open, int depth, int openings) {
    phaseEnds_ = platform::RunLoop::now() + kTradingClock;
    const auto real = [](double seconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    };
    phaseRealEnds_ =
        std::min(std::chrono::steady_clock::now() + real(kTradingRealSeconds), realStart_ + real(kTradingRunSeconds));
    auto skips = std::move(walkSkips_);
    walkSkips_ = nullptr;
    for (int i = 0; i < openings && !phaseOver(); ++i) {
        if (!toRoot()) break;
        const std::string root = stateKey();
        if (!open()) break;
        comeToRest();
        if (HasFatalFailure()) break;
        if (!inMode()) restoreMode();
        if (stateKey() == root) break;
        // The walk stays on what it opened: not back past its first screen, nor off to another tab.
        const std::string key = stateKey();
        const std::string first = key.substr(0, key.find_first_of("| "));
        walkSkips_ = [own = skips, first](const Control& c) {
            if (c.owner == "Tradehall::TabbarController") return true;
            const bool back =
                c.frame.origin.y < kTradingBarBottom && c.frame.origin.x < 60 &&
                (c.kind.ends_with("RepeatButton") || (c.kind.ends_with("UIButton") && c.words.starts_with("img:")));
            if (c.owner == first && back) return true;
            return own && own(c);
        };
        noteReached();
        lookOnce();
        if (walkHere(depth)) break;
    }
    walkSkips_ = nullptr;
}

void ScreenCrawl::tradingWays() {
    const auto unreached = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return !reachedClasses_.contains(n); });
    };
    const auto tapMiddle = [&](const CGRect& f) {
        tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    };

    // Each P2P order by its own row: one paid waits for its appeal, one
    // appealed holds its talk with the desk and the photo sent there.
    const auto ordersLeft = [&] {
        return unreached(
            {"Tradehall::EXOTCOrderAppealVc", "Tradehall::ImagePreviewVC", "Tradehall::EXOTCOrderDetailVC"});
    };
    if (ordersLeft()) {
        appealAPaidOrder(*this);
        for (std::size_t row = 0; row < kOrderRows && ordersLeft() && !HasFatalFailure(); ++row) {
            bool there = true;
            walked_.clear();
            tradingPhase(
                [&] {
                    if (!followTourWay("Tradehall::EXOTCHistoryListVc")) return there = false;
                    const auto rows = rowsOfType("EXOTCHistoryListCell");
                    if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl: %zu orders listed\n", rows.size());
                    if (row >= rows.size()) return there = false;
                    tapMiddle(rows[row]);
                    return true;
                },
                3);
            if (!there) break;
        }
    }

    // The grid bots below the grid form, which the tour's clock rarely leaves
    // it to scroll down to: a running bot's detail (its orders waiting and
    // done) by its row's button, and the history of those stopped.
    if (unreached({"Tradehall::EXQuantDetailContainer", "Tradehall::EXQuantPendingVC", "Tradehall::EXQuantDoneVC",
                   "Tradehall::EXQuantHistoryListVC"})) {
        const std::string detail = Tradehall::LanguageTools::getString("quant_view_detail");
        const std::string share = Tradehall::LanguageTools::getString("contract_share_label");
        walked_.clear();
        walkSkips_ = [detail, share](const Control& c) {
            // A bot's poster, shared from its row, leads off the way to its detail.
            if (c.words == share) return true;
            if (c.owner != "Tradehall::EXQuantTradeVC") return c.owner == "Tradehall::EXTradeHubController";
            const bool history = liesIn(*c.view, "EXQuantHeader") && c.kind.ends_with("UIButton");
            const bool opensDetail = liesIn(*c.view, "EXQuantOrderListCell") && c.words == detail;
            return !history && !opensDetail;
        };
        tradingPhase(
            [&] {
                if (!followTourWay("Tradehall::EXTradeHubController|Tradehall::EXQuantTradeVC")) return false;
                // Scrolled until the list's header and the first bot's buttons are in sight.
                for (int page = 0; page < 6; ++page) {
                    const auto controls = controlsNow();
                    if (std::any_of(controls.begin(), controls.end(), [&](const Control& c) {
                            return liesIn(*c.view, "EXQuantOrderListCell") && c.words == detail;
                        }))
                        return true;
                    if (!scrollOn()) break;
                }
                return true;
            },
            3);
    }

    // The futures positions and orders, once the account is open and holds
    // them: the list below the order form, its tabs and rows, and the menu.
    // By night the account was opened on its screen during the tour, after
    // the tour had tried these: its orders, settings and transfer records.
    // By night the account opened on its screen holds nothing yet: it takes a
    // position now, as by day before the tour, so that its stops and a filled
    // order's detail are audited by night and in the night run's language too.
    if (mode_.night && unreached({"Swap::EXStopProfitLossVc", "Swap::EXSwapDetailTransactionVC"})) {
        giveDemoAPosition(*this);
        if (HasFatalFailure()) return;
    }
    if (unreached({"Swap::EXStopProfitLossVc", "Swap::EXSwapDetailTransactionVC", "Swap::EXSwapAllTransactionsVC",
                   "Swap::EXSwapSettingVc", "Tradehall::EXSwapTransferRecordVc"})) {
        walked_.clear();
        walkSkips_ = [](const Control& c) {
            const bool menu = c.frame.origin.y < kTradingBarBottom && c.frame.origin.x > 320;
            // The list, its tabs' header, and the available amount, which opens the futures transfer.
            const bool kept = liesIn(*c.view, "EXContactHomeOrderListView") ||
                              liesIn(*c.view, "EXContractNewSectionHeaderView") ||
                              c.kind.find("EXContractNewSectionHeaderView") != std::string::npos ||
                              c.kind.find("EXAvailableView") != std::string::npos;
            return c.owner == "Swap::EXNewContractVc" && !menu && !kept;
        };
        tradingPhase(
            [&] {
                if (!followTourWay("Swap::EXNewContractVc")) return false;
                // Scrolled down to the list, whose first tab holds the positions.
                // The rows lie below the tabs: the tabs are brought up the screen first.
                for (int page = 0; page < 5; ++page) {
                    for (const auto& c : controlsNow())
                        if (c.kind.find("SegmentedTitleCell") != std::string::npos && c.frame.origin.y < 420) {
                            tapMiddle(c.frame);
                            return true;
                        }
                    if (!scrollOn()) break;
                }
                return true;
            },
            3);
    }

    // A filled order's detail, from the orders screen's history: its row is
    // touched on the contract's name, as the value rows under it take their own touches.
    if (unreached({"Swap::EXSwapDetailTransactionVC"})) {
        walked_.clear();
        tradingPhase(
            [&] {
                // The orders screen by the button at the end of the futures tab's list header.
                if (!followTourWay("Swap::EXNewContractVc")) return false;
                bool opened = false;
                for (int page = 0; page < 5 && !opened; ++page) {
                    for (const auto& c : controlsNow())
                        if (c.kind == "platform::UIButton" && c.frame.origin.x > 300 &&
                            liesIn(*c.view, "EXContractNewSectionHeaderView")) {
                            tapMiddle(c.frame);
                            comeToRest();
                            opened = true;
                            break;
                        }
                    if (!opened && !scrollOn()) break;
                }
                if (stateKey().find("Swap::EXSwapAllTransactionsVC") == std::string::npos) return false;
                // The history is the middle of the screen's three tabs.
                std::vector<CGRect> tabs;
                for (const auto& c : controlsNow())
                    if (c.kind.find("SegmentedTitleCell") != std::string::npos) tabs.push_back(c.frame);
                if (tabs.size() < 2) return false;
                std::sort(tabs.begin(), tabs.end(),
                          [](const CGRect& a, const CGRect& b) { return a.origin.x < b.origin.x; });
                tapMiddle(tabs[1]);
                comeToRest();
                const auto rows = rowsOfType("EXSwapLimitTransactionCell");
                if (std::getenv("CRAWL_LOG"))
                    std::fprintf(stderr, "crawl: %zu futures orders in the history\n", rows.size());
                if (rows.empty()) return false;
                tapAt({rows.front().midX(), rows.front().origin.y + 8});
                return true;
            },
            1);
    }

    // The futures menu's every item, the settings among them, each opened from the menu again.
    if (unreached({"Swap::EXSwapSettingVc"})) {
        walked_.clear();
        tradingPhase(
            [&] {
                if (!followTourWay("Swap::EXNewContractVc")) return false;
                for (const auto& c : controlsNow())
                    if (c.frame.origin.y < kTradingBarBottom && c.frame.origin.x > 320) {
                        tapMiddle(c.frame);
                        return true;
                    }
                return false;
            },
            0, kMenuOpenings);
    }

    // By day the person binds the authenticator too (the P2P basics ask for
    // it), and comes back to what it guards: the fund password, a new
    // payment method and a new advert, and to the authenticator's settings.
    // Unbound again after, as the run began.
    if (!mode_.night && unreached({"Tradehall::EXChangeOTCPWVC", "Tradehall::EXOTCSupportPaymentMethodVc",
                                   "Tradehall::EXPublishAdvertiseMarkVc", "Tradehall::EXGoogleOpenVC"})) {
        auto& accounts = exchange().accounts().model();
        const std::string demo(ExchangeSim::Accounts::kDemoEmail);
        accounts.setGoogleAuth(demo, true);
        restartProgram(false);
        settle(1);
        walked_.clear();
        // A row of the security centre, past the warning some rows give before a change.
        const auto securityRow = [&](const char* key) {
            return [&, key] {
                if (!followTourWay("Tradehall::EXSecurityCenterVC")) return false;
                const std::string title = Tradehall::LanguageTools::getString(key);
                const auto controls = controlsNow();
                const auto row = std::find_if(controls.begin(), controls.end(),
                                              [&](const Control& c) { return wordsOf(*c.view) == title; });
                if (row == controls.end()) return false;
                tapMiddle(row->frame);
                comeToRest();
                // The warning goes on by its last button, as the person reads it and goes on.
                std::optional<Control> goOn;
                for (const auto& c : controlsNow())
                    if (c.owner.starts_with("EntryKit::") && (!goOn || c.frame.origin.x > goOn->frame.origin.x))
                        goOn = c;
                if (goOn) tapMiddle(goOn->frame);
                return true;
            };
        };
        if (unreached({"Tradehall::EXChangeOTCPWVC"})) tradingPhase(securityRow("otc_text_pwd"), 1);
        if (unreached({"Tradehall::EXGoogleOpenVC"})) tradingPhase(securityRow("title_google_verified"), 0);
        if (unreached({"Tradehall::EXOTCSupportPaymentMethodVc"}))
            tradingPhase([&] { return followTourWay("Tradehall::EXOTCAvailablePaymentVc"); }, 1);
        if (unreached({"Tradehall::EXPublishAdvertiseMarkVc"}))
            tradingPhase([&] { return followTourWay("Tradehall::EXOTCManagerVC"); }, 1);
        accounts.setGoogleAuth(demo, false);
        if (toRoot()) {
            restartProgram(false);
            settle(1);
        }
    }

    // By night the person moves their second factor from the authenticator to
    // a phone, and comes back to what that changes: the phone's settings, the
    // authenticator's binding, and a game's consent, which asks for a phone.
    // Moved back after, as the run began.
    if (mode_.night &&
        unreached({"Tradehall::EXMoblieOneVC", "Tradehall::EXGoogleBindingVC", "Tradehall::EXGameAuthorVc"})) {
        auto& accounts = exchange().accounts().model();
        const std::string demo(ExchangeSim::Accounts::kDemoEmail);
        EXPECT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(accounts.setMobile(demo, "86", "13800138000")));
        accounts.setGoogleAuth(demo, false);
        restartProgram(false);
        settle(1);
        walked_.clear();
        if (unreached({"Tradehall::EXMoblieOneVC", "Tradehall::EXGoogleBindingVC"}))
            tradingPhase([&] { return followTourWay("Tradehall::EXSecurityCenterVC"); }, 0, kMenuOpenings);
        if (unreached({"Tradehall::EXGameAuthorVc"}))
            tradingPhase(
                [&] {
                    app->delegate()->openURL(
                        "gameJump://gameName=Star&gameId=1001&gameToken=crawl&gameScheme=starminer");
                    return true;
                },
                1);
        accounts.setGoogleAuth(demo, true);
        EXPECT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Done>(accounts.setMobile(demo, "", "")));
        if (toRoot()) {
            restartProgram(false);
            settle(1);
        }
    }
}

}  // namespace journey
