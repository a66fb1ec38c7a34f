#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace ExchangeSim {

// Identity verification: the levels and what each allows, the photos a user
// uploaded, a real-name submission that stays under review until the control
// path approves or rejects it, the outside verification settings the client
// routes by, and the registry of outside games that may ask for a sign-in.
// The account's "authLevel" in its profile follows the review ("0" under
// review, "1" approved). Each operation takes the account (the session's key).
class Identity {
public:
    using Refusal = Accounts::Refusal;
    using Done = Accounts::Done;
    template <class T>
    using Outcome = Accounts::Outcome<T>;

    static constexpr std::string_view kMissing = "10001";
    static constexpr std::string_view kBadImage = "10071";
    static constexpr std::string_view kUnknownPhoto = "10072";
    static constexpr std::string_view kUnderReview = "10073";
    static constexpr std::string_view kAlreadyVerified = "10074";
    static constexpr std::string_view kBadCertificate = "10075";
    static constexpr std::string_view kUnknownGame = "10081";
    // Past this a photo is refused: a phone's upload is compressed to about 500 KB.
    static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;

    enum class Review { none, pending, approved, rejected };

    struct Submission {
        std::string countryCode, certificateType, userName, familyName, name, certificateNumber;
        std::string firstPhoto, secondPhoto, thirdPhoto, numberCode;
    };

    // One level of the list as the user sees it.
    struct LevelRecord {
        int current = 0;
        Words showName;
        std::string sumsubLevel;
        int authConfigId = 0;
        std::string authConfigName = "PLATFORM";
        std::string requirementsReference;
        int depositStatus = 0;
        int c2cStatus = 0;
        std::string withdrawAmount = "0";
        int status = 0;  // 0 not verified, 1 verified, 2 under review
        Words preLevelName;
        // Why the last submission for this level was not approved; empty otherwise.
        Words remark;
    };

    struct Equity {
        std::string withdrawAmount = "0";
        std::string canUseAmount = "0";
        int c2cStatus = 0;
        std::string depositStatus = "0";
    };

    // What the token request and the configuration answer.
    struct KycToken {
        std::string openAuto = "0", language = "en_US", limitFlag = "0", limitMsg, toKenUrl, toResultUrl;
    };
    struct KycConfig {
        std::string openSingPass = "0", verfyTemplet = "1", h5_templet2_url, h5_singpass_url;
    };

    struct Game {
        std::string gameId, gameName, gameScheme;
    };
    struct GameGrant {
        std::string account, gameId, token;
    };

    // The demo account starts verified; every other account unverified.
    explicit Identity(std::shared_ptr<Accounts> accounts);

    // Keeps an uploaded photo (Base64 of a JPEG) and answers its file name.
    Outcome<std::string> storeImage(const std::string& account, const std::string& base64);
    // The JPEG bytes of a stored image, by the name `storeImage` gave it.
    std::optional<std::string> image(const std::string& name) const;
    // A submission with three of the account's own photos; under review until decided.
    Outcome<Done> submit(const std::string& account, const Submission& submission);
    // The control path's decision on a pending submission.
    Outcome<Done> approve(const std::string& account);
    // A refusal says why (the photos could not be read, unless given): the
    // hook (the exchange's messages) hears of it.
    Outcome<Done> reject(const std::string& account, Words reason = {});
    void onRefusal(std::function<void(const std::string& account, const Words& reason)> hook);
    // The control path's own word on an account: verified, or not (its
    // document ran out), when it may send its documents again.
    void setVerified(const std::string& account, bool verified);

    Review review(const std::string& account) const;
    std::optional<Submission> submissionOf(const std::string& account) const;
    std::vector<LevelRecord> levels(const std::string& account) const;
    Equity equity(const std::string& account) const;

    KycToken kycToken(const std::string& account) const;
    KycConfig kycConfig() const;
    void setKycToken(KycToken token);
    void setKycConfig(KycConfig config);

    // A game registered by its id; unknown ids are refused.
    Outcome<Game> game(const std::string& gameId) const;
    // The user's grant of a sign-in to a registered game with its token.
    Outcome<Game> authoriseGame(const std::string& account, const std::string& gameId, const std::string& token);
    void registerGame(Game game);
    std::vector<GameGrant> grants() const;

private:
    struct Person {
        Review review = Review::none;
        Words refusal;
        std::optional<Submission> submission;
        std::set<std::string> photos;
    };
    Person& person(const std::string& account);
    const Person* find(const std::string& account) const;
    Review reviewLocked(const std::string& account) const;
    void setAuthLevel(const std::string& account, const char* level);

    std::shared_ptr<Accounts> accounts_;
    std::function<void(const std::string&, const Words&)> refusalHook_;
    mutable std::mutex mutex_;
    std::map<std::string, Person> people_;
    std::map<std::string, Game> games_;
    std::vector<GameGrant> grants_;
    KycToken token_;
    KycConfig config_;
    std::size_t photoCount_ = 0;
    std::map<std::string, std::string> images_;  // by name, the JPEG bytes
};

}  // namespace ExchangeSim
