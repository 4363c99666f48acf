/*
 * Lists the fields of the usage-metrics messages for the engine's type table, nested records
 * before the messages that hold them.
 */
#include "online/rpc/cs_ux_metrics.h"

#include "engine/core/type_table.h"

namespace Cloud::Rpc::CSUXMetrics {

// An empty record, present because each transaction has a TableData member of this type.
ENGINE_TYPE(RpcRquestTransactionTableData);

ENGINE_TYPE(RpcRquestTransaction)
    .Field("TableName", &RpcRquestTransaction::TableName)
    .Field("TransactionGUID", &RpcRquestTransaction::TransactionGUID)
    .Field("TableData", &RpcRquestTransaction::TableData);

// A plain vector, unlike the optional lists of the competition messages, so a missing list cannot
// be told from an empty one.
ENGINE_TYPE(RpcRequestPutMetrics).Field("TransactionList", &RpcRequestPutMetrics::TransactionList);

ENGINE_TYPE(RpcResponsePutMetrics)
    .Field("Success", &RpcResponsePutMetrics::Success)
    .Field("ProcessedTransactionList", &RpcResponsePutMetrics::ProcessedTransactionList);

ENGINE_TYPE(RpcRequestGetShouldSendMetrics);

ENGINE_TYPE(RpcResponseGetShouldSendMetrics)
    .Field("Success", &RpcResponseGetShouldSendMetrics::Success)
    .Field("ShouldSendMetrics", &RpcResponseGetShouldSendMetrics::ShouldSendMetrics);

ENGINE_TYPE(RpcRequestGetGameplayRecordingSettings);

// With a CoreLoopLimit of 5, match 4 may be recorded and match 5 is not.
ENGINE_TYPE(RpcResponseGetGameplayRecordingSettings)
    .Field("Success", &RpcResponseGetGameplayRecordingSettings::Success)
    .Field("SendGameplayRecordings",
           &RpcResponseGetGameplayRecordingSettings::SendGameplayRecordings)
    .Field("CoreLoopLimit", &RpcResponseGetGameplayRecordingSettings::CoreLoopLimit);

}  // namespace Cloud::Rpc::CSUXMetrics
