#pragma once

#include <memory>
#include <string>
#include <vector>

#include "club/decks/franchise_line_strategy.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace Engine::UI

namespace Club {

class StrategyPopup;

/// A small rink with the five skaters where a formation puts them, from the formation data.
class FormationDiagram : public Engine::Component {
public:
    /// Centre, left wing, right wing, left and right defence.
    std::vector<Engine::Ref<Engine::UI::Image>> Skaters;
    Engine::Ref<Engine::UI::Image> Puck;
    /// The rink's length that the diagram shows, from its bottom, in metres along the attack.
    float FromY = -30.5f, ToY = 30.5f;

    void Show(HockeyBase::FormationType formation);
};

/// One formation in the strategy popup: bought, chosen, or still to buy.
class StrategyButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> BuyButton, SelectButton;
    Engine::Ref<Engine::UI::Text> BuyPrice;
    Engine::Ref<Engine::SceneObject> SelectedHighlight;
    HockeyBase::FormationType Strategy{};
    Engine::Ref<FormationDiagram> Diagram;

    void SetParent(StrategyPopup* parent) { _parent = parent; }
    void SetSelected();
    void SetUnlocked();
    void SetLocked(std::int64_t cost);
    void OnBuyPressed();
    void OnSelectPressed();

private:
    template <class>
    friend struct TypeTable;

    void OnEnable() override;

    Engine::Ref<StrategyPopup> _parent;
};

/// Chooses, for each group of lines, the formations that it plays, and buys the locked ones with
/// the strategy currency.
class StrategyPopup : public Engine::Component {
public:
    using Formation = HockeyBase::FormationType;
    using Buttons = std::vector<Engine::Ref<StrategyButton>>;

    struct EconomyStrategyLookup {
        Formation Strategy{};
        std::string ItemName;
    };
    using Lookups = std::vector<EconomyStrategyLookup>;

    Buttons OffensiveStrategies, DefensiveStrategies, PressureStrategies, PowerPlayStrategies,
        PenaltyKillStrategies;
    Engine::Ref<Engine::SceneObject> OffenseContainer, DefenseContainer, PressureContainer,
        PowerPlayContainer, PenaltyKillContainer;
    Engine::Ref<Engine::UI::ToggleGroup> LineToggles, TypeToggles;
    Engine::Ref<Engine::UI::Text> StrategyPoints;
    Engine::Ref<Engine::SceneObject> TypeToggleContainer;
    std::vector<Engine::Ref<Engine::SceneObject>> DisableForPlayOffMode;
    Lookups EconomyLine1, EconomyLine2, EconomyLine3, EconomyLine4, EconomyPowerPlay,
        EconomyPenaltyKill;

    /// A negative value keeps the current one.
    void SetSelection(int line, int type);
    bool HasBoughtAnything();
    bool CanBuyQuantity(int quantity);
    bool CanBuySomething();

    void LineTogglePressed(Engine::UI::Toggle* toggle);
    void TypeTogglePressed(Engine::UI::Toggle* toggle);
    void BuyPressed(StrategyButton& button);
    void SelectPressed(StrategyButton& button);

    Buttons* GetButtonSet(int line, int type);
    Lookups* GetEconomyLookup(int line);
    FranchiseLineStrategy::LineStrategyInfo* GetLineStrategyInfo(int line);
    int SelectedLine() const { return _selectedLine; }
    int SelectedType() const { return _selectedType; }

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void OnEnable() override;
    void PopulateStrategies(int line, int type);
    void SelectStrategy(Formation selected, FranchiseLineStrategy::LineStrategyInfo& record,
                        Buttons& buttons, const Lookups& lookups);
    void ShowPanel(Engine::SceneObject* container);
    void ShowBalance();
    std::vector<const Lookups*> AllLookups() const;

    int _selectedLine = 0, _selectedType = 0;
};

}  // namespace Club
