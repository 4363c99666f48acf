/*
 * Passes reads and writes of the user's table values straight to the cloud services. Nothing is
 * kept here, so a read asks the library again each time. Numbers are written as doubles, whichever
 * setter is used, and can be read back as an integer or a double.
 */
#pragma once

#include "backend/api/cloud.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Cloud::UserDatabase {

/// Small values of the current user, by table and attribute. A missing one reads as 0 or null.
class UserDatabaseManager {
public:
    // There is no separate integer write: the value is widened to double, which holds a 32-bit int
    // exactly.
    static void SetDatabaseValueAsInt(Text tableName, Text attributeName, int value) {
        SetDatabaseValueAsDouble(tableName, attributeName, value);
    }
    static void SetDatabaseValueAsDouble(Text tableName, Text attributeName, double value) {
        Call(Native::cloudServices_userDatabaseSetValueAsDouble, tableName, attributeName, value);
    }
    static void SetDatabaseValueAsString(Text tableName, Text attributeName, Text value) {
        Call(Native::cloudServices_userDatabaseSetValueAsString, tableName, attributeName, value);
    }
    static void IncrementDatabaseValue(Text tableName, Text attributeName) {
        Call(Native::cloudServices_userDatabaseIncrementValue, tableName, attributeName);
    }
    static int GetValueAsInteger(Text tableName, Text attributeName) {
        return Call(Native::cloudServices_userDatabaseGetValueAsInteger, tableName, attributeName);
    }
    static double GetValueAsDouble(Text tableName, Text attributeName) {
        return Call(Native::cloudServices_userDatabaseGetValueAsDouble, tableName, attributeName);
    }
    // The returned string handle is ours to release, hence TakeString and not BorrowedString.
    static NullableText GetValueAsString(Text tableName, Text attributeName) {
        return TakeString(
            Call(Native::cloudServices_userDatabaseGetValueAsString, tableName, attributeName));
    }
};

}  // namespace Tolvane::Cloud::UserDatabase
