#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the user has already seen or done, as names in the order they first happened. It is saved
/// with its owner, so neither the class nor its member may be renamed.
class TutorialProgressData {
public:
    std::vector<std::string> EventLog;

    bool HasEventFired(std::string_view eventName) const;
    /// Both are false if they change nothing.
    bool AddEvent(std::string_view eventName);
    bool RemoveEvent(std::string_view eventName);
};

/// The events that code knows by name. Their values are in saved logs.
namespace TutorialEvents {

inline constexpr char kFranchiseCreated[] = "franchiseCreated";
inline constexpr char kMatchPlayed[] = "matchPlayed";
inline constexpr char kPlayPressed[] = "playButton";
inline constexpr char kClubPackOpened[] = "clubPackOpened";
inline constexpr char kFirstMatchCompleted[] = "firstMatch";
inline constexpr char kSwappedPlayers[] = "swappedPlayers";
inline constexpr char kFirstPack[] = "firstFreePack";
inline constexpr char kArenaIntroReady[] = "arenaReady";
inline constexpr char kArenaItemBought[] = "arenaBought";
inline constexpr char kArenaIntroSeen[] = "arenaPress";
inline constexpr char kStrategyIntroReady[] = "strategyReady";
inline constexpr char kStrategyItemBought[] = "strategyBought";
inline constexpr char kStrategyIntroSeen[] = "strategySeen";
inline constexpr char kTrainingReady[] = "trainingReady";
inline constexpr char kTrainingBought[] = "trainedPlayer";
inline constexpr char kStoreReady[] = "storeReady";
inline constexpr char kStoreSeen[] = "storeSeen";
inline constexpr char kStoreBought[] = "storeBought";
inline constexpr char kStoreIntroSeen[] = "packIntroSeen";
inline constexpr char kObjectivesSeen[] = "seenObjectives";
inline constexpr char kInitialPackGiven[] = "cardPack";
inline constexpr char kCardPackShowAddPlayers[] = "showAddPlayers";
inline constexpr char kOnlineLocked[] = "onlineLocked";
inline constexpr char kOnlineUnlocked[] = "onlineUnlocked";

}  // namespace TutorialEvents
