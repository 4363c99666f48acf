#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "club/cards/player_card.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"
#include "presentation/characters/menus/player_thumbnails_cache.h"
#include "shell/quality/quality_field.h"

namespace Shell {
class MenuAssetReferences;
}  // namespace Shell

namespace Engine {
class Animator;
}

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Club {

/// Which flag each country flies: the name of its picture among the flags.
class FlagLookup : public Engine::Asset {
public:
    static constexpr char kDirectory[] = "ui/flags";

    struct FlagPair {
        HockeyBase::HockeyConstants::Country Country = HockeyBase::HockeyConstants::Country::None;
        std::string SpriteName;
    };

    std::vector<FlagPair> Flags;

    /// The first flag of the country; empty if it has none, or its name is empty.
    Engine::UI::Sprite GetFlag(HockeyBase::HockeyConstants::Country country) const;
};

/// A player card on screen: the player's side with his portrait, and the attribute side. The card
/// turns over when the team screen's rotate button is pressed.
class PlayerCardView : public Engine::Component {
public:
    enum class InitialFacing { None, FaceUp, FaceDown };

    static constexpr char kTurnToAttributes[] = "Roster_CardTurn_PlayerToAttributes";
    static constexpr char kTurnToPlayer[] = "Roster_CardTurn_AttributesToPlayer";

    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ImageRef = Engine::Ref<Engine::UI::Image>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    std::vector<TextRef> PlayerName, TextColour, RecolourText;
    std::vector<ImageRef> CardColour;
    std::vector<ObjectRef> InitialObjects, CommonObjects, BronzeObjects, SilverObjects, GoldObjects,
        LegendaryObjects;
    Engine::Color InitialColor, CommonColor, BronzeColor, SilverColor, GoldColor, LegendaryColor;

    std::vector<ImageRef> StatusColourImages;
    std::vector<ObjectRef> StatusMarkers;
    Engine::Color InjuredColour{1, 0, 0, 1}, OutOfContractColour{1, 0, 0, 1};
    std::vector<ObjectRef> NewPlayerObjects;

    TextRef OriginalTeamName, ContractRemaining, Overall, Role, PlayingPosition, ShirtNumber,
        MaxPotential, UltimateMaxPotential, CurrentRarityType;
    TextRef Speed, Stamina, Control, Passing, Shooting, Checking, SaveHigh, SaveLow, Agility;
    TextRef Played, Goals, Assists, Points, Wins, Losses, Shutouts;
    ImageRef Nationality, ContractIcon, OverallBackground, PlayerFace;
    ObjectRef RoleObject;
    std::string ContractsIconSprite = "contract", InjuredIconSprite = "medical";
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;

    std::string ThumbnailCacheName = "PlayerThumbnails";
    WexmoorPackages::AutoQualitySettings::QualityFieldInt ThumbnailWidth{256, 256, 256, 256},
        ThumbnailHeight{128, 128, 128, 128};

    Engine::Color RarityColour;

    PlayerCardView();
    ~PlayerCardView() override;

    /// Nothing for null.
    virtual void SetPlayer(PlayerCard* card, InitialFacing facing = InitialFacing::None,
                           bool forceCacheThumbnail = false);
    void SetCardRarity(const PlayerCard& card);
    void Refresh() { SetPlayer(_card, InitialFacing::None, false); }
    PlayerCard* GetPlayerCard() const { return _card; }
    /// Lets go of the card, for a view that is hidden because its card may be gone.
    void Forget();

    /// Also makes the card turn with the team screen's rotate button.
    void SetAnimationEnabled(bool enable);
    void RotateCard(bool toAttributes);
    void ShowFace(bool front);
    bool IsFaceUp() const { return _faceUp; }

    HockeyBase::PlayerThumbnailsCache* ThumbnailCache();
    void SetThumbnailCache(HockeyBase::PlayerThumbnailsCache* cache) { _thumbnailCache = cache; }
    const HockeyBase::PlayerThumbnailsCache::Handle& Thumbnail() const { return _thumbnail; }
    void SetThumbnail(HockeyBase::PlayerThumbnailsCache::Handle thumbnail);
    void RefreshThumbnail(bool forceCache);
    /// False for a card of a scrolling list that lies outside what the list shows.
    bool IsInsideViewport();
    /// It is on screen, and still without the portrait that it shows.
    bool AwaitsPortrait();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    PlayerCard* _card = nullptr;

private:
    template <class>
    friend struct TypeTable;

    /// Only where the text differs, so that a refresh rebuilds nothing that stayed.
    static void Put(const TextRef& text, const std::string& value);
    static void PutNumber(const TextRef& text, int value);
    bool IsShownOnScreen() const;
    void RequestThumbnail();

    Engine::Ref<Engine::Animator> _animator;
    bool _faceUp = true, _wantFaceUp = true;
    bool _newPlayerAnimationEnabled = false;
    Engine::Ref<HockeyBase::PlayerThumbnailsCache> _thumbnailCache;
    bool _cacheLookedUp = false;
    HockeyBase::PlayerThumbnailsCache::Handle _thumbnail;
    /// The player whose portrait is shown or on its way; a late answer for another is dropped.
    int _thumbnailFor = 0;
    /// A card of a scrolling list asks for its portrait only once it has been laid out in view.
    bool _thumbnailDeferred = false, _laidOut = false;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    bool _viewportLookedUp = false;
};

}  // namespace Club
