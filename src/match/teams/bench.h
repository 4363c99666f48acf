#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

class BenchFigure;
class BenchPoses;
class Player;

/// A row of seats along local x. A player who sits here is hidden, and a cheap still figure with
/// his looks stands in for him.
class Bench : public Engine::Component {
public:
    Engine::Ref<BenchPoses> benchPlayerBake;
    Engine::Ref<BenchPoses> benchGoalieBake;
    Engine::Ref<BenchFigure> benchPlayerTemplate;
    Engine::Ref<BenchFigure> benchGoalieTemplate;
    int seatCount = 0;
    int goalieCount = 1;  ///< the last seats are for goalies
    float width = 1.0f;
    Engine::Vector3 entryExitPoint;  ///< local
    Engine::Event<> OnChanged;       ///< once, after the updates of a frame in which seats changed

    /// By seat; null where it is free.
    const std::vector<Engine::Ref<Player>>& Players() const { return _players; }
    Engine::Vector3 EntryExitPointWorldPosition() const;
    Engine::Vector2 EntryExitPointRinkPosition() const;
    float GetCenterX(int playerIndex) const;
    Engine::Vector3 GetPlayerBenchPosition(int playerIndex) const;
    /// The bench's origin if he has no seat.
    Engine::Vector3 GetPlayerBenchPosition(const Player* player) const;

    /// Skin, kit, pads, mask.
    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials);
    void OccupyBench(Player* player);
    void VacateBench(const Player* player);

    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;

private:
    int SeatOf(const Player* player) const;
    void Seat(int seat, Player* player);

    std::vector<Engine::Ref<Player>> _players;
    std::vector<Engine::Ref<BenchFigure>> _benchPlayers;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    bool _changed = false;
};

}  // namespace HockeyBase
