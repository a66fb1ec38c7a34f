/*
 * Runs the order chat in two modes chosen by type. The chat with the other party sends and
 * receives JSON frames over a web socket and merges them with a history request, while the
 * customer-service chat posts replies and refetches the whole list on a timer. Both put their rows
 * into the one OTCTalkDetailsView, which viewDidLoad connects to the sending methods. The order,
 * type, fromService and, for service, complainId must be set before the view loads, because the
 * title button, stream address and first requests are built from them then. Callbacks hold the
 * controller weakly and do nothing to it once it is gone.
 */
#include "tradehall/otc/OTCTalkVC.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/JsonText.hpp"
#include "keelbase/foundation/NSDataBase64.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Empty when there is no user entity; isOwnMessage relies on that to refuse messages.
std::string talkUserUid() {
    const auto user = UserInfoEntity::entity();
    return user ? user->uid : std::string();
}

// A message as the parties and the time it was sent with its text: a live
// message the history also holds is that one. Views into the rows, so a long
// history and a burst build no key texts.
struct MessageKey {
    // A short string keeps its characters inside the string object, so even moving a row would
    // leave these views pointing at the wrong memory. The rows must stay where they are while keys
    // exist. The time is the display text, so two stamps within the same second compare equal.
    std::string_view from, to, time, content;
    bool operator==(const MessageKey&) const = default;
};
struct MessageKeyHash {
    std::size_t operator()(const MessageKey& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.content);
        // Multiplying before mixing in the next part makes the order count, so a message from A to
        // B and the same text from B to A normally hash apart.
        for (const auto part : {k.from, k.to, k.time}) h = h * 1099511628211ull ^ std::hash<std::string_view>{}(part);
        return h;
    }
};
MessageKey messageKey(const OTCTalkEntity& e) {
    return {e.from, e.to, e.time, e.content};
}

}  // namespace

// Gives Base64 in the form that fits a URL: '-' and '_' replace '+' and '/', and the padding is
// cut off. "1001" encodes to "MTAwMQ==" and comes out as "MTAwMQ". If the encoder returns nothing,
// an empty text stays empty and another becomes "0".
std::string OTCTalkVC::strToBase64(const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto encoded = Keelbase::base64EncodedString(std::span<const std::uint8_t>(bytes, text.size()));
    if (!encoded) return text.empty() ? std::string() : "0";
    std::string out;
    for (const char c : *encoded) {
        if (c == '=') break;
        out.push_back(c == '+' ? '-' : c == '/' ? '_' : c);
    }
    return out;
}

// The user's own uid comes first. A dot does not occur in the encoded parts, so it separates them
// clearly: "1001" and "22" give "MTAwMQ.MjI".
std::string otcChatStreamPath(const std::string& myUid, const std::string& otherUid) {
    return OTCTalkVC::strToBase64(myUid) + "." + OTCTalkVC::strToBase64(otherUid);
}

// The fixed format keeps large times free of an exponent, which the shortest form could choose:
// 1e12 is written "1000000000000". A fraction is kept, so 1700000000123.5 stays "1700000000123.5".
// If the text does not fit the buffer the result is "0".
std::string otcChatTimeText(double timeMs) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, timeMs, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string otcChatFrame(const std::string& chatId, const std::string& from, const std::string& to,
                         const std::string& content, double timeMs, const std::string& orderId) {
    // The chat id and type sit outside, the message's own fields inside "message".
    // OTCTalkEntity::setEntityWithDict reads the same shape, so a key renamed here must be renamed
    // there.
    platform::Value::Object message;
    message.set("from", platform::Value(from));
    message.set("to", platform::Value(to));
    message.set("content", platform::Value(content));
    message.set("time", platform::Value(otcChatTimeText(timeMs)));
    message.set("orderId", platform::Value(orderId));
    platform::Value::Object frame;
    frame.set("type", platform::Value("message"));
    frame.set("chatId", platform::Value(chatId));
    frame.set("message", platform::Value(std::move(message)));
    return Keelbase::jsonDataFromDictToString(frame);
}

