#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "sdk/economy/currency.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using Json = nlohmann::json;
using Tolvane::Economy::CurrencyCollection;

std::shared_ptr<Tolvane::Economy::Currency> Cash() {
    return CurrencyCollection::GetCurrency("Cash");
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

/// The balances and items in a store of the closed game, as a careless tool changes them: the new
/// bytes get their own checksum, so only what they say can tell the damage.
class StoredPurse {
public:
    explicit StoredPurse(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_store), SQLITE_OK);
    }
    ~StoredPurse() { sqlite3_close(_store); }

    std::string Read() {
        sqlite3_stmt* read = Prepare("SELECT data FROM records WHERE identifier = '@economy'");
        EXPECT_EQ(sqlite3_step(read), SQLITE_ROW);
        std::string bytes(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                          sqlite3_column_bytes(read, 0));
        sqlite3_finalize(read);
        return bytes;
    }
    void Write(const std::string& bytes) {
        sqlite3_stmt* write =
            Prepare("UPDATE records SET data = ?, crc = ? WHERE identifier = '@economy'");
        sqlite3_bind_blob(write, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(write, 2, Crc32(bytes));
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
    }
    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(_store, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    /// The records whose identifier is `LIKE` this.
    int Count(const char* pattern) {
        sqlite3_stmt* count = Prepare("SELECT count(*) FROM records WHERE identifier LIKE ?");
        sqlite3_bind_text(count, 1, pattern, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(count), SQLITE_ROW);
        const int found = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        return found;
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(_store, sql, -1, &statement, nullptr), SQLITE_OK);
        return statement;
    }

    sqlite3* _store = nullptr;
};

using Damage = std::function<std::string(const std::string&)>;

/// Sets one value of the document.
Damage Setting(Json::json_pointer field, Json value) {
    return [=](const std::string& document) {
        Json changed = Json::parse(document);
        changed[field] = value;
        return changed.dump();
    };
}

/// Puts `text` in place of the value of `field`, as JSON has no way to say it.
Damage Writing(const std::string& field, const std::string& text) {
    return [=](const std::string& document) {
        const size_t start = document.find("\"" + field + "\":") + field.size() + 3;
        return document.substr(0, start) + text +
               document.substr(document.find_first_of(",}", start));
    };
}

struct Kind {
    const char* name;
    Damage damage;
};

const std::vector<Kind>& Damages() {
    static const std::vector<Kind> kinds{
        {"cut short", [](const std::string& document) { return document.substr(0, 100); }},
        {"a balance as text", Setting("/purses/Cash/balance"_json_pointer, "lots")},
        {"a balance as NaN", Writing("balance", "NaN")},
        {"nested far too deep",
         [](const std::string&) {
             return "{\"items\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
         }},
        {"a negative balance", Setting("/purses/Pucks/balance"_json_pointer, -5)},
        {"a balance too large for any number", Setting("/purses/Cash/balance"_json_pointer, 1e308)},
        {"a balance beyond 64 bits",
         Setting("/purses/Cash/balance"_json_pointer, 18'446'744'073'709'551'611u)},
        {"experience beyond 32 bits", Setting("/xp"_json_pointer, int64_t{1} << 40)},
        {"a time reached far ahead",
         Setting("/latestTime"_json_pointer, 9'000'000'000'000'000'000)},
    };
    return kinds;
}

class StoredHoldingsTest : public SdkTest {
protected:
    StoredPurse Device() { return StoredPurse(options.dataFolder / "tolvane/device.db"); }
    StoredPurse Cloud() { return StoredPurse(options.dataFolder / "tolvane/cloud.db"); }
    /// Spends some cash, so that new holdings would show, and closes the game once it is uploaded.
    int64_t SpendAndClose(int64_t amount) {
        StartCloud();
        const int64_t left = Cash()->DeductCurrency("test", amount);
        CloudServices::SyncImmediately();
        Pump();
        Shutdown();
        return left;
    }
};

TEST_F(StoredHoldingsTest, HoldingsThatDoNotReadAreReplacedByTheCloudsCopyAndKept) {
    ExpectError("are damaged");
    int asides = 0;
    for (const Kind& kind : Damages()) {
        SCOPED_TRACE(kind.name);
        const int64_t cash = SpendAndClose(10);
        Device().Write(kind.damage(Device().Read()));
        Reopen();
        EXPECT_EQ(Cash()->Balance(), cash);
        EXPECT_FALSE(CurrencyCollection::TakeHoldingsLostNotice());
        // The next upload leaves the cloud's copy as it was, and sends the damaged bytes beside it.
        StartCloud();
        CloudServices::SyncImmediately();
        Pump();
        Shutdown();
        EXPECT_EQ(Json::parse(Cloud().Read())["purses"]["Cash"]["balance"], cash);
        EXPECT_EQ(Device().Count("@economy.damaged-%"), ++asides);
        // Mended on the device, so the next start has them without the cloud.
        Reopen();
        Native::tolvaneSimulation_setOffline(true);
        EXPECT_EQ(Cash()->Balance(), cash);
        Native::tolvaneSimulation_setOffline(false);
    }
}

TEST_F(StoredHoldingsTest, HoldingsThatReadNeitherHereNorInTheCloudBeginAnewAndSaySo) {
    ExpectError("are damaged");
    ExpectError("is damaged too");
    const struct {
        const char* name;
        std::function<void(StoredPurse& device, StoredPurse& cloud)> damage;
    } cases[] = {
        {"both copies read as no holdings",
         [](StoredPurse& device, StoredPurse& cloud) {
             device.Write(Setting("/purses/Cash/balance"_json_pointer, "lots")(device.Read()));
             cloud.Write(Setting("/purses/Pucks/balance"_json_pointer, -5)(cloud.Read()));
         }},
        {"a wrong checksum here, and the cloud's copy cut short",
         [](StoredPurse& device, StoredPurse& cloud) {
             device.Run("UPDATE records SET crc = crc + 1 WHERE identifier = '@economy'");
             cloud.Write(cloud.Read().substr(0, 100));
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SpendAndClose(300);
        {
            StoredPurse device = Device(), cloud = Cloud();
            device.Run("DELETE FROM records WHERE identifier LIKE '@economy.%'");
            test.damage(device, cloud);
        }
        Reopen();
        EXPECT_EQ(Cash()->Balance(), 1000);
        EXPECT_TRUE(CurrencyCollection::TakeHoldingsLostNotice());
        EXPECT_FALSE(CurrencyCollection::TakeHoldingsLostNotice());
        // The bytes of both copies are kept.
        Shutdown();
        EXPECT_EQ(Device().Count("@economy.%"), 2);
        // The new holdings read, and are no news.
        Reopen();
        EXPECT_EQ(Cash()->Balance(), 1000);
        EXPECT_FALSE(CurrencyCollection::TakeHoldingsLostNotice());
    }
}

}  // namespace

TEST_F(StoredHoldingsTest, ABalanceAboveWhatItsCurrencyNowHoldsIsBroughtDownToItAndKept) {
    // As after a content update that lowers a maximum: the purse reads, and nothing is set aside.
    SpendAndClose(10);
    Device().Write(Setting("/purses/Cash/balance"_json_pointer, 1'000'000'000)(Device().Read()));
    Reopen();
    EXPECT_EQ(Cash()->Balance(), Cash()->MaximumBalance());
    EXPECT_FALSE(CurrencyCollection::TakeHoldingsLostNotice());
    Shutdown();
    EXPECT_EQ(Device().Count("@economy.damaged-%"), 0);
}

}  // namespace Testing
