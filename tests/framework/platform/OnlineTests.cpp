#include "framework/platform/online/ChatService.h"
#include "framework/platform/online/IrcService.h"
#include "framework/platform/online/LeaderboardService.h"
#include "framework/platform/online/NonPersistentLeaderboardProvider.h"
#include "framework/platform/online/UserContentService.h"
#include "framework/platform/online/UserService.h"
#include "support/ServicesFixture.h"

namespace Tolvex::Platform {
namespace {

using namespace UserContent;
using enum ServiceResultCode;
using testing::ElementsAre;

using Online = ServicesFixture;

/// A platform on which one may log in, and on which each user's every datum is their name and the key.
struct Accounts final : IUserProvider, IUserHandle {
    bool IsServiceEnabled() const override { return true; }
    // Refuses requests until the test has finished the shared login with success.
    bool CanPerformRequests() const override { return login->IsDone() && login->IsSuccess(); }
    // Every request made here rests on the same result, so a single Finish completes all of them,
    // including those of UpdateUserData and PrefetchData.
    AsyncRequestPtr<> Login() override { return AsyncRequest<>::Create(login); }
    // The provider is its own user handle, so all ids lead to the same user.
    IUserHandle& GetLocalUser() override { return *this; }
    IUserHandle& GetUser(const UserId&) override { return *this; }
    DataFetchRequest<UserIds> GetFriends(std::span<const std::string>) override {
        return DataFetchRequest<UserIds>(UserIds{{"pia"}});
    }
    AsyncRequestPtr<> AddFriend(const UserId&) override { return AsyncRequest<>::CreateFinished(); }
    AsyncRequestPtr<> RemoveFriend(const UserId&) override { return AsyncRequest<>::CreateFinished(); }

    UserId Id() const override { return {"me"}; }
    DataFetchRequest<AnyValue> GetUserData(const std::string& key, TypeId) override {
        return DataFetchRequest<AnyValue>(AnyValue("my " + key));
    }
    AsyncRequestPtr<> UpdateUserData(const std::string&, const std::string&) override { return Login(); }
    AsyncRequestPtr<> PrefetchData(const std::string&) override { return Login(); }

    RequestResultPtr<> login = RequestResult<>::Create();
};

// Adding friends works and is recorded, while removing them times out, so a test can see that
// trouble here does not fail the main request.
struct Presence final : IUserStatusProvider {
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    AsyncRequestPtr<> Connect(const UserId&) override { return AsyncRequest<>::CreateFinished(); }
    OperationResult<> AddFriends(const UserIds& users) override {
        watched.insert(watched.end(), users.begin(), users.end());
        return {};
    }
    OperationResult<> RemoveFriends(const UserIds&) override { return Timeout; }
    OperationResult<UserStatus> GetUserStatus(const UserId&) override { return UserStatus(); }
    OperationResult<> SetUserStatus(const UserStatus&) override { return {}; }

    UserIds watched;
};

/// Notes the fields that it is given, and refuses the preview.
struct Update final : IUserContentUpdateHandle {
    // The field is noted before the answer is given, so a refused one appears in the list as well.
    bool Note(const char* field) {
        notes.emplace_back(field);
        return notes.back() != "preview";
    }

    bool SetItemTitle(const std::string&) override { return Note("title"); }
    bool SetItemDescription(const std::string&) override { return Note("description"); }
    bool SetItemTags(const std::vector<std::string>&) override { return Note("tags"); }
    bool SetItemMetaData(const std::string&) override { return Note("metadata"); }
    bool SetItemVisibility(UGCUpdateVisibility) override { return Note("visibility"); }
    bool SetItemPreview(const std::string&) override { return Note("preview"); }
    bool SetItemContent(const std::string&) override { return Note("content"); }
    float GetUploadProgress() const override { return 0.25f; }

    AsyncRequestPtr<UserContentSubmitResult> SubmitItemUpdate(const std::string&) override {
        // Only the call is recorded; the request stays open until the test finishes the
        // submission.
        Note("submit");
        return AsyncRequest<UserContentSubmitResult>::Create(submission);
    }