OTCTalkVC::~OTCTalkVC() {
    // The timer's callback would stop it too, but not before the next tick.
    if (timer) timer->invalidate();
}

// shared_from_this needs a shared_ptr that already owns the controller, so this cannot be called
// from the constructor, nor can the methods that use it.
std::weak_ptr<OTCTalkVC> OTCTalkVC::weakSelf() {
    return std::static_pointer_cast<OTCTalkVC>(shared_from_this());
}

const std::shared_ptr<XWebSocketManager>& OTCTalkVC::wsSharedInstance() {
    if (!ws_) {
        ws_ = XWebSocketManager::create();
        ws_->key = "dealSharedInstance";
        // The delegate is weak, so the socket manager does not keep the controller alive.
        ws_->webSocketDelegate =
            std::weak_ptr<DSWebSocketDelegate>(std::static_pointer_cast<OTCTalkVC>(shared_from_this()));
    }
    return ws_;
}

// Finds the other party's uid, which the stream address, outgoing frames and message filter depend
// on. It must run before viewDidLoad, which copies the order into the details view and opens the
// stream.
void OTCTalkVC::setDetailEntity(EXOTCOrderDetailModel entity) {
    detailEntity_ = std::move(entity);
    const auto me = UserInfoEntity::entity();
    if (!me) {
        // An empty uid makes isOwnMessage refuse messages until an order is set with a user
        // present.
        uid.clear();
        return;
    }
    // The user counts as the buyer unless the seller's uid is theirs. If the seller is "7" and the
    // user is "7", the buyer is the other party; for user "9" it is the seller.
    const bool userSells = detailEntity_.seller && detailEntity_.seller->uid == me->uid;
    const auto& other = userSells ? detailEntity_.buyer : detailEntity_.seller;
    uid = other ? other->uid : std::string();
}

const std::shared_ptr<OTCTalkDetailsView>& OTCTalkVC::talkDetailsView() {
    // Created on first use, so the rows and the input field can be reached whether or not the view
    // has loaded.
    if (!talkDetailsView_) talkDetailsView_ = OTCTalkDetailsView::create();
    return talkDetailsView_;
}

void OTCTalkVC::setNavCustomV() {
    setNavtype(NavType::listtitle);
    if (type == OTCTalkType::service) {
        setTitle(LanguageTools::getString("common_text_service"), nullptr, nullptr);
        return;
    }
    const auto me = UserInfoEntity::entity();
    // The same choice as in setDetailEntity, made again because the title needs the nickname and
    // uid holds just the id. Keep the two in step, or the title names one party while messages go
    // to the other.
    const bool userSells = me && detailEntity_.seller && detailEntity_.seller->uid == me->uid;
    const auto& other = userSells ? detailEntity_.buyer : detailEntity_.seller;
    setTitle(other ? other->otcNickName : std::string(), nullptr, nullptr);
}

void OTCTalkVC::configNavi() {
    setLastVC(true);
    // The button names the chat it leads to. It appears in the service chat and in a user chat
    // opened from there; in a user chat opened otherwise the title stays empty and no button is
    // made.
    std::string title;
    if (type == OTCTalkType::service)
        title = LanguageTools::getString("noun_otc_merchant");
    else if (fromService)
        title = LanguageTools::getString("common_text_service");
    if (title.empty()) return;
    auto button = platform::UIButton::create();
    button->setTitle(title, platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
    auto weak = weakSelf();
    button->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->rightItemAction();
        },
        platform::UIControlEventTouchUpInside);
    auto bar = navCustomView();
    bar->addSubview(button);
    constraints::makeConstraints(button, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(bar->popBtn());
        make.height().equalTo(30);
    });
}

