#pragma once

#include <string>
#include <vector>

/// The messages of the server's usage-metrics class. Only the recording settings are asked for.
namespace Cloud::Rpc::CSUXMetrics {

inline constexpr const char* kRpcClassName = "csuxmetrics";
inline constexpr const char* kRpcMethodPutMetrics = "putMetrics";
inline constexpr const char* kRpcMethodGetShouldSendMetrics = "getShouldSendMetrics";
inline constexpr const char* kRpcMethodGetGameplayRecordingSettings =
    "getGameplayRecordingSettings";

struct RpcRquestTransactionTableData {};

struct RpcRquestTransaction {
    std::string TableName, TransactionGUID;
    RpcRquestTransactionTableData TableData;
};

struct RpcRequestPutMetrics {
    std::vector<RpcRquestTransaction> TransactionList;
};

struct RpcResponsePutMetrics {
    bool Success = false;
    std::vector<std::string> ProcessedTransactionList;
};

struct RpcRequestGetShouldSendMetrics {};

struct RpcResponseGetShouldSendMetrics {
    bool Success = false;
    bool ShouldSendMetrics = false;
};

struct RpcRequestGetGameplayRecordingSettings {};

struct RpcResponseGetGameplayRecordingSettings {
    bool Success = false;
    bool SendGameplayRecordings = false;
    int CoreLoopLimit = 0;  ///< matches numbered from here on are not recorded
};

}  // namespace Cloud::Rpc::CSUXMetrics
