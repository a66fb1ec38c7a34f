/*
 * Drives the settings model against a simulated exchange and checks where a choice ends up: the
 * exchange's config, the device's store and the row on screen. Each case signs in a new user, lets
 * the first settings reply arrive, notes the state, calls `choose` and waits for the answer. A
 * choice has one of three outcomes: sent and taken, sent and refused, or not sent at all. The
 * device's store outlives a single case, so its keys are cleared between cases as well as around
 * the test.
 */
#include "swap/settings/EXSwapSettingVm.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::ContractSetType;
using Swap::EXSwapSettingVm;

std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// `choose` writes these keys and so does the settings reply; a value left by one case could pass
// for the result of the next.
constexpr const char* kStoredKeys[] = {"SL_HOLD_MODE", "EXS_UNIT_VOL", "EX_DATE_CYCLE", "swapComfirmAlert"};

// The settings' model against the simulator, each case with a user of its own.
class SettingsModel : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        ContractClientFixture::SetUp();
        for (const char* key : kStoredKeys) Swap::EXStoreData::clearObject(key);
    }
    // Waits before clearing, because a reply that lands after the clearing could store its values
    // again.
    void TearDown() override {
        settle();
        for (const char* key : kStoredKeys) Swap::EXStoreData::clearObject(key);
        ContractClientFixture::TearDown();
    }
    // Waits for the in-flight count to fall to zero, then runs what the last reply queued. A
    // failed ASSERT here leaves this helper only; the calling test goes on.
    void settle() {
        ASSERT_TRUE(RunLoop::runUntil([&] { return toasts->inFlight == 0; }, testsupport::kWait));
        RunLoop::runPending();
    }
    // A user with an account, and with an order resting on contract 1 when `resting`.
    void signIn(const std::string& token, bool resting) {
        logIn(token);
        users->openAccount(token);
        if (resting) {
            ASSERT_TRUE(placeLimitBuy(1, "100", "1").value);
        }
    }
};

TEST_F(SettingsModel, AChoiceIsStoredAndShownOnlyOnceTheExchangeTookIt) {
    struct Case {
        const char* name;
        ContractSetType row;
        int option;
        bool resting;  // an order rests, which locks the position mode
        bool sent;
        bool taken;
        const char* wireKey;  // what the exchange keeps afterwards
        const char* wireValue;
        // Index into `datalist`: 0 is the position mode, 1 the unit, 2 the confirmation and 4 the
        // period.
        std::size_t shownRow;
        const char* shownKey;
    };
    const Case cases[] = {
        {"hedged position mode", ContractSetType::positonMode, 1, false, true, true, "positionModel", "2", 0,
         "cp_contract_setting_text16"},
        {"position mode while an order rests", ContractSetType::positonMode, 1, true, true, false, "positionModel", "1",
         0, "cp_contract_setting_text15"},
        {"the unit's first option", ContractSetType::unit, 0, false, true, true, "coUnit", "2", 1, "cp_overview_text9"},
        {"a thirty-day period", ContractSetType::time, 3, false, true, true, "expireTime", "30", 4, "cp_extra_text141"},
        {"a period with no days", ContractSetType::time, 9, false, false, false, "expireTime", "", 4, nullptr},
        {"the confirmation stays on the device", ContractSetType::confirmAgain, 0, false, false, false, "", "", 2,
         nullptr},
    };
    // The number gives each case its own token (tok-set-1, tok-set-2 and so on), so the config
    // read back holds no earlier case's edits.
    int user = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : kStoredKeys) Swap::EXStoreData::clearObject(key);
        const std::string token = "tok-set-" + std::to_string(++user);
        signIn(token, c.resting);
        auto vm = EXSwapSettingVm::create();
        vm->currentID = 1;
        int redrawn = 0;
        vm->rowsChanged = [&] { ++redrawn; };
        vm->requestUserConfig();
        vm->reloadRows();
        settle();
        EXPECT_EQ(vm->isPositionModeCanSwitch, !c.resting);
        const std::string shownBefore = vm->datalist.at(c.shownRow).contentValue;
        // The settings reply stores the exchange's choices too.
        const char* storedKey = c.row == ContractSetType::positonMode ? "SL_HOLD_MODE"
                                : c.row == ContractSetType::unit      ? "EXS_UNIT_VOL"
                                                                      : "EX_DATE_CYCLE";
        // Read after the settings reply has been stored, so a refused choice is compared with that
        // value. The confirmation row falls through to the period's key, which is not compared
        // because an unsent case leaves the loop early.
        const auto storedBefore = platform::UserDefaults::standard().integer(storedKey);
        const auto edits = api->lastRequest("user/edit_user_page_config");
        // Loading the settings may have redrawn the rows already; from here on the count belongs
        // to the choice alone.
        redrawn = 0;

        // Stays empty when no answer comes, which is what an unsent choice must show; a refusal
        // sets it to false.
        std::optional<bool> answered;
        EXPECT_EQ(vm->choose(c.row, c.option, [&](bool taken) { answered = taken; }), c.sent);
        settle();
        if (!c.sent) {
            EXPECT_FALSE(answered);
            EXPECT_EQ(api->lastRequest("user/edit_user_page_config").has_value(), edits.has_value());
            EXPECT_EQ(redrawn, 0);
            EXPECT_EQ(vm->datalist.at(c.shownRow).contentValue, shownBefore);
            continue;
        }
        EXPECT_EQ(answered, c.taken);
        const auto sent = api->lastRequest("user/edit_user_page_config");
        ASSERT_TRUE(sent);
        EXPECT_EQ(users->config(token).at(c.wireKey).as_string(), c.wireValue);
        EXPECT_EQ(redrawn, c.taken ? 1 : 0);
        EXPECT_EQ(vm->datalist.at(c.shownRow).contentValue, text(c.shownKey));
        // The device keeps the option's index, not the exchange's value: the thirty-day period is
        // stored as 3 while the exchange holds "30".
        EXPECT_EQ(platform::UserDefaults::standard().integer(storedKey), c.taken ? c.option : storedBefore)
            << "stored only once taken";
        EXPECT_EQ(toasts->failures.empty(), c.taken) << "a refusal is shown";
        // The list is shared by the cases, so one refusal would make the next taken choice look
        // refused.
        toasts->failures.clear();
    }

    // The confirmation switch is stored at once, and the rows show it.
    auto vm = EXSwapSettingVm::create();
    for (bool open : {false, true}) {
        vm->setConfirmAgain(open);
        vm->reloadRows();
        EXPECT_EQ(vm->datalist.at(2).open, open);
    }
}

}  // namespace