    std::vector<std::string> notes;
    RequestResultPtr<UserContentSubmitResult> submission = RequestResult<UserContentSubmitResult>::Create();
};

// Accepts its settings and fails only on sending, with a message and code that the test looks for
// later.
struct FailingQuery final : IUserContentRequestHandle {
    bool SetSearchText(const std::string&) override { return true; }
    bool SetReturnOnlyIDs(bool) override { return true; }
    AsyncRequestPtr<UserContentQueryResult> SendRequest() override {
        return AsyncRequest<UserContentQueryResult>::CreateFailResult("The catalogue is asleep", Timeout);
    }
};

// Hands out the same update handle each time, so the test can read its notes. Creating and reading
// items return null and are not for use in these tests.
struct Catalogue final : IUserContentProvider {
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    AsyncRequestPtr<CreateItemData> CreateItem(bool) override { return nullptr; }
    AsyncRequestPtr<ItemData> ReadUGCItem(const ItemId&) override { return nullptr; }

    OperationResult<std::shared_ptr<IUserContentUpdateHandle>>
    BeginUpdateItem(const UserContentId&) override {
        return {update};
    }
    OperationResult<std::shared_ptr<IUserContentItemHandle>> GetContentHandle(const UserContentId&) override {
        return OperationResult<std::shared_ptr<IUserContentItemHandle>>::Fail(InvalidID);
    }

    Query CreateQueryUGCDetailsRequest(const std::vector<UserContentId>&) override {
        // The returned query holds the only lasting ownership. The weak pointer merely watches,
        // and expires once the service has let go.
        const auto query = std::make_shared<FailingQuery>();
        lastQuery = query;
        return {query};
    }
    Query CreateQueryAllUGCRequest(UGCSortMode, UGCMatchingTypes, std::uint32_t) override {
        return Query::Fail();
    }
    Query CreateQuerySelfUGCRequest(UGCUserList, UGCMatchingTypes, UGCUserSortOrder, std::uint32_t) override {
        return Query::Fail();
    }
    Query CreateQueryUserUGCRequest(const AccountId&, UGCUserList, UGCMatchingTypes, UGCUserSortOrder,
                                    std::uint32_t) override {
        return Query::Fail();
    }

