/*
 * Gives native callers the current user's id, names, summary, attendance and table values, and the
 * same kinds of detail for accounts behind user handles. Calls for the current user reach the
 * device through `Enter` and mostly read and write documents of `device.saves`. Calls with a
 * handle go through `WithUser`, which finds the account first and then reads from
 * `device.accounts`. The numeric table values are stored as text, so the double, integer and
 * increment calls all build on the string form.
 */
#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "backend/api/cloud.h"
#include "backend/cloud/summary.h"
#include "backend/core/blob.h"
#include "backend/library.h"
#include "backend/store/files.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

constexpr size_t kUserIdDigits = 16, kDisplayGroup = 4;

// When `Enter` yields no attendance, the result is one built from an empty record at time zero, so
// the getters below need no check of their own.
Attendance Attend() {
    const auto attendance =
        Enter([](Device& device) { return std::optional(device.link.Attend()); });
    return attendance.value_or(Attendance("", 0));
}

// The body gets the account that the token's id leads to. It can also be a pointer to a field of
// `Account`, in which case the field itself is the result.
template <class Body>
auto WithUser(Handle user, Body body) {
    return EnterWith(
        user, Kind::CloudUser,
        [](Device& device, const Token& token) { return device.accounts.Find(token.id); }, body);
}

/// The length keeps a table's name from running into the attribute's.
std::string ValueName(Utf8 table, Utf8 attribute) {
    // Table "ab" with attribute "c" gives "@value 2 abc", while "a" with "bc" gives "@value 1
    // abc". The leading '@' keeps these records apart from the game's own identifiers.
    return fmt::format("@value {} {}{}", TextOf(table).size(), TextOf(table), TextOf(attribute));
}

void LogActivity(const std::string& line) {
    Enter([&](Device& device) {
        AppendToJournal(device.context.folder / "activity.log", device.context.Now(),
                        device.saves.User() + " " + line);
    });
}

}  // namespace

StringHandle cloudServices_getCurrentUserID() {
    return Enter([](Device& device) { return LendString(device.saves.User()); });
}

StringHandle cloudServices_getDisplayUIDR() {
    return Enter([](Device& device) {
        std::string shown;
        for (size_t at = 0; const unsigned char digit : device.saves.User()) {
            // A dash goes before each group of four but the first: "0123456789abcdef" is shown as
            // "0123-4567-89AB-CDEF". The digit is an unsigned char because `toupper` is undefined
            // for negative values.
            if (at++ % kDisplayGroup == 0 && !shown.empty()) shown += '-';
            shown += static_cast<char>(std::toupper(digit));
        }
        return HandOverString(shown);
    });
}

StringHandle cloudServices_convertDisplayUIDToUserIDR(Utf8 displayUID) {
    std::string id = LowerCase(TextOf(displayUID));
    // Undoes the grouping and capitals of the display form. Only the form is checked, 16
    // hexadecimal digits, not whether such a user exists.
    std::erase_if(id, [](char letter) { return letter == '-' || letter == ' '; });
    return id.size() == kUserIdDigits && id.find_first_not_of("0123456789abcdef") == id.npos
               ? HandOverString(id)
               : nullptr;
}

StringHandle cloudServices_getGamerName() {
    return Enter([](Device& device) {
        return LendStringIfAny(device.saves.Document(Documents::kGamerName));
    });
}

void cloudServices_setGamerName(StringHandle name) {
    Enter([&](Device& device) {
        // An unchanged name is not written again.
        if (device.saves.Document(Documents::kGamerName) != TextOf(name))
            device.saves.SetDocument(Documents::kGamerName, TextOf(name));
    });
}

Handle cloudServices_getSummaryStatus() {
    return Enter([](Device& device) {
        return LendSummary(device, device.saves.User(), device.saves.Document(Documents::kSummary));
    });
}

void cloudServices_setSummaryStatus(Handle handle) {
    if (const Blob* blob = As<Blob>(handle))
        Enter([&](Device& device) {
            device.saves.SetDocument(Documents::kSummary, blob->content.Encode());
        });
}

void cloudServices_clearSummaryStatus() {
    // Stores an empty document instead of deleting the record; `Document` reads both as an empty
    // string.
    Enter([](Device& device) { device.saves.SetDocument(Documents::kSummary, ""); });
}

int32_t cloudServices_getDaysSinceInstall() {
    return Attend().Today();
}
int32_t cloudServices_getConsecutiveDaysOfUse() {
    return Attend().Consecutive();
}
int32_t cloudServices_getTotalRetainedDays() {
    return Attend().Total();
}
Bool cloudServices_wasActiveOnRetainedDay(int32_t day) {
    return Attend().WasActive(day);
}
int32_t cloudServices_getRetainedDayCount(int32_t firstDay, int32_t lastDay) {
    return Attend().CountActive(firstDay, lastDay);
}

