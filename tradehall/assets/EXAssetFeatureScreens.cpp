/*
 * Builds the transfer, coin search and journal screens for callers that know only the base
 * interface. Each method creates a controller, copies the start values onto it and returns it
 * without presenting it, so the values are in place before the caller shows the screen.
 */
#include "tradehall/assets/EXAssetFeatureScreens.hpp"

#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXAssetFeatureScreens::transferScreen(const EXTransferStart& start) {
    auto transfer = EXAccountTransferVc::create();
    // The fields are copied one by one, so a field added to EXTransferStart reaches the screen
    // only with a line of its own here.
    transfer->transferFlow = start.transferFlow;
    transfer->symbol = start.symbol;
    transfer->coinMapName = start.coinMapName;
    transfer->coinName = start.coinName;
    transfer->otcModel = start.otcModel;
    transfer->isPopRoot = start.isPopRoot;
    transfer->isfromAsset = start.isfromAsset;
    return transfer;
}

std::shared_ptr<platform::UIViewController> EXAssetFeatureScreens::coinSearchScreen(const EXCoinSearchStart& start) {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = start.sourceType;
    picker->subsetCoinAccountType = start.subsetCoinAccountType;
    picker->needPush = start.needPush;
    picker->b2cOnEntityCallback = start.b2cOnEntityCallback;
    return picker;
}

std::shared_ptr<platform::UIViewController> EXAssetFeatureScreens::journalScreen(EXAccountType account) {
    auto journal = EXJournalAccountVc::create();
    journal->assetType = account;
    return journal;
}

}  // namespace Tradehall