    std::shared_ptr<Update> update = std::make_shared<Update>();
    std::weak_ptr<FailingQuery> lastQuery;
};

TEST_F(Online, WithoutAServiceOrAProviderEveryCallIsRefusedAtOnce) {
    EXPECT_EQ(User::Login()->Result().ResultCode(), Disabled);
    EXPECT_EQ(User::GetFriends().RelevantCode(), Failure);
    EXPECT_EQ(User::GetLocalUserData<int>("age").RelevantCode(), Failure);
    EXPECT_EQ(Chat::JoinChannel(Chat::globalChannel)->Result().ResultCode(), Disabled);
    // With no service at all polling answers Failure; once a service without a provider is added
    // below, the same call answers Disabled.
    EXPECT_EQ(Chat::PollMessages("square").ResultCode(), Failure);
    EXPECT_EQ(Leaderboard::GetScoresFriends("sales")->Result().ResultCode(), Disabled);

    Add<ChatService>(nullptr);
    Add<IrcService>(nullptr);
    EXPECT_EQ(Chat::PollMessages("square").ResultCode(), Disabled);
    EXPECT_EQ(Chat::Connect({"me"})->Result().ResultCode(), Disabled);
    EXPECT_EQ(Irc::ReadChatLine().ResultCode(), Disabled);
    EXPECT_EQ(Add<UserContentService>(nullptr).SearchItems({}, {})->Result().ResultCode(), Disabled);
}

TEST_F(Online, LoggingInOpensTheAccountAndTroubleWithPresenceFailsNothing) {
    auto accounts = std::make_unique<Accounts>();
    auto presence = std::make_unique<Presence>();
    // Both are taken while the test still owns the doubles. Moving the unique pointers leaves the
    // objects where they are, so the reference to the list stays good while the service lives.
    const RequestResultPtr<> login = accounts->login;
    const UserIds& watched = presence->watched;
    Add<UserService>(std::move(accounts), std::move(presence));
    // Login has not finished, so the account is closed and the request is refused before it
    // reaches a provider.
    EXPECT_EQ(User::AddFriend({"corvin"})->Result().ResultCode(), AccessDenied);

    const auto loggingIn = User::Login();
    // Steps alone do not end the login, as it waits for the result that the test holds.
    Step(3);
    EXPECT_TRUE(loggingIn->KeepWaiting());
    login->Finish();
    EXPECT_TRUE(Await(loggingIn).IsValid());
    EXPECT_TRUE(Await(User::AddFriend({"corvin"})).IsValid());
    // "pia" comes from the friends list fetched on login and "corvin" from the later call. Had the
    // refused attempt been passed on, "corvin" would be listed twice.
    EXPECT_THAT(watched, ElementsAre(UserId{"pia"}, UserId{"corvin"}));

    // The account side succeeds, so the timeout from the presence side costs only a warning.
    EXPECT_TRUE(Await(User::RemoveFriend({"pia"})).IsValid());
    EXPECT_EQ(log.Take(LogLevel::Warning, "Failed to remove friend for status message updates (Timeout)"), 1);
    EXPECT_EQ(User::GetLocalUserData<std::string>("hat").BestData(), "my hat");
    // The provider would answer for any user, so this refusal of a default id comes from the
    // service.
    EXPECT_EQ(User::GetUserDataRaw({}, "hat").RelevantCode(), InvalidID);
}

TEST_F(Online, TheBoardInMemoryRanksEveryUploadLowestFirst) {
    Add<LeaderboardService>(std::make_unique<NonPersistentLeaderboardProvider>());
    EXPECT_EQ(Await(Leaderboard::UploadScore("sales", 1, false)).ResultCode(), NoMatch);
    EXPECT_EQ(log.Take(LogLevel::Error, "Leaderboard not found"), 1);

    // The same name is created twice: the first attempt succeeds and the second fails because the
    // board exists.
    for (const ServiceResultCode code : {Success, Failure}) {
        const auto creation = Leaderboard::CreateLeaderboard("sales", LeaderboardSortMethod::Descending,
                                                             LeaderboardDisplayType::Numeric);
        EXPECT_EQ(Await(creation).ResultCode(), code);
    }
    for (const int score : {30, 10, 20, 10})
        EXPECT_TRUE(Await(Leaderboard::UploadScore("sales", score, false)).IsValid());

    // Aborted before any step is taken, so the 99 must not appear among the ranks below.
    const auto abandoned = Leaderboard::UploadScore("sales", 99, false);
    abandoned->Abort();
    EXPECT_EQ(Await(abandoned).ResultCode(), Cancelled);

    std::vector<std::pair<int, int>> ranks;
    for (const LeaderboardEntryData& entry : Await(Leaderboard::GetScoresGlobal("sales", 5, 10)).Data())
        ranks.emplace_back(entry.globalRank, entry.score);
    // Every upload keeps its own entry, so the two scores of 10 take ranks 1 and 2 instead of
    // replacing each other or sharing a rank. Lower scores come first although the board was
    // created as Descending.
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{1, 10}, {2, 10}, {3, 20}, {4, 30}}));
}

TEST_F(Online, AnUpdateStopsAtARefusedFieldAndAFailedQueryIsReleased) {
    auto owned = std::make_unique<Catalogue>();
    const Catalogue& catalogue = *owned;
    auto& service = Add<UserContentService>(std::move(owned));

    EXPECT_EQ(Await(service.UpdateItem({"1"}, {}, UCUpdateFields::Everything, "")).ResultCode(), Failure);
    // The refusal of the preview ends the update, so neither content nor submit follows. The
    // exchange also empties the notes for the second update.
    EXPECT_THAT(std::exchange(catalogue.update->notes, {}),
                ElementsAre("title", "description", "tags", "metadata", "visibility", "preview"));

    // Fields are set in the service's own order, not that of the flags, so tags come before
    // content, and the fields left out are not touched.
    const auto update = service.UpdateItem({"1"}, {}, UCUpdateFields::Content | UCUpdateFields::Tags, "");
    // The submission is still open, so the progress is the one that the update handle reports.
    EXPECT_EQ(update->Progress(), 0.25f);
    catalogue.update->submission->Finish({});
    EXPECT_TRUE(Await(update).IsValid());
    EXPECT_THAT(catalogue.update->notes, ElementsAre("tags", "content", "submit"));

    EXPECT_EQ(service.DownloadItem({"2"}, false)->Result().ResultCode(), InvalidID);
    // The code and the logged message both come from FailingQuery, which shows that the service
    // passes on the cause.
    EXPECT_EQ(Await(service.GetItemDetails({})).ResultCode(), Timeout);
    EXPECT_EQ(log.Take(LogLevel::Error, "The catalogue is asleep"), 1);
    // Once the failed request is done, nothing may keep the query alive.
    EXPECT_TRUE(catalogue.lastQuery.expired());
}

} // namespace
} // namespace Tolvex::Platform
