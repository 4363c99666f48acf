#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The messages of the server's class that lists user files.
namespace Cloud::Rpc::CSUserFiles {

inline constexpr const char* kRpcClassName = "csuserfiles";
inline constexpr const char* kRpcMethodListFilesForCurrentUser = "listFilesForCurrentUser";
inline constexpr const char* kRpcMethodListFilesForAllUsers = "listFilesForAllUsers";

/// Each bound counts only with its flag set.
struct RpcRequestFileFilter {
    void SetPathFilter(std::string pathFilter);
    void SetRelativeDateFilter(int32_t relativeDays);
    void SetFileSizeFilter(int32_t minSize, int32_t maxSize);

    bool HasPathFilter = false;
    std::string PathFilter;  ///< a regular expression that a path must contain a match of
    bool HasRelativeDateFilter = false;
    int32_t DateFilterRelativeDays = 0;
    bool HasFileSizeFilter = false;
    int32_t FileSizeFilterMinimum = 0, FileSizeFilterMaximum = 0;  ///< bytes
};

struct RpcRequestListFilesForCurrentUser {
    RpcRequestFileFilter FileFilter;
    int32_t MaxFiles = 10;
    bool UseFileCache = true;
    bool UseTemporaryLocation = true;
};

struct RpcRequestListFilesForAllUsers : RpcRequestListFilesForCurrentUser {};

struct RpcResponseListFilesForCurrentUser {
    bool Success = false;
    std::vector<std::string> FileList;
};

struct RpcResponseListFilesForAllUsers {
    bool Success = false;
    std::vector<std::string> FileList;
    std::vector<std::string> UserList;  ///< the owner of each file of `FileList`
};

}  // namespace Cloud::Rpc::CSUserFiles