uint8_t* cloudServices_getRetainedDayActivity(int32_t firstDay, int32_t lastDay) {
    constexpr int64_t kLongestRange = 1'000'000;
    // The difference is taken in 64 bits, since two 32-bit days can lie further apart than 32 bits
    // hold.
    if (int64_t{lastDay} - firstDay > kLongestRange) return nullptr;
    const Attendance attendance = Attend();
    Bytes days;
    // One byte for each day, both ends included: days 10 to 12 give three bytes, the first for day
    // 10. The 64-bit counter can step past the largest `lastDay` and end the loop. A range that
    // ends before it starts gives an empty buffer.
    for (int64_t day = firstDay; day <= lastDay; ++day) days.push_back(attendance.WasActive(day));
    return static_cast<uint8_t*>(HandOverBuffer(days.data(), days.size()));
}

StringHandle jxCloudUser_getUserID(Handle user) {
    return LendStringIfAny(WithUser(user, &Account::id));
}
StringHandle jxCloudUser_getDeviceLastPlayedOn(Handle user) {
    return LendStringIfAny(WithUser(user, &Account::savedByName));
}
Instant jxCloudUser_getFirstActivityTime(Handle user) {
    return WithUser(user, &Account::firstActivity);
}
Instant jxCloudUser_getLastActivityTime(Handle user) {
    return WithUser(user, &Account::lastActivity);
}

StringHandle jxCloudUser_getUserName(Handle user) {
    return WithUser(user, [](Device& device, const Account& account) {
        return LendStringIfAny(device.accounts.UserName(account.id));
    });
}

StringHandle jxCloudUser_getGamerName(Handle user) {
    return WithUser(user, [](Device& device, const Account& account) {
        return LendStringIfAny(device.accounts.Record(account.id, Documents::kGamerName));
    });
}

Handle jxCloudUser_getSummaryStatus(Handle user) {
    return WithUser(user, [](Device& device, const Account& account) {
        // The account's id is part of the loan's purpose, so summaries of different users do not
        // overwrite each other.
        return LendSummary(device, account.id,
                           device.accounts.Record(account.id, Documents::kSummary));
    });
}

int32_t jxCloudUser_getTotalRetainedDays(Handle user) {
    return WithUser(user, [](Device& device, const Account& account) {
        return Attendance(device.accounts.Record(account.id, Documents::kAttendance),
                          device.context.Now())
            .Total();
    });
}

void cloudServices_userDatabaseSetValueAsString(Utf8 table, Utf8 attribute, Utf8 value) {
    if (table && attribute && value)
        Enter(
            [&](Device& device) { device.saves.SetDocument(ValueName(table, attribute), value); });
}

void cloudServices_userDatabaseSetValueAsDouble(Utf8 table, Utf8 attribute, double value) {
    // The text is the shortest that reads back as the same double, and the temporary string lives
    // until the call returns.
    cloudServices_userDatabaseSetValueAsString(table, attribute, fmt::to_string(value).c_str());
}

void cloudServices_userDatabaseIncrementValue(Utf8 table, Utf8 attribute) {
    // The outer call puts the read and the write inside one `Enter`, so `Enter` has to allow
    // nesting. A value that was never set reads as 0 and becomes 1.
    Enter([&](Device&) {
        cloudServices_userDatabaseSetValueAsDouble(
            table, attribute, cloudServices_userDatabaseGetValueAsDouble(table, attribute) + 1);
    });
}

double cloudServices_userDatabaseGetValueAsDouble(Utf8 table, Utf8 attribute) {
    const std::string text =
        Enter([&](Device& device) { return device.saves.Document(ValueName(table, attribute)); });
    double value = 0;
    // `from_chars` leaves `value` at 0 if the text is empty, does not start with a number or is
    // out of range. It stops at the first character that does not fit, so "12abc" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int32_t cloudServices_userDatabaseGetValueAsInteger(Utf8 table, Utf8 attribute) {
    using Limits = std::numeric_limits<int32_t>;
    const double value = cloudServices_userDatabaseGetValueAsDouble(table, attribute);
    // NaN is handled first because clamping keeps it and converting it to an integer is undefined.
    // Other values are clamped and then lose their fraction: 2.9 gives 2, and 1e12 gives
    // 2147483647.
    return std::isnan(value)
               ? 0
               : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

StringHandle cloudServices_userDatabaseGetValueAsString(Utf8 table, Utf8 attribute) {
    // Uses `Read` and not `Document`, to tell a missing record, which returns null, from one that
    // is stored but empty.
    const auto text = Enter([&](Device& device) {
        return device.saves.Read(device.saves.User(), ValueName(table, attribute));
    });
    return text ? HandOverString(*text) : nullptr;
}

void cloudServices_clientActivityNotify(Utf8 eventID) {
    // The check has to come before the call, as a `std::string` cannot be built from null.
    if (eventID) LogActivity(eventID);
}

void cloudServices_clientActivityNotifyWithValue(Utf8 eventID, double value) {
    if (eventID) LogActivity(fmt::format("{} {}", eventID, value));
}

}  // namespace Tolvane::Native
