#include "engine/core/type_table.h"
#include "sdk/core/user_database_manager.h"
#include "sdk/sdk_test.h"

namespace Testing {

struct Tally : Tolvane::Cloud::CloudSaveData::IDataObject {
    void InitialiseToDefaults(Engine::Component*) override { goals = -1; }
    int goals = 0;
};
ENGINE_TYPE(Tally).Field("goals", &Tally::goals);

namespace {

using enum DataObjectManager::Status;
using SaveTest = SdkTest;

std::vector<uint8_t> RawData(const char* identifier) {
    return CloudServices::ReadCurrentUserCloudSaveDataObject(identifier)->RawData().value();
}

TEST_F(SaveTest, TheLastOfThreeSavesSurvivesAKillOnlineAndOffline) {
    for (const bool offline : {false, true}) {
        const std::string last = offline ? "third, offline" : "third";
        Shutdown();
        RunAndKill([&] {
            Native::tolvaneSimulation_setOffline(offline);
            StartCloud();
            for (const std::string& entry : {std::string("first"), std::string("second"), last})
                EXPECT_EQ(WriteDiary(entry), SaveSuccessful);
        });
        Reopen();
        EXPECT_EQ(GetDiary()->entry, last);
        EXPECT_EQ(Engine::FromNrbf<Diary>(RawData("diary"))->entry, last);
    }
}

TEST_F(SaveTest, WritesAreRefusedForTheRightReason) {
    const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject("never written");
    EXPECT_FALSE(record->HasValidRawData());
    const auto write = [&](const char* identifier, const std::string& user,
                           const std::string& dataId) {
        return CloudServices::WriteCloudSaveDataObject(identifier, user, dataId, {});
    };
    const std::string user = record->OwningUserID().value(), dataId = record->DataID().value();
    EXPECT_EQ(write("@economy", user, dataId), SaveFailed_InvalidIdentifier);
    EXPECT_EQ(write("x", "nobody", dataId), SaveFailed_InvalidUserID);
    EXPECT_EQ(write("x", user, "stale"), SaveFailed_InvalidDataID);
    StartCloud();
    SignIn("ann");
    SignIn("bob");
    EXPECT_EQ(write("x", user, dataId), SaveSuccessful_NotCurrentUser);

    ExpectError("not been retrived");
    ExpectError("type");
    EXPECT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Diary>("diary"),
              SaveFailed_InvalidIdentifier);
    GetDiary();
    EXPECT_EQ(DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>("diary"), nullptr);
    EXPECT_EQ(DataObjectManager::SetModifiedFullyManagedDataObject<Tally>("diary"),
              SaveFailed_TypeMismatch);
}

TEST_F(SaveTest, AFullDiskKeepsTheOldRecord) {
    WriteDiary("kept");
    Native::tolvaneSimulation_setDiskFull(true);
    EXPECT_EQ(WriteDiary("lost"), SaveFailed_WriteDataFailed);
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "kept");
}

TEST_F(SaveTest, UnreadableBytesAreKeptBeforeDefaultsReplaceThem) {
    WriteDiary("precious");
    const auto bytes = RawData("diary");
    Reopen();
    ExpectError("Exceptioned attempting to deserialse");
    EXPECT_EQ(DataObjectManager::GetOrCreateFullyManagedDataObject<Tally>("diary")->goals, -1);
    EXPECT_EQ(RawData("diary.unreadable-1"), bytes);
}

TEST_F(SaveTest, DatabaseValuesAreKeptApartByTableAndAttribute) {
    using Database = Tolvane::Cloud::UserDatabase::UserDatabaseManager;
    Database::SetDatabaseValueAsInt("ab", "c", 2'147'483'646);
    Database::IncrementDatabaseValue("ab", "c");
    Reopen();
    EXPECT_EQ(Database::GetValueAsInteger("ab", "c"), 2'147'483'647);
    EXPECT_EQ(Database::GetValueAsString("a", "bc"), std::nullopt);
}

}  // namespace

}  // namespace Testing