void OTCTalkVC::rightItemAction() {
    auto nav = navigationController();
    if (!nav) return;
    // The service chat pushes a user chat marked fromService, and that one pops back instead of
    // pushing another service chat. Switching to and fro therefore does not pile up screens.
    if (type == OTCTalkType::service) {
        auto talk = OTCTalkVC::create();
        talk->type = OTCTalkType::user;
        talk->fromService = true;
        // Set before the push, since loading the view already reads the type, the mark and the
        // order.
        talk->setDetailEntity(detailEntity_);
        nav->pushViewController(talk, true);
    } else if (fromService) {
        nav->popViewControllerAnimated(true);
    }
}

void OTCTalkVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    configNavi();
    auto details = talkDetailsView();
    contentView()->addSubview(details);
    constraints::makeConstraints(details, [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    details->detailEntity = detailEntity_;
    details->type = type;
    auto weak = weakSelf();
    // The view holds these blocks and the controller holds the view, so a strong capture would
    // form a cycle and neither would be freed.
    details->talkInputView->clickSendBtnBlock = [weak](const std::string& text) {
        if (auto s = weak.lock()) s->sendMessage(text, "1");
    };
    details->talkInputView->clickImgBtnBlock = [weak] {
        if (auto s = weak.lock()) s->alerSheet();
    };
    // The service chat has no stream, so the timer is what brings in new replies. The first
    // request is made directly because a repeating timer waits one interval before it first fires.
    if (type == OTCTalkType::service) {
        getHistoryTalkRecord();
        timer = platform::Timer::scheduledTimer(kServiceRefreshSeconds, true, [weak](platform::Timer& t) {
            if (auto s = weak.lock())
                s->getHistoryTalkRecord();
            else
                t.invalidate();
        });
    } else {
        // The stream is opened without waiting for the history. A message that arrives before the
        // history reply is already in the rows, and mergedHistory keeps it.
        wsRequestData();
        getHistoryTalkRecord();
        // Frames carry no content type, so a picture's address would arrive as plain text; this
        // chat sends text alone.
        details->talkInputView->imgBtn->setHidden(true);
    }
}

void OTCTalkVC::wsRequestData() {
    const auto& base = EXNetworkDoctor::shared()->wsTalk;
    const auto url = base + otcChatStreamPath(talkUserUid(), uid);
    // Just the base goes to the log, because the rest of the address holds both uids in a form
    // that is easily decoded.
    platform::log(platform::LogLevel::Debug, "url = " + loggableURL(base));
    auto& ws = wsSharedInstance();
    // The manager is kept between connections, so without clearing, the headers of an earlier
    // attempt would be sent along with the new ones.
    ws->upgradeHeaders.clear();
    for (auto& header : OTCTalkVM::streamUpgradeHeaders(url)) ws->upgradeHeaders.push_back(std::move(header));
    ws->connect(url);
}

void OTCTalkVC::websocketDidConnect(XWebSocketManager&) {
    // On the first connection viewDidLoad has already asked for the history. On a later one the
    // request fetches what was sent while the stream was down, and the merge drops what is already
    // shown.
    if (connectedOnce_ && type == OTCTalkType::user) getHistoryTalkRecord();
    connectedOnce_ = true;
}

// True means the frame was handed to a connected socket, not that it was delivered. No row is
// added here: the user's own message appears when the stream returns it or a history reply holds
// it.
bool OTCTalkVC::sendStr(const std::string& text) {
    const auto& rows = talkDetailsView()->tableViewRowDatas;
    // The last row's chat id continues the conversation; a chat without rows sends an empty one.
    const auto chatId = rows.empty() ? std::string() : rows.back().chatId;
    // wallTime counts seconds and the frame carries milliseconds, hence the factor of 1000.
    const auto frame =
        otcChatFrame(chatId, talkUserUid(), uid, text, platform::RunLoop::wallTime() * 1000, detailEntity_.sequence);
    const auto& socket = wsSharedInstance()->socket;
    if (frame.empty() || !socket || !socket->isConnected()) return false;
    wsSharedInstance()->send(frame);
    return true;
}

// Returns the language key of the refusal, or nothing when the text may go. A text of exactly the
// limit is accepted. Counting graphemes makes an emoji built from several code points count as
// one, as the user sees it.
std::optional<std::string> OTCTalkVC::lengthRefusal(OTCTalkType type, const std::string& msg) {
    const auto count = platform::TextUnits::graphemeCount(msg);
    if (type == OTCTalkType::user && count > kUserLimit) return "otc_more_300";
    if (type == OTCTalkType::service && count > kServiceLimit) return "otc_more_500";
    return std::nullopt;
}

// The type "1" is typed text and "2" a picture's address, and both pass the length check. Typed
// text leaves the field here for the user chat, but for the service chat only in replyCreate's
// success callback.
void OTCTalkVC::sendMessage(const std::string& msg, const std::string& msgtype) {
    auto& field = talkDetailsView()->talkInputView->textField;
    if (const auto refusal = lengthRefusal(type, msg)) {
        EXAlert::showFail(LanguageTools::getString(*refusal), false, nullptr);
        return;
    }
    if (type == OTCTalkType::user) {
        // A frame no connection took is reported and the text kept for another try.
        if (!sendStr(msg)) {
            EXAlert::showFail(LanguageTools::getString("otc_chat_sendFail"), false, nullptr);
            return;
        }
        // A message that did not come from the field must not erase what is being typed.
        if (msgtype == "1") field->setText("");
        return;
    }
    OTCServiceEntity entity;
    entity.replayContent = msg;
    entity.contentType = msgtype;
    entity.userType = "2";
    replyCreate(entity);
}

void OTCTalkVC::replyCreate(const OTCServiceEntity& entity) {
    platform::Value::Object params;
    params.set("rqId", platform::Value(complainId));
    params.set("rqReplyContent", platform::Value(entity.replayContent));
    params.set("contentType", platform::Value(entity.contentType));
    auto weak = weakSelf();
    vm.replyCreate(
        std::move(params),
        [weak, entity](const platform::Value&) {
            auto s = weak.lock();
            if (!s) return;
            // The typed text leaves the field only once it was taken.
            auto& field = s->talkDetailsView()->talkInputView->textField;
            // The user may have typed on while the request was under way, so the field is emptied
            // just when it still holds the text that was sent.
            if (entity.contentType == "1" && field->text() == entity.replayContent) field->setText("");
            s->getHistoryTalkRecord();
        },
        [] { EXAlert::showFail(LanguageTools::getString("otc_chat_sendFail"), false, nullptr); });
}

// Accepts both directions between the two parties, for this order alone. With the user "7" and the
// other party "9", 7 to 9 and 9 to 7 pass and 7 to 8 does not. Empty uids are refused first, as
// they would match messages whose sender or receiver is missing.
bool OTCTalkVC::isOwnMessage(const OTCTalkEntity& entity) const {
    const auto me = talkUserUid();
    if (me.empty() || uid.empty() || entity.orderId != detailEntity_.sequence) return false;
    return (entity.from == me && entity.to == uid) || (entity.from == uid && entity.to == me);
}

// Keeps the history in its order and appends the live rows it lacks: history A, B with live B, C
// gives A, B, C. Nothing is sorted by time. Repeats within the history stay, while a live row
// equal to one already taken is dropped.
std::vector<OTCTalkEntity> OTCTalkVC::mergedHistory(std::vector<OTCTalkEntity> history,
                                                    std::vector<OTCTalkEntity> live) {
    // Reserved first: the keys view rows that then never move.
    history.reserve(history.size() + live.size());
    std::unordered_set<MessageKey, MessageKeyHash> seen;
    seen.reserve(history.size() + live.size());
    for (const auto& e : history) seen.insert(messageKey(e));
    for (auto& e : live) {
        if (seen.contains(messageKey(e))) continue;
        history.push_back(std::move(e));
        // The key is taken from the row's new place, because the live row it was moved from no
        // longer holds the texts.
        seen.insert(messageKey(history.back()));
    }
    return history;
}

// Called on loading, by the service timer, after a posted reply and on reconnecting, so it must
// bear being run repeatedly: the service list is replaced whole and the user history is merged.
void OTCTalkVC::getHistoryTalkRecord() {
    auto weak = weakSelf();
    if (type == OTCTalkType::service) {
        platform::Value::Object params;
        params.set("id", platform::Value(complainId));
        vm.detailsProblem(std::move(params), [weak](const platform::Value& reply) {
            auto s = weak.lock();
            const auto* data = reply.find("data");
            const auto* list = data && data->object() ? data->find("rqReplyList") : nullptr;
            // A reply without the list leaves the rows on screen as they were.
            if (!s || !list || !list->array()) return;
            std::vector<OTCServiceEntity> rows;
            for (const auto& item : *list->array()) {
                if (!item.object()) continue;
                OTCServiceEntity entry;
                entry.setEntityWithDict(*item.object());
                // An entry without content would show an empty bubble or picture, so it is left
                // out.
                if (!entry.replayContent.empty()) rows.push_back(std::move(entry));
            }
            s->talkDetailsView()->serviceTableViewRowDatas = std::move(rows);
            s->talkDetailsView()->reloadToBottom();
        });
        return;
    }
    platform::Value::Object params;
    params.set("fromId", platform::Value(talkUserUid()));
    params.set("toId", platform::Value(uid));
    params.set("orderId", platform::Value(detailEntity_.sequence));
    // The cast cuts the fraction off, as strToTimeString is given whole seconds here.
    params.set("uaTime",
               platform::Value(Keelbase::DateTools::strToTimeString(
                   std::to_string(static_cast<long long>(platform::RunLoop::wallTime())), "yyyy-MM-dd HH:mm:ss")));
    vm.chatMessage(std::move(params), [weak](const platform::Value& reply) {
        auto s = weak.lock();
        auto history = s ? s->historyRows(reply) : std::nullopt;
        if (!history) return;
        auto& rows = s->talkDetailsView()->tableViewRowDatas;
        // The old rows are moved into a by-value parameter before the result is assigned back, so
        // reading and writing the same vector does not clash. Messages received during the request
        // are among them.
        rows = mergedHistory(std::move(*history), std::move(rows));
        s->talkDetailsView()->reloadToBottom();
    });
}

// Nothing means the reply holds no list, and the caller then leaves the screen alone. An empty
// vector means a list without usable rows, which is still merged and reloaded.
std::optional<std::vector<OTCTalkEntity>> OTCTalkVC::historyRows(const platform::Value& reply) const {
    const auto* data = reply.find("data");
    if (!data || !data->array()) return std::nullopt;
    std::vector<OTCTalkEntity> history;
    history.reserve(data->array()->size());
    for (const auto& item : *data->array()) {
        if (!item.object()) continue;
        OTCTalkEntity entity;
        entity.setUserTalkEntity(*item.object());
        if (!entity.content.empty() && isOwnMessage(entity)) history.push_back(std::move(entity));
    }
    return history;
}

std::optional<OTCTalkEntity> OTCTalkVC::receivedMessage(const platform::Value::Object& frame) const {
    const auto* message = frame.find("message");
    if (!message || !message->object()) return std::nullopt;
    OTCTalkEntity entity;
    entity.setEntityWithDict(frame);
    // Only this order's messages between its two parties are kept.
    if (entity.content.empty() || !isOwnMessage(entity)) return std::nullopt;
    return entity;
}

// Returns an object whatever the text is, so the caller needs no failure branch. Text that does
// not parse, or that parses to something else such as an array, takes the fallback.
platform::Value::Object OTCTalkVC::dealContent(const std::string& text) {
    auto value = platform::json::parse(text);
    if (!value || !value->object()) {
        platform::Value::Object fallback;
        fallback.set("", platform::Value(""));
        return fallback;
    }
    // Moved out: a burst of frames copied each whole once more here.
    return std::move(*value->object());
}

void OTCTalkVC::websocketDidReceiveMessage(XWebSocketManager&, const std::string& text) {
    const auto frame = dealContent(text);
    auto details = talkDetailsView();
    auto& rows = details->tableViewRowDatas;
    if (auto entity = receivedMessage(frame)) {
        rows.push_back(std::move(*entity));
        details->tableView->reloadData();
        // No check for null is needed on "message": receivedMessage has just returned an entity,
        // which it does only when the frame has that object.
        const auto* from = frame.find("message")->find("from");
        const auto* chatId = frame.find("chatId");
        // When the user's own message comes back, its row takes the frame's chat id. sendStr reads
        // the id from the last row, so the next message carries it.
        if (from && from->string() && *from->string() == talkUserUid() && chatId && chatId->string())
            rows.back().chatId = *chatId->string();
    }
    details->scrollToBottom();
}

void OTCTalkVC::alerSheet() {
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(
        std::nullopt,
        {LanguageTools::getString("noun_camera_takeAlbum"), LanguageTools::getString("noun_camera_takephoto")}, -1);
    auto weak = weakSelf();
    // The index follows the order of the options above: 0 is the album, 1 the camera. Reordering
    // the titles means changing the tests here.
    sheet->actionIdxCallback = [weak](int index) {
        auto s = weak.lock();
        if (!s) return;
        if (index == 0) {
            Keelbase::EXImagePHPicker::shared().selectImageFromAlbumSuccess(
                [weak](std::shared_ptr<platform::UIImage> image) {
                    // The upload touches the controller and may show alerts, so it is moved to the
                    // main queue whichever thread the picker calls from.
                    platform::DispatchQueue::main().async([weak, image] {
                        if (auto v = weak.lock(); v && image) v->uploadImageWithImage(image);
                    });
                });
        } else if (index == 1) {
            // The delegate is set before the camera opens, because the photo comes back through
            // selectImageFinished. The album uses its own callback and does not pass through
            // there.
            s->pickerController->delegate = std::static_pointer_cast<EXImagePickerDelegate>(s);
            s->pickerController->openCamera(EXImagePicker::Host(std::weak_ptr<platform::UIViewController>(s)), {});
        }
    };
    EXAlert::showSheet(sheet, true, true, false);
}

void OTCTalkVC::selectImageFinished(const std::shared_ptr<platform::UIImage>& image) {
    if (!image) {
        EXAlert::showFail(LanguageTools::getString("otc_get_photo_error"), false, nullptr);
        return;
    }
    uploadImageWithImage(image);
}

// Sends the compressed picture as Base64 text inside the request, then sends the resulting address
// as a message of type "2". The picture itself does not travel through the chat.
void OTCTalkVC::uploadImageWithImage(const std::shared_ptr<platform::UIImage>& image) {
    if (!image) return;
    const auto jpeg = Keelbase::compressImage(*image);
    const auto encoded = Keelbase::base64EncodedString(std::span<const std::uint8_t>(jpeg.data(), jpeg.size()));
    if (!encoded) return;
    auto weak = weakSelf();
    UploadFileData::shared()
        .uploadImageData({{"imageData", platform::Value(*encoded)}})
        .subscribe([weak](const platform::Value& reply) {
            auto s = weak.lock();
            const auto* data = reply.find("data");
            if (!s || !data || !data->object()) return;
            const auto* filename = data->find("filename");
            const auto* base = data->find("base_image_url");
            // Both parts are needed and are joined without a separator: "img/" and "a.jpg" give
            // "img/a.jpg". Without either there is no address to send, so the user is told.
            if (!filename || !filename->string() || !base || !base->string()) {
                EXAlert::showFail(LanguageTools::getString("otc_picture_fail"), false, nullptr);
                return;
            }
            s->sendMessage(*base->string() + *filename->string(), "2");
        })
        .disposed(bag_);
}

}  // namespace Tradehall
