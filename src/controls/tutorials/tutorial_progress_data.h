#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace WexmoorGameControls {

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
struct TutorialEvents {
    static constexpr char kFranchiseCreated[] = "franchiseCreated";
    static constexpr char kMatchPlayed[] = "matchPlayed";
    static constexpr char kPlayPressed[] = "playButton";
    static constexpr char kClubPackOpened[] = "clubPackOpened";
    static constexpr char kFirstMatchCompleted[] = "firstMatch";
    static constexpr char kSwappedPlayers[] = "swappedPlayers";
    static constexpr char kFirstPack[] = "firstFreePack";
    static constexpr char kArenaIntroReady[] = "arenaReady";
    static constexpr char kArenaItemBought[] = "arenaBought";
    static constexpr char kArenaIntroSeen[] = "arenaPress";
    static constexpr char kStrategyIntroReady[] = "strategyReady";
    static constexpr char kStrategyItemBought[] = "strategyBought";
    static constexpr char kStrategyIntroSeen[] = "strategySeen";
    static constexpr char kTrainingReady[] = "trainingReady";
    static constexpr char kTrainingBought[] = "trainedPlayer";
    static constexpr char kStoreReady[] = "storeReady";
    static constexpr char kStoreSeen[] = "storeSeen";
    static constexpr char kStoreBought[] = "storeBought";
    static constexpr char kStoreIntroSeen[] = "packIntroSeen";
    static constexpr char kObjectivesSeen[] = "seenObjectives";
    static constexpr char kInitialPackGiven[] = "cardPack";
    static constexpr char kCardPackShowAddPlayers[] = "showAddPlayers";
    static constexpr char kOnlineLocked[] = "onlineLocked";
    static constexpr char kOnlineUnlocked[] = "onlineUnlocked";
};

}  // namespace WexmoorGameControls
