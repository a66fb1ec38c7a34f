/*
 * Drives the withdrawal address book by touch, from the list screen through the add screen and its
 * code sheet and back, and checks each change both on the screen and in the exchange's wallet.
 * openBook keeps the navigation controller that addAddress then uses to tell which screen is on
 * top, so a book must be opened before an address is added. One test covers adding and deleting
 * when rows move, the other how a tag is stored and shown.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/assets/deposits/EXCoinAddNewAddressVc.hpp"
#include "tradehall/assets/deposits/EXCoinAddressListVc.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

using namespace Tradehall;

namespace {

class AddressBookTouch : public wallettest::WalletOnline {
protected:
    // The symbol and main chain name are set before the screen is shown, as showing it is what
    // sends the list request.
    std::shared_ptr<EXCoinAddressListVc> openBook(const std::string& chain) {
        auto book = EXCoinAddressListVc::create();
        book->coinSymbol = chain;
        book->mainChainName = "USDT";
        nav = show(book);
        return book;
    }
    // Through the add-address screen, with the codes the account asks for.
    void addAddress(EXCoinAddressListVc& book, const std::string& address, const std::string& remark,
                    const std::string& tag = {}) {
        tap(*book.addNewAddressButton);
        std::shared_ptr<EXCoinAddNewAddressVc> add;
        // The cast gives null while the book is still on top, so the wait both detects the push
        // and keeps the new screen for the steps below.
        ASSERT_TRUE(settleUntil([&] { return (add = std::dynamic_pointer_cast<EXCoinAddNewAddressVc>(nav->topViewController())) != nullptr; }));
        EXPECT_FALSE(add->footerBar->confirmBtn->isEnabled());
        type(*add->emptyAddressView, add->emptyAddressView->withdrawAddress->input(), address);
        type(*add->emptyRemarkView, add->emptyRemarkView->remarkField->input(), remark);
        if (!tag.empty()) {
            // On a tagged chain the address and remark are not enough: confirm stays off until the
            // tag is typed as well.
            EXPECT_FALSE(add->footerBar->confirmBtn->isEnabled());
            type(*add->emptyTagView, add->emptyTagView->tagView->input(), tag);
        }
        ASSERT_TRUE(add->footerBar->confirmBtn->isEnabled());
        tap(*add->footerBar->confirmBtn);
        fillCodeSheet();
        // Returning to the very same book object is the sign that the save went through and the
        // add screen was popped.
        ASSERT_TRUE(settleUntil([&] { return nav->topViewController().get() == &book; }));
    }
    // Replaced by each openBook call and read by addAddress.
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(AddressBookTouch, AddsThroughTheCodeSheetAndDeletesByIdWhateverTheRowOrder) {
    auto book = openBook("USDT");
    ASSERT_TRUE(settleUntil([&] { return api->requestCount("addr/address_list") >= 1; }));
    EXPECT_TRUE(book->addressDatasource.empty());
    addAddress(*book, "0x1111111111111111111111111111111111111111", "cold");
    addAddress(*book, "0x2222222222222222222222222222222222222222", "hot");
    ASSERT_TRUE(settleUntil([&] { return book->addressDatasource.size() == 2; }));
    EXPECT_EQ(book->addressDatasource[0].label, "cold");
    EXPECT_EQ(wallet->addressBook(demo).size(), 2u);
    // The code sheet asked for the mailed code: the save carried it.
    EXPECT_FALSE(api->lastRequest("addr/add_withdraw_addr_v5")->textParam("emailValidCode").empty());
    EXPECT_EQ(api->lastRequest("addr/add_withdraw_addr_v5")->textParam("trustType"), "0");

    // A reload puts the rows in another order before the delete's reply:
    // the deleted address goes, not whatever sits at its old row.
    std::vector<AddressItem> deleted;
    book->onAddressDeleteCallback = [&](const AddressItem& item) { deleted.push_back(item); };
    // A copy, not a reference: the list is reversed and shortened below, and the id is still
    // needed for comparison afterwards.
    const auto cold = book->addressDatasource[0];
    auto swipe = book->trailingSwipeActionsConfigurationForRowAtIndexPath(*book->addressTable, {0, 0});
    ASSERT_TRUE(swipe && swipe->actions.size() == 1);
    EXPECT_EQ(swipe->actions[0]->title, "L:address_action_delete");
    // The handler is called directly instead of swiping. It only raises the confirmation alert;
    // the delete request waits for the alert's positive button.
    swipe->actions[0]->handler(*swipe->actions[0], *book->addressTable, [](bool) {});
    std::shared_ptr<EXNormalAlert> alert;
    ASSERT_TRUE(settleUntil([&] { return (alert = findView<EXNormalAlert>([](const EXNormalAlert&) { return true; })) != nullptr; }));
    // The order goes from cold, hot to hot, cold while the alert is open. Deleting by the
    // remembered row 0 would now remove hot, so only a delete by id leaves the right one.
    std::reverse(book->addressDatasource.begin(), book->addressDatasource.end());
    // The alert lives in EntryKit's window, so the touch has to be sent there and not to the
    // fixture's window.
    tap(*alert->positiveBtn, EntryKit::EntryDisplay::window());
    ASSERT_TRUE(settleUntil([&] { return book->addressDatasource.size() == 1; }));
    EXPECT_EQ(book->addressDatasource[0].label, "hot");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].id, cold.id);
    // The screen, the callback, the request and the wallet are checked separately, since a list
    // that looks right could still have sent the wrong id.
    EXPECT_EQ(api->lastRequest("addr/delete_withdraw_addr")->textParam("ids"), cold.id);
    ASSERT_EQ(wallet->addressBook(demo).size(), 1u);
    EXPECT_EQ(wallet->addressBook(demo)[0].label, "hot");
}

TEST_F(AddressBookTouch, ATaggedChainTakesTheTagInsideTheAddressAndShowsItOnItsOwnLine) {
    auto book = openBook("USDTTRC20");
    addAddress(*book, "TWxyzWxyzWxyzWxyzWxyzWxyzWxyzWxyz1", "exchange", "778899");
    ASSERT_TRUE(settleUntil([&] { return book->addressDatasource.size() == 1; }));
    // Address and tag travel as one string joined by an underscore, and the cell splits it again:
    // the part before the underscore goes to the address label and 778899 to the tag label.
    EXPECT_EQ(book->addressDatasource[0].address, "TWxyzWxyzWxyzWxyzWxyzWxyzWxyzWxyz1_778899");
    auto row = std::dynamic_pointer_cast<EXAddressListCell>(book->cellForRowAtIndexPath(*book->addressTable, {0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->verticalView->addressLabel->text(), "TWxyzWxyzWxyzWxyzWxyzWxyzWxyzWxyz1");
    EXPECT_EQ(row->verticalView->tagLabel->text(), "778899");
    EXPECT_TRUE(row->verticalView->tagLabel->superview() != nullptr);
    // The row's height has to leave room for the tag's extra line, so it is checked along with the
    // labels.
    EXPECT_EQ(book->heightForRowAtIndexPath(*book->addressTable, {0, 0}), 99);
}

}  // namespace
