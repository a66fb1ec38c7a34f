/*
 * Holds the state of identity verification in memory, behind one mutex. A photo is stored under a
 * fresh name, a submission names three such photos and turns the account's review to pending, and
 * a decision then approves or rejects it; a rejected account may submit again. The levels and the
 * withdrawal allowance are worked out from the review at each call and never stored. Changes of
 * review are passed on to the account's profile. Games, their sign-in grants and the outside page
 * settings sit beside this under the same lock.
 */
#include "exchange-sim/identity/Identity.hpp"

#include <openssl/evp.h>

#include <cctype>

namespace ExchangeSim {

namespace {

Identity::Refusal identityRefusal(std::string_view code, std::string msg) {
    return {std::string(code), std::move(msg)};
}

// The bytes of Base64 text, none when it is not Base64.
std::optional<std::string> identityDecode(const std::string& text) {
    // Padded Base64 comes in groups of four characters, so "QUI" without its "=" is refused here.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // For "/9j/4A==" the decoder reports 6 bytes; the two "=" bring that down to the 4 real ones,
    // FF D8 FF E0.
    std::size_t size = static_cast<std::size_t>(n);
    // The block decoder counts the padding as data.
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) --size;
    out.resize(size);
    return out;
}

// Looks only at the opening marker, FF D8 FF, and asks for at least five bytes; the picture itself
// is not decoded.
bool identityIsJpeg(const std::string& bytes) {
    return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool identityBlank(const std::string& text) {
    // The bytes are read as unsigned because std::isspace is undefined for negative values, which
    // UTF-8 names would give where char is signed.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

Identity::Identity(std::shared_ptr<Accounts> accounts) : accounts_(std::move(accounts)) {
    people_[std::string(Accounts::kDemoEmail)].review = Review::approved;
    registerGame({"1001", "Star Miner", "starminer"});
    registerGame({"1002", "Harbour Tycoon", "harbourtycoon"});
}

// Makes an empty entry, with review none, for an account not seen before. The caller holds mutex_
// and uses the reference only while it does.
Identity::Person& Identity::person(const std::string& account) {
    return people_[account];
}

// Unlike `person`, adds nothing to the map, so the const readers can use it. The pointer is good
// only while mutex_ is held.
const Identity::Person* Identity::find(const std::string& account) const {
    const auto it = people_.find(account);
    return it == people_.end() ? nullptr : &it->second;
}

// For callers that already hold mutex_: it is not recursive, so calling `review` from them would
// lock it twice.
Identity::Review Identity::reviewLocked(const std::string& account) const {
    const auto* p = find(account);
    return p ? p->review : Review::none;
}

// The value goes over wrapped in double quotes, so level 1 is passed as the three characters "1"
// with its quotes. Callers hold mutex_ here, so nothing that setProfileField runs may call back
// into this object on the same thread.
void Identity::setAuthLevel(const std::string& account, const char* level) {
    if (accounts_) accounts_->setProfileField(account, "authLevel", std::string("\"") + level + "\"");
}

Identity::Outcome<std::string> Identity::storeImage(const std::string& account, const std::string& base64) {
    if (base64.empty()) return identityRefusal(kMissing, "Image required");
    // Checked on the text, before any decoding. 4194304 bytes make 1398101 full groups of three
    // and one byte over; the added 4 is the group for that last byte, which gives a limit of
    // 5592408 characters.
    if (base64.size() > kMaxImageBytes / 3 * 4 + 4) return identityRefusal(kBadImage, "Image too large");
    const auto bytes = identityDecode(base64);
    if (!bytes || !identityIsJpeg(*bytes)) return identityRefusal(kBadImage, "Not a JPEG image");
    // Taken only after the decoding, so a large upload does not hold up other requests.
    std::lock_guard lock(mutex_);
    // The counter only grows, so the same picture sent twice gets two names, such as "kyc/1.jpg"
    // and "kyc/2.jpg". The name goes into the account's own set, which `submit` checks, and the
    // bytes into the shared map, which `image` reads.
    const std::string name = "kyc/" + std::to_string(++photoCount_) + ".jpg";
    person(account).photos.insert(name);
    images_[name] = *bytes;
    return name;
}

std::optional<std::string> Identity::image(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = images_.find(name);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

Identity::Outcome<Identity::Done> Identity::submit(const std::string& account, const Submission& s) {
    if (identityBlank(s.countryCode) || identityBlank(s.certificateNumber) || identityBlank(s.numberCode))
        return identityRefusal(kMissing, "Country and certificate number required");
    const bool oneName = !identityBlank(s.userName);
    const bool twoNames = !identityBlank(s.familyName) || !identityBlank(s.name);
    // Equal flags mean that neither form of the name was given or that both were; each is refused.
    // A userName together with a familyName sets both flags, for instance.
    if (oneName == twoNames)
        return identityRefusal(kMissing, "Give either the full name or the family and given names");
    if (s.certificateType != "1" && s.certificateType != "2" && s.certificateType != "3" && s.certificateType != "4")
        return identityRefusal(kBadCertificate, "Unknown certificate type");
    // These sizes count bytes, not characters: in UTF-8 a Chinese character usually takes three,
    // so 200 leaves room for about 66.
    if (s.userName.size() > 200 || s.familyName.size() > 200 || s.name.size() > 200 || s.certificateNumber.size() > 35)
        return identityRefusal(kMissing, "Too long");
    std::lock_guard lock(mutex_);
    auto& p = person(account);
    if (p.review == Review::pending) return identityRefusal(kUnderReview, "Your documents are under review");
    if (p.review == Review::approved) return identityRefusal(kAlreadyVerified, "Your identity is verified already");
    // A photo counts only if this same account uploaded it; a name from another account's upload
    // is refused like an unknown one.
    for (const auto* photo : {&s.firstPhoto, &s.secondPhoto, &s.thirdPhoto})
        if (!p.photos.contains(*photo)) return identityRefusal(kUnknownPhoto, "Please upload the photos again");
    p.review = Review::pending;
    p.submission = s;
    setAuthLevel(account, "0");
    return Done{};
}

Identity::Outcome<Identity::Done> Identity::approve(const std::string& account) {
    std::lock_guard lock(mutex_);
    auto& p = person(account);
    // An account never seen has review none, so it is refused here too.
    if (p.review != Review::pending) return identityRefusal(kMissing, "Nothing under review");
    p.review = Review::approved;
    setAuthLevel(account, "1");
    return Done{};
}

Identity::Outcome<Identity::Done> Identity::reject(const std::string& account, Words reason) {
    // An empty English text replaces both languages, even when a Chinese one was given. With only
    // English given, as the control path does, the Chinese takes the same words.
    if (reason.en.empty()) reason = {"The photos of the document could not be read.", "证件照片无法识别。"};
    if (reason.zh.empty()) reason.zh = reason.en;
    std::function<void(const std::string&, const Words&)> hook;
    {
        std::lock_guard lock(mutex_);
        auto& p = person(account);
        if (p.review != Review::pending) return identityRefusal(kMissing, "Nothing under review");
        p.review = Review::rejected;
        p.refusal = reason;
        setAuthLevel(account, "2");
        // Copied under the lock and called after it is released, so the hook may call back into
        // this object, to read the review for example, without locking mutex_ twice.
        hook = refusalHook_;
    }
    if (hook) hook(account, reason);
    return Done{};
}

// Works from any state, with no pending submission needed. The photos stay in the account's set,
// so a later `submit` may name them again.
void Identity::setVerified(const std::string& account, bool verified) {
    std::lock_guard lock(mutex_);
    auto& p = person(account);
    p.review = verified ? Review::approved : Review::none;
    p.submission.reset();
    if (verified) setAuthLevel(account, "1");
}

void Identity::onRefusal(std::function<void(const std::string& account, const Words& reason)> hook) {
    std::lock_guard lock(mutex_);
    refusalHook_ = std::move(hook);
}

Identity::Review Identity::review(const std::string& account) const {
    std::lock_guard lock(mutex_);
    return reviewLocked(account);
}

std::optional<Identity::Submission> Identity::submissionOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto* p = find(account);
    return p ? p->submission : std::nullopt;
}

std::vector<Identity::LevelRecord> Identity::levels(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const Review review = reviewLocked(account);
    const bool verified = review == Review::approved;
    LevelRecord base;
    // Exactly one record is current: level 1 once approved, otherwise this base record, also while
    // a submission is pending or after a refusal.
    base.current = verified ? 0 : 1;
    base.showName = {"Unverified", "未认证"};
    base.sumsubLevel = "basic-level";
    base.requirementsReference = "REGISTRATION_SUCCESSFUL";
    base.status = 1;
    LevelRecord one;
    one.current = verified ? 1 : 0;
    one.showName = {"Level 1", "初级认证"};
    one.sumsubLevel = "id-level";
    one.authConfigId = 1;
    one.requirementsReference = "APPLICANT_DATA,IDENTITY_DOCUMENT,SELFIE";
    one.depositStatus = 1;
    one.c2cStatus = 1;
    one.withdrawAmount = "100000";
    // A refusal gives 0, the same as never having submitted; the remark below is what tells the
    // two apart.
    one.status = verified ? 1 : review == Review::pending ? 2 : 0;
    if (review == Review::rejected)
        if (const auto* p = find(account)) one.remark = p->refusal;
    LevelRecord two;
    two.showName = {"Level 2", "高级认证"};
    two.sumsubLevel = "address-level";
    two.authConfigId = 2;
    two.authConfigName = "SUMSUB";
    two.requirementsReference = "PROOF_OF_RESIDENCE,QUESTIONNAIRE";
    two.depositStatus = 1;
    two.c2cStatus = 1;
    two.withdrawAmount = "1000000";
    // The second level opens once the first is passed.
    if (!verified) two.preLevelName = one.showName;
    return {base, one, two};
}

Identity::Equity Identity::equity(const std::string& account) const {
    std::lock_guard lock(mutex_);
    Equity e;
    if (reviewLocked(account) == Review::approved) {
        e.withdrawAmount = "100000";
        e.canUseAmount = "100000";
        e.c2cStatus = 1;
        e.depositStatus = "1";
    }
    return e;
}

Identity::KycToken Identity::kycToken(const std::string& account) const {
    std::lock_guard lock(mutex_);
    // A copy, so the user's part is added to the answer and not to the stored address. For an
    // address ending in "/kyc", a 16-character account and three photos stored so far, the ending
    // becomes "/kyc?user=16-3".
    KycToken t = token_;
    // A one-time page per request, for this user.
    if (!t.toKenUrl.empty())
        t.toKenUrl += (t.toKenUrl.find('?') == std::string::npos ? "?" : "&") + std::string("user=") +
                      std::to_string(account.size()) + "-" + std::to_string(photoCount_);
    return t;
}

Identity::KycConfig Identity::kycConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}

void Identity::setKycToken(KycToken token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void Identity::setKycConfig(KycConfig config) {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

Identity::Outcome<Identity::Game> Identity::game(const std::string& gameId) const {
    std::lock_guard lock(mutex_);
    const auto it = games_.find(gameId);
    if (it == games_.end()) return identityRefusal(kUnknownGame, "Unknown game");
    return it->second;
}

Identity::Outcome<Identity::Game> Identity::authoriseGame(const std::string& account, const std::string& gameId,
                                                          const std::string& token) {
    std::lock_guard lock(mutex_);
    const auto it = games_.find(gameId);
    if (it == games_.end()) return identityRefusal(kUnknownGame, "Unknown game");
    if (identityBlank(token)) return identityRefusal(kMissing, "Game token required");
    // Grants are appended, never merged: a second sign-in to the same game adds a second entry.
    grants_.push_back({account, gameId, token});
    return it->second;
}

void Identity::registerGame(Game game) {
    std::lock_guard lock(mutex_);
    // The key is copied from gameId before the move happens, since the move is done inside the
    // assignment itself. An id registered again replaces the earlier game.
    games_[game.gameId] = std::move(game);
}

std::vector<Identity::GameGrant> Identity::grants() const {
    std::lock_guard lock(mutex_);
    return grants_;
}

}  // namespace ExchangeSim
