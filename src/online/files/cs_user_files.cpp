/*
 * Registers the fields of the file-listing messages by name, and sets request filters so that a
 * value and the flag that enables it change together.
 */
#include "online/files/cs_user_files.h"

#include "engine/core/type_table.h"

namespace Cloud::Rpc::CSUserFiles {

ENGINE_TYPE(RpcRequestFileFilter)
    .Field("HasPathFilter", &RpcRequestFileFilter::HasPathFilter)
    .Field("PathFilter", &RpcRequestFileFilter::PathFilter)
    .Field("HasRelativeDateFilter", &RpcRequestFileFilter::HasRelativeDateFilter)
    .Field("DateFilterRelativeDays", &RpcRequestFileFilter::DateFilterRelativeDays)
    .Field("HasFileSizeFilter", &RpcRequestFileFilter::HasFileSizeFilter)
    .Field("FileSizeFilterMinimum", &RpcRequestFileFilter::FileSizeFilterMinimum)
    .Field("FileSizeFilterMaximum", &RpcRequestFileFilter::FileSizeFilterMaximum);

ENGINE_TYPE(RpcRequestListFilesForCurrentUser)
    .Field("FileFilter", &RpcRequestListFilesForCurrentUser::FileFilter)
    .Field("MaxFiles", &RpcRequestListFilesForCurrentUser::MaxFiles)
    .Field("UseFileCache", &RpcRequestListFilesForCurrentUser::UseFileCache)
    .Field("UseTemporaryLocation", &RpcRequestListFilesForCurrentUser::UseTemporaryLocation);

// Adds no fields of its own; those of the current-user request come from the base named here.
ENGINE_TYPE(RpcRequestListFilesForAllUsers, RpcRequestListFilesForCurrentUser);

ENGINE_TYPE(RpcResponseListFilesForCurrentUser)
    .Field("Success", &RpcResponseListFilesForCurrentUser::Success)
    .Field("FileList", &RpcResponseListFilesForCurrentUser::FileList);

// FileList and UserList run in parallel: the same index gives a file and its owner.
ENGINE_TYPE(RpcResponseListFilesForAllUsers)
    .Field("Success", &RpcResponseListFilesForAllUsers::Success)
    .Field("FileList", &RpcResponseListFilesForAllUsers::FileList)
    .Field("UserList", &RpcResponseListFilesForAllUsers::UserList);

// Raises the flag even for an empty string. No setter lowers a flag again, so dropping a filter
// means clearing the flag directly or starting from a new one.
void RpcRequestFileFilter::SetPathFilter(std::string pathFilter) {
    HasPathFilter = true;
    PathFilter = std::move(pathFilter);
}

void RpcRequestFileFilter::SetRelativeDateFilter(int32_t relativeDays) {
    HasRelativeDateFilter = true;
    DateFilterRelativeDays = relativeDays;
}

// One flag governs both bounds, so a caller who cares about only one must still pass a fitting
// value for the other. They are stored as given, without checking their order.
void RpcRequestFileFilter::SetFileSizeFilter(int32_t minSize, int32_t maxSize) {
    HasFileSizeFilter = true;
    FileSizeFilterMinimum = minSize;
    FileSizeFilterMaximum = maxSize;
}

}  // namespace Cloud::Rpc::CSUserFiles
