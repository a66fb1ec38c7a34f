#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/Timer.hpp"
#include "tradehall/base/core/network/XWebSocketManager.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/OTCTalkDetailsView.hpp"
#include "tradehall/otc/OTCTalkVM.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Tradehall {

// The chat stream's address for two parties: the URL-safe Base64 of each
// uid, without padding, joined by ".", so that no uid can run into the other
// or change the path.
std::string otcChatStreamPath(const std::string& myUid, const std::string& otherUid);
// A chat frame as the client writes it: pretty-printed JSON, the time in
// milliseconds as the shortest decimal text of a double, no exponent.
std::string otcChatFrame(const std::string& chatId, const std::string& from, const std::string& to,
                         const std::string& content, double timeMs, const std::string& orderId);
std::string otcChatTimeText(double timeMs);

// The chat of one OTC order: with the counterparty over the chat stream, or
// with customer service about the order's appeal (text and pictures over
// HTTP, fetched again after each entry and every 60 s).
class OTCTalkVC : public NavCustomVC, public DSWebSocketDelegate, public EXImagePickerDelegate {
public:
    static constexpr double kServiceRefreshSeconds = 60;
    static constexpr std::size_t kUserLimit = 300;
    static constexpr std::size_t kServiceLimit = 500;

    static std::shared_ptr<OTCTalkVC> create() { return std::make_shared<OTCTalkVC>(); }
    ~OTCTalkVC() override;

    std::shared_ptr<platform::Timer> timer;
    std::string uid;
    OTCTalkType type = OTCTalkType::user;
    OTCTalkVM vm;
    std::string complainId;
    bool fromService = false;

    const std::shared_ptr<XWebSocketManager>& wsSharedInstance();
    const EXOTCOrderDetailModel& detailEntity() const { return detailEntity_; }
    // Also picks the counterparty: the buyer when the user sells, else the seller.
    void setDetailEntity(EXOTCOrderDetailModel entity);
    const std::shared_ptr<OTCTalkDetailsView>& talkDetailsView();

    void viewDidLoad() override;
    void setNavCustomV() override;
    void configNavi();
    void rightItemAction();
    void sendMessage(const std::string& msg, const std::string& msgtype);
    void replyCreate(const OTCServiceEntity& entity);
    void getHistoryTalkRecord();
    void alerSheet();
    void uploadImageWithImage(const std::shared_ptr<platform::UIImage>& image);
    void wsRequestData();
    static std::string strToBase64(const std::string& text);
    // False when no open connection took the frame.
    bool sendStr(const std::string& text);
    static platform::Value::Object dealContent(const std::string& text);

    // The message key of a text too long for the mode (user-perceived characters), none when it may go.
    static std::optional<std::string> lengthRefusal(OTCTalkType type, const std::string& msg);
    // Whether a received message belongs here: this order, between its two parties.
    bool isOwnMessage(const OTCTalkEntity& entity) const;
    // A stream frame as a row of this chat; none for a frame that is no
    // message, says nothing or belongs to another order or pair.
    std::optional<OTCTalkEntity> receivedMessage(const platform::Value::Object& frame) const;
    // The rows of a chat history reply (its "data" array); none when it holds no array.
    std::optional<std::vector<OTCTalkEntity>> historyRows(const platform::Value& reply) const;
    // The history, with the messages that arrived live and are not in it after it.
    static std::vector<OTCTalkEntity> mergedHistory(std::vector<OTCTalkEntity> history,
                                                    std::vector<OTCTalkEntity> live);

    std::shared_ptr<EXImagePicker> pickerController = EXImagePicker::create();

    // Every opening after the first fetches the history again, for what was
    // said while the stream was down.
    void websocketDidConnect(XWebSocketManager&) override;
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    void websocketDidReceiveMessage(XWebSocketManager&, const std::string& text) override;

private:
    std::weak_ptr<OTCTalkVC> weakSelf();
    std::shared_ptr<XWebSocketManager> ws_;
    std::shared_ptr<OTCTalkDetailsView> talkDetailsView_;
    EXOTCOrderDetailModel detailEntity_;
    bool connectedOnce_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
