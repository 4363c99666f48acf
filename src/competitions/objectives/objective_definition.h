#pragma once

#include <string>

#include "club/cards/card.h"
#include "competitions/objectives/objective.h"
#include "economy/packs/pack.h"
#include "engine/content/asset.h"
#include "match/teams/formation.h"

namespace Championship {

/// One level of an objective, as a designer writes it.
class ObjectiveDefinition : public Engine::Asset {
public:
    enum class RewardType { CurrencyAmount, CurrencyFromPack, Pack };

    /// What claiming pays: an amount, the least amount of a currency that a pack of the club's
    /// tier gives, or a pack.
    struct RewardDefinition {
        ObjectiveDefinition::RewardType RewardType = RewardType::CurrencyAmount;
        Economy::Pack::PackType PackType = Economy::Pack::PackType::Free;
        Club::CurrencyCard::CurrencyType CurrencyType = Club::CurrencyCard::CurrencyType::Cash;
        int Amount = 0;
    };

    std::string GroupId;
    int Level = 0;
    Objective::ObjectiveType TargetType = Objective::ObjectiveType::PlayMatches;
    int Target = 1;
    RewardDefinition Reward;
    HockeyBase::FormationType Strategy{};
    std::string VirtualItemId;
    float CompareValue = 0;
    std::string HideUntilLogEvent;

    /// The group and the level in at least two digits: "WinMatches03".
    std::string Id() const;
};

}  // namespace Championship
