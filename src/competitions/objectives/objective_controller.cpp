/*
 * Fills the long-term, daily and meta lists held by ObjectiveManager from the pools set on this
 * component. OnStart launches a routine that waits for the manager's load attempt and then
 * generates once; from then on a repeating Refresh starts a new day when the old one has expired
 * and its rewards are claimed. A day is made in a fixed order: BeginDay clears the lists, the
 * daily objectives are added, and FinishDay adds the meta objectives, sets the expiry and saves.
 * The controller keeps no copy of the lists and works on the manager's own.
 */
#include "competitions/objectives/objective_controller.h"

#include "club/franchise_team_manager.h"
#include "competitions/objectives/objective_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "shell/menus/menu_navigation.h"

namespace Championship {

using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialProgressData;

ENGINE_TYPE(ObjectiveDefinition::RewardDefinition)
    .StoredAs("ObjectiveDefinition+RewardDefinition")
    .Field("RewardType", &ObjectiveDefinition::RewardDefinition::RewardType)
    .Field("PackType", &ObjectiveDefinition::RewardDefinition::PackType)
    .Field("CurrencyType", &ObjectiveDefinition::RewardDefinition::CurrencyType)
    .Field("Amount", &ObjectiveDefinition::RewardDefinition::Amount);
ENGINE_ENUM(ObjectiveDefinition::RewardType)
    .StoredAs("ObjectiveDefinition+RewardType")
    .Values({"CurrencyAmount", "CurrencyFromPack", "Pack"});

// The id has no entry because Id() derives it from GroupId and Level; changing either one changes
// the id that new objectives get.
ENGINE_TYPE(ObjectiveDefinition, Engine::Asset)
    .Field("GroupId", &ObjectiveDefinition::GroupId)
    .Field("Level", &ObjectiveDefinition::Level)
    .Field("TargetType", &ObjectiveDefinition::TargetType)
    .Field("Target", &ObjectiveDefinition::Target)
    .Field("Reward", &ObjectiveDefinition::Reward)
    .Field("Strategy", &ObjectiveDefinition::Strategy)
    .Field("VirtualItemId", &ObjectiveDefinition::VirtualItemId)
    .Field("CompareValue", &ObjectiveDefinition::CompareValue)
    .Field("HideUntilLogEvent", &ObjectiveDefinition::HideUntilLogEvent);

ENGINE_ENUM(ObjectiveTypeStyle::ObjectiveIcon)
    .Values({"Matches", "Goals", "Player", "Captain", "AltCaptain", "Shutouts", "Increase",
             "TeamLine", "Trade", "CardPack", "Arena", "Seating", "Scoreboard", "Trophies",
             "DailyGoals"});

ENGINE_TYPE(ObjectiveTypeStyle)
    .Field("Icon", &ObjectiveTypeStyle::Icon)
    .Field("I2Term", &ObjectiveTypeStyle::I2Term, Engine::kTerm)
    .Field("GoMenu", &ObjectiveTypeStyle::GoMenu)
    .Field("GoActiveToggle", &ObjectiveTypeStyle::GoActiveToggle)
    .Field("FlowType", &ObjectiveTypeStyle::FlowType)
    .Field("GoPopup", &ObjectiveTypeStyle::GoPopup)
    .Field("ScrollTo", &ObjectiveTypeStyle::ScrollTo);

ENGINE_TYPE(ObjectiveController::DailyObjectiveSettings)
    .Field("AfterProgressEvent", &ObjectiveController::DailyObjectiveSettings::AfterProgressEvent)
    .Field("SetProgressEvent", &ObjectiveController::DailyObjectiveSettings::SetProgressEvent)
    .Field("Pool1", &ObjectiveController::DailyObjectiveSettings::Pool1)
    .Field("Pool2", &ObjectiveController::DailyObjectiveSettings::Pool2)
    .Field("Pool3", &ObjectiveController::DailyObjectiveSettings::Pool3);

ENGINE_TYPE(ObjectiveController, Engine::Component)
    .Field("MenuNavigation", &ObjectiveController::MenuNavigation)
    .Field("PackOpeningScript", &ObjectiveController::PackOpeningScript)
    .Field("CurrencyReceivedPopup", &ObjectiveController::CurrencyReceivedPopup)
    .Field("DailyPool", &ObjectiveController::DailyPool)
    .Field("MetaPool", &ObjectiveController::MetaPool)
    .Field("LongTermPool", &ObjectiveController::LongTermPool)
    .Field("RandomDaily", &ObjectiveController::RandomDaily)
    .Field("ObjectiveTypeStyle", &ObjectiveController::ObjectiveTypeStyle)
    .Field("ObjectiveStrategyTerms", &ObjectiveController::ObjectiveStrategyTerms, Engine::kTerm)
    .Field("ObjectiveIcons", &ObjectiveController::ObjectiveIcons)
    .Field("PackRewardSprites", &ObjectiveController::PackRewardSprites)
    .Field("UseDebugDayLength", &ObjectiveController::UseDebugDayLength)
    .Field("DebugDayMinutes", &ObjectiveController::DebugDayMinutes)
    .Field("AssignAllDailyGoals", &ObjectiveController::AssignAllDailyGoals)
    .Field("OnDailyObjectivesTimerRefresh", &ObjectiveController::OnDailyObjectivesTimerRefresh);

// Null if the type has no style. The pointer leads into the map, so it lasts only as long as that
// entry.
const ObjectiveTypeStyle* ObjectiveController::StyleOf(Objective::ObjectiveType type) const {
    const auto found = ObjectiveTypeStyle.find(type);
    return found == ObjectiveTypeStyle.end() ? nullptr : &found->second;
}

std::string ObjectiveDefinition::Id() const {
    // The level is padded to two digits: group "goals" with level 3 gives "goals03", and level 12
    // gives "goals12".
    return fmt::format("{}{:02}", GroupId, Level);
}

namespace {

constexpr int kMinutesPerDay = 24 * 60;

int MinuteOfDay(Engine::DateTime time) {
    const Engine::DateTime::Parts parts = time.ToParts();
    return parts.hour * 60 + parts.minute;
}

void AddFrom(ObjectiveList& list, const ObjectiveController::Definitions& pool) {
    for (const auto& definition : pool) {
        // Empty slots in a pool are skipped, and each definition gets an objective of its own.
        if (definition) list.push_back(std::make_shared<Objective>(*definition));
    }
}

}  // namespace

void ObjectiveController::OnStart() {
    _manager = ObjectiveManager::Instance();
    // The flag keeps a repeated OnStart from adding the listener twice, which would report each
    // squad change twice.
    if (!_squadListenerAdded && MenuNavigation) {
        MenuNavigation->OnSquadChanged.Add(this, &ObjectiveController::OnSquadChanged);
        _squadListenerAdded = true;
    }
    StartRoutine(GenerateWhenLoaded());
}

void ObjectiveController::OnEnable() {
    // The first call is due without delay and may come before the save is loaded; Refresh returns
    // early until _firstGenerationDone is set.
    CallEvery(0, kRefreshInterval, [this] { Refresh(); });
}

Engine::Routine ObjectiveController::GenerateWhenLoaded() {
    // An empty list is taken as a reason to generate, so nothing may be generated until loading
    // has been tried. It waits for the attempt, not for success, so that a player without a save
    // gets objectives too.
    co_await Engine::WaitUntil([this] { return _manager && _manager->LoadAttempted; });
    GenerateObjectives();
    _firstGenerationDone = true;
}

void ObjectiveController::GenerateObjectives() {
    GenerateLongTermObjectives();
    GenerateDailyObjectives();
    if (_manager) _manager->CheckForMissedEvents();
}

void ObjectiveController::GenerateLongTermObjectives() {
    if (!_manager) return;
    ObjectiveList& longTerm = *_manager->Data->LongTerm;
    // Long-term objectives are made only while the list is empty, so definitions added to the pool
    // later do not reach a list that already has entries.
    if (longTerm.empty()) {
        for (const auto& definition : LongTermPool) {
            if (!definition) continue;
            auto objective = std::make_shared<Objective>(*definition);
            // Runs before SetManager, so an objective that completes here changes its status
            // without a call to the manager's OnObjectiveCompleted.
            objective->PreTest();
            longTerm.push_back(std::move(objective));
        }
        if (!longTerm.empty()) {
            longTerm.HasNewItems = true;
            _manager->Save();
        }
    }
    // Done on every call, not only after generating, because objectives read from a save come
    // without their manager.
    for (const auto& list : {_manager->Data->LongTerm, _manager->Data->Daily, _manager->Data->Meta})
        list->SetManager(_manager);
}

bool ObjectiveController::ShouldGenerateDailyObjectives() const {
    if (!_manager) return false;
    const ObjectiveList& daily = *_manager->Data->Daily;
    if (daily.ExpiryTime == 0 || daily.empty()) return true;
    // An expired day is kept while a daily or meta reward is still unclaimed, since BeginDay would
    // clear it away.
    return daily.Expired && !daily.HasItemsToCollect() &&
           !_manager->Data->Meta->HasItemsToCollect();
}

const ObjectiveController::DailyObjectiveSettings* ObjectiveController::FindRandomDailySettings()
    const {
    const TutorialProgressData* log = _manager ? _manager->ProgressLog() : nullptr;
    // Searches from the end, so of the entries whose event has fired the last one wins. An entry
    // without an event always matches and serves as the fallback when it stands first.
    for (auto settings = RandomDaily.rbegin(); settings != RandomDaily.rend(); ++settings) {
        if (settings->AfterProgressEvent.empty() ||
            (log && log->HasEventFired(settings->AfterProgressEvent)))
            return &*settings;
    }
    return nullptr;
}

void ObjectiveController::BeginDay() {
    ObjectiveManager::SaveData& data = *_manager->Data;
    // Must be read before the lists are cleared. Only a day begun from an empty list sets the
    // start time: made at 14:30 UTC it is 870, and later days keep turning over at 14:30.
    if (data.Daily->empty()) data.DayStartTimeMinutes = MinuteOfDay(Engine::Time::UtcNow());
    data.Daily->clear();
    data.Meta->clear();
}

void ObjectiveController::GenerateDailyObjectives() {
    if (!ShouldGenerateDailyObjectives()) return;
    if (AssignAllDailyGoals) return DebugTestAllDailyGoals();
    BeginDay();
    ObjectiveList& daily = *_manager->Data->Daily;
    AddFrom(daily, DailyPool);
    if (const DailyObjectiveSettings* settings = FindRandomDailySettings()) {
        // Recorded after the settings were chosen, so it can affect the choice only from the next
        // day on.
        if (!settings->SetProgressEvent.empty())
            _manager->ProgressLog()->AddEvent(settings->SetProgressEvent);
        for (const Definitions* pool : {&settings->Pool1, &settings->Pool2, &settings->Pool3}) {
            if (pool->empty()) continue;
            // At most one objective comes from each of the three pools; an empty pool or an empty
            // slot adds none.
            const auto& drawn = (*pool)[Engine::Random::Range(0, static_cast<int>(pool->size()))];
            if (drawn) daily.push_back(std::make_shared<Objective>(*drawn));
        }
    }
    FinishDay();
}

void ObjectiveController::DebugTestAllDailyGoals() {
    BeginDay();
    ObjectiveList& daily = *_manager->Data->Daily;
    AddFrom(daily, DailyPool);
    for (const DailyObjectiveSettings& settings : RandomDaily) {
        for (const Definitions* pool : {&settings.Pool1, &settings.Pool2, &settings.Pool3})
            AddFrom(daily, *pool);
    }
    FinishDay();
}

void ObjectiveController::FinishDay() {
    ObjectiveManager::SaveData& data = *_manager->Data;
    // The meta objectives count the day's list, so it must be complete first.
    AddFrom(*data.Meta, MetaPool);
    const Engine::DateTime now = Engine::Time::UtcNow();
    const std::int64_t created = ObjectiveManager::SecondsSince2001(now);
    data.Daily->CreatedTimeStamp = data.Meta->CreatedTimeStamp = created;

    Engine::DateTime::Parts midnight = now.ToParts();
    midnight.hour = midnight.minute = midnight.second = 0;
    const int dayStart = data.DayStartTimeMinutes;
    // The day ends at the next start time. With a start of 600 (10:00), generating at 14:30 (870)
    // gives one day: (1440 + 600) * 60 = 122400 seconds after midnight, tomorrow at 10:00. At
    // 08:00 (480) it gives none, and the list ends today at 10:00.
    const int days = MinuteOfDay(now) >= dayStart ? 1 : 0;
    Engine::DateTime expiry =
        Engine::DateTime::FromParts(midnight).AddSeconds((days * kMinutesPerDay + dayStart) * 60.0);
    // The debug length counts from now and replaces the daily start time altogether.
    if (UseDebugDayLength && DebugDayMinutes > 0) expiry = now.AddSeconds(DebugDayMinutes * 60.0);
    data.Daily->ExpiryTime = data.Meta->ExpiryTime = ObjectiveManager::SecondsSince2001(expiry);

    for (const auto& list : {data.Daily, data.Meta}) {
        // ShouldGenerateDailyObjectives reads this flag; left set, it would have the new day
        // replaced as soon as no reward was waiting.
        list->Expired = false;
        list->HasNewItems = true;
        list->SetManager(_manager);
    }
    OnDailyObjectivesTimerRefresh();
    _manager->Save();
}

void ObjectiveController::Refresh() {
    if (!_firstGenerationDone || !_manager) return;
    if (ShouldGenerateDailyObjectives()) {
        GenerateLongTermObjectives();
        GenerateDailyObjectives();
        // Rearms the notice below for the end of the new day.
        _timerSeenAtZero = false;
    } else if (_manager->GetDailyTimeRemaining().count() <= 0 && _manager->Data->Daily->Expired &&
               !_timerSeenAtZero) {
        // Reached when the time is up but unclaimed rewards hold back the new day. The flag lets
        // listeners hear of it once instead of at every refresh.
        _timerSeenAtZero = true;
        OnDailyObjectivesTimerRefresh();
    }
}

void ObjectiveController::OnSquadChanged() {
    if (_manager && FranchiseTeamManager::Instance())
        _manager->OnTeamChanged(&FranchiseTeamManager::Instance()->GetFranchise());
}

}  // namespace Championship
