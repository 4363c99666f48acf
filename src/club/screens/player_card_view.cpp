/*
 * Fills a player card's texts, images and rarity dressing from a PlayerCard, turns the card
 * between its two faces and loads its portrait. SetPlayer writes the data at once, but only
 * records the wanted face; Update later brings the animator into line with it. The portrait comes
 * through a callback, so the id of the last one asked for is kept and a late arrival for another
 * player is disposed of. In a scrolling list the request also waits until the card is laid out and
 * in view. Enabling asks for the portrait again, and disabling gives it up.
 */
#include "club/screens/player_card_view.h"

#include <algorithm>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/screens/club_modes.h"
#include "club/screens/team_management.h"
#include "club/team_list.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "match/teams/kit_data.h"
#include "presentation/position_names.h"
#include "shell/assets/menu_asset_references.h"

using HockeyBase::HockeyConstants;

namespace Club {

using Engine::Localization::Translate;

ENGINE_TYPE(FlagLookup::FlagPair)
    .Field("Country", &FlagLookup::FlagPair::Country)
    .Field("SpriteName", &FlagLookup::FlagPair::SpriteName);

ENGINE_TYPE(FlagLookup).Field("Flags", &FlagLookup::Flags);

ENGINE_ENUM(PlayerCardView::InitialFacing).Values({"None", "FaceUp", "FaceDown"});

// The string and the member pointer are separate, so renaming a member alone leaves its registered
// name as it was, and a new member needs its own line here. RarityColour is absent because
// SetCardRarity works it out.
ENGINE_TYPE(PlayerCardView, Engine::Component)
    .Field("PlayerName", &PlayerCardView::PlayerName)
    .Field("TextColour", &PlayerCardView::TextColour)
    .Field("RecolourText", &PlayerCardView::RecolourText)
    .Field("CardColour", &PlayerCardView::CardColour)
    .Field("InitialObjects", &PlayerCardView::InitialObjects)
    .Field("CommonObjects", &PlayerCardView::CommonObjects)
    .Field("BronzeObjects", &PlayerCardView::BronzeObjects)
    .Field("SilverObjects", &PlayerCardView::SilverObjects)
    .Field("GoldObjects", &PlayerCardView::GoldObjects)
    .Field("LegendaryObjects", &PlayerCardView::LegendaryObjects)
    .Field("InitialColor", &PlayerCardView::InitialColor)
    .Field("CommonColor", &PlayerCardView::CommonColor)
    .Field("BronzeColor", &PlayerCardView::BronzeColor)
    .Field("SilverColor", &PlayerCardView::SilverColor)
    .Field("GoldColor", &PlayerCardView::GoldColor)
    .Field("LegendaryColor", &PlayerCardView::LegendaryColor)
    .Field("StatusColourImages", &PlayerCardView::StatusColourImages)
    .Field("StatusMarkers", &PlayerCardView::StatusMarkers)
    .Field("InjuredColour", &PlayerCardView::InjuredColour)
    .Field("OutOfContractColour", &PlayerCardView::OutOfContractColour)
    .Field("NewPlayerObjects", &PlayerCardView::NewPlayerObjects)
    .Field("OriginalTeamName", &PlayerCardView::OriginalTeamName)
    .Field("ContractRemaining", &PlayerCardView::ContractRemaining)
    .Field("Overall", &PlayerCardView::Overall)
    .Field("Role", &PlayerCardView::Role)
    .Field("PlayingPosition", &PlayerCardView::PlayingPosition)
    .Field("ShirtNumber", &PlayerCardView::ShirtNumber)
    .Field("MaxPotential", &PlayerCardView::MaxPotential)
    .Field("UltimateMaxPotential", &PlayerCardView::UltimateMaxPotential)
    .Field("CurrentRarityType", &PlayerCardView::CurrentRarityType)
    .Field("Speed", &PlayerCardView::Speed)
    .Field("Stamina", &PlayerCardView::Stamina)
    .Field("Control", &PlayerCardView::Control)
    .Field("Passing", &PlayerCardView::Passing)
    .Field("Shooting", &PlayerCardView::Shooting)
    .Field("Checking", &PlayerCardView::Checking)
    .Field("SaveHigh", &PlayerCardView::SaveHigh)
    .Field("SaveLow", &PlayerCardView::SaveLow)
    .Field("Agility", &PlayerCardView::Agility)
    .Field("Played", &PlayerCardView::Played)
    .Field("Goals", &PlayerCardView::Goals)
    .Field("Assists", &PlayerCardView::Assists)
    .Field("Points", &PlayerCardView::Points)
    .Field("Wins", &PlayerCardView::Wins)
    .Field("Losses", &PlayerCardView::Losses)
    .Field("Shutouts", &PlayerCardView::Shutouts)
    .Field("Nationality", &PlayerCardView::Nationality)
    .Field("ContractIcon", &PlayerCardView::ContractIcon)
    .Field("OverallBackground", &PlayerCardView::OverallBackground)
    .Field("PlayerFace", &PlayerCardView::PlayerFace)
    .Field("RoleObject", &PlayerCardView::RoleObject)
    .Field("ContractsIconSprite", &PlayerCardView::ContractsIconSprite)
    .Field("InjuredIconSprite", &PlayerCardView::InjuredIconSprite)
    .Field("MenuAssetReferences", &PlayerCardView::MenuAssetReferences)
    .Field("ThumbnailCacheName", &PlayerCardView::ThumbnailCacheName)
    .Field("ThumbnailWidth", &PlayerCardView::ThumbnailWidth)
    .Field("ThumbnailHeight", &PlayerCardView::ThumbnailHeight);

// Flags.

Engine::UI::Sprite FlagLookup::GetFlag(HockeyConstants::Country country) const {
    // The first entry for a country wins. A country that is not listed, or is listed with an empty
    // name, gives an empty sprite instead of a lookup with nothing after the "#".
    const auto found = std::ranges::find(Flags, country, &FlagPair::Country);
    if (found == Flags.end() || found->SpriteName.empty()) return {};
    return Engine::UI::Sprite::Find(std::string(kDirectory) + "#" + found->SpriteName);
}

// The card.

PlayerCardView::PlayerCardView() = default;

PlayerCardView::~PlayerCardView() = default;

// Unset text fields are skipped, so a layout need not have every text that SetPlayer fills. The
// comparison spares a write when the value has not changed.
void PlayerCardView::Put(const TextRef& text, const std::string& value) {
    if (text && text->Value() != value) text->SetValue(value);
}

void PlayerCardView::PutNumber(const TextRef& text, int value) {
    if (text) Put(text, std::to_string(value));
}

// A null card changes nothing, so the previous card stays shown; Forget is what drops it. The
// pointer is kept for later portrait requests, so the card must outlive its use here or be
// forgotten first.
void PlayerCardView::SetPlayer(PlayerCard* card, InitialFacing facing, bool forceCacheThumbnail) {
    if (!card) return;
    // None leaves the wanted face as it was. Nothing turns here: Update notices the difference
    // from _faceUp and shows the face.
    if (facing != InitialFacing::None) _wantFaceUp = facing == InitialFacing::FaceUp;
    _card = card;

    for (const TextRef& name : PlayerName) Put(name, card->FullName());
    SetCardRarity(*card);

    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    std::string teamName = card->OriginalTeamName;
    // The name stored on the card stands unless the franchise has its source list and the team is
    // found there; then the team's name from that list replaces it.
    if (manager && manager->GetFranchise().OriginalSource) {
        if (const auto team = card->GetOriginalTeam(manager->GetFranchise().OriginalSource.get()))
            teamName = team->GetName();
    }
    Put(OriginalTeamName, teamName);

    if (Nationality) {
        const Shell::MenuAssetReferences* assets = MenuAssetReferences
                                                       ? MenuAssetReferences.Get()
                                                       : Shell::MenuAssetReferences::Instance();
        if (assets) {
            Nationality->Sprite = assets->GetFlagSprite(card->HomeCountry);
        } else {
            Engine::Log::Error("MenuAssetReferences is null - can't render flag!");
        }
    }

    // An injury counts only in modes that use injuries. It takes over the icon and number that
    // otherwise tell of contracts, so an injured card with 5 contracts and 2 matches to miss shows
    // 2.
    const bool injured = PlayerCard::GameModeUsesInjuries() && card->InjuredMatches > 0;
    if (injured) {
        if (ContractIcon && !InjuredIconSprite.empty())
            ContractIcon->Sprite = Engine::UI::Sprite::Find(InjuredIconSprite);
        PutNumber(ContractRemaining, card->InjuredMatches);
    } else {
        if (ContractIcon && !ContractsIconSprite.empty())
            ContractIcon->Sprite = Engine::UI::Sprite::Find(ContractsIconSprite);
        // Common cards and those below, and any card with a negative count, show the infinity
        // sign. A Bronze card with 0 contracts shows "0", and one with -1 shows the sign.
        const bool unlimited = card->RarityType() <= Card::Rarity::Common || card->Contracts < 0;
        Put(ContractRemaining, unlimited ? "\u221E" : std::to_string(card->Contracts));
    }

    // Rounded down, so an overall of 79.9 is shown as 79.
    PutNumber(Overall, Engine::FloorToInt(card->Overall()));
    PutNumber(MaxPotential, card->CurrentPotential());
    Put(UltimateMaxPotential, "(" + std::to_string(card->Potential) + ")");
    if (CurrentRarityType) {
        std::string category = Translate("Attributes/CategoryRating");
        // Only the first placeholder is replaced, and a translation without one is shown as it is.
        // An empty translation leaves the text untouched.
        if (const auto at = category.find("{CATEGORY}"); at != std::string::npos)
            category.replace(at, std::string_view("{CATEGORY}").size(), card->GetRarityName());
        if (!category.empty()) Put(CurrentRarityType, category);
    }

    // The role is looked up in the active deck, so the text is only as current as the last
    // SetPlayer; changing captains does not alter it by itself.
    const HockeyConstants::SquadRole role = card->GetSquadRole(Deck::GetActiveDeck());
    using enum HockeyConstants::SquadRole;
    Put(Role, role == Captain ? Translate("PlayerCardDetails/Role_Captain")
              : role == AlternateCaptain || role == AlternateCaptain2
                  ? Translate("PlayerCardDetails/Role_AlternateCaptain")
                  : std::string());
    if (RoleObject) RoleObject->SetActive(role != None);

    Put(PlayingPosition, PositionShortName(card->Position));
    const std::pair<const TextRef*, int> numbers[] = {{&ShirtNumber, card->ShirtNumber},
                                                      {&Speed, card->Speed},
                                                      {&Stamina, card->Stamina},
                                                      {&Control, card->Control},
                                                      {&Passing, card->Passing},
                                                      {&Shooting, card->Shooting},
                                                      {&Checking, card->Checking},
                                                      {&SaveHigh, card->SavingHigh},
                                                      {&SaveLow, card->SavingLow},
                                                      {&Agility, card->Agility},
                                                      {&Played, card->Played},
                                                      {&Goals, card->Goals},
                                                      {&Assists, card->Assists},
                                                      {&Points, card->Points()},
                                                      {&Wins, card->Wins},
                                                      {&Losses, card->Losses},
                                                      {&Shutouts, card->Shutouts}};
    for (const auto& [text, value] : numbers) PutNumber(*text, value);

    // The Bronze threshold matches the test for unlimited contracts above: a card that shows the
    // infinity sign is never marked as out of contract. Exactly 0 counts, as negative means
    // unlimited.
    const bool outOfContract = PlayerCard::GameModeUsesContracts() &&
                               card->RarityType() >= Card::Rarity::Bronze && card->Contracts == 0;
    // Injury is tested first, so a card that is both injured and out of contract takes the injury
    // colour. White puts the images back when a healthy card follows a marked one.
    const Engine::Color status = injured         ? InjuredColour
                                 : outOfContract ? OutOfContractColour
                                                 : Engine::kWhite;
    for (const ImageRef& image : StatusColourImages) {
        if (image) image->Color = status;
    }
    for (const ObjectRef& marker : StatusMarkers) {
        if (marker) marker->SetActive(injured || outOfContract);
    }
    // While the animation is off, these objects are left as they are, not hidden.
    if (_newPlayerAnimationEnabled) {
        for (const ObjectRef& object : NewPlayerObjects) {
            if (object) object->SetActive(card->JustAdded);
        }
    }
    RefreshThumbnail(forceCacheThumbnail);
}

// Drops the card and its portrait but leaves the texts and colours standing. Clearing the id makes
// a portrait still on its way fail the comparison in RequestThumbnail's callback.
void PlayerCardView::Forget() {
    _card = nullptr;
    SetThumbnail(nullptr);
    _thumbnailFor = 0;
}

void PlayerCardView::SetCardRarity(const PlayerCard& card) {
    for (const ImageRef& image : CardColour) {
        if (image) image->Color = card.GetRarityUIColour();
    }
    for (const TextRef& text : TextColour) {
        if (text) text->Color = card.GetRarityUIContrastColour();
    }
    // Both arrays are indexed by the rarity's numeric value, so their order has to follow the
    // enum's and the two must stay in step with each other.
    const std::array sets{&InitialObjects, &CommonObjects, &BronzeObjects,
                          &SilverObjects,  &GoldObjects,   &LegendaryObjects};
    const std::array colours{InitialColor, CommonColor, BronzeColor,
                             SilverColor,  GoldColor,   LegendaryColor};
    const auto rarity = static_cast<std::size_t>(card.RarityType());
    // The other sets are switched off before the card's own is switched on. An object shared by
    // two sets therefore ends up shown; the other order could hide it again.
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (i == rarity) continue;
        for (const ObjectRef& object : *sets[i]) {
            if (object) object->SetActive(false);
        }
    }
    // A rarity beyond the arrays leaves every set hidden and RarityColour at its earlier value,
    // which the texts below then take.
    if (rarity < sets.size()) {
        for (const ObjectRef& object : *sets[rarity]) {
            if (object) object->SetActive(true);
        }
        RarityColour = colours[rarity];
    }
    for (const TextRef& text : RecolourText) {
        if (text) text->Color = RarityColour;
    }
}

// Makes the card answer the rotate event, or stop doing so. The new-player flag set here is not
// applied until the next SetPlayer.
void PlayerCardView::SetAnimationEnabled(bool enable) {
    _newPlayerAnimationEnabled = enable;
    if (enable) {
        // Removing before adding keeps a single subscription when this is called twice with true;
        // otherwise one event would call RotateCard twice.
        TeamManagement::OnRotateButtonEvent().Remove(this);
        TeamManagement::OnRotateButtonEvent().Add(this, &PlayerCardView::RotateCard);
        _animator = Object().GetComponent<Engine::Animator>();
    } else {
        if (_animator) TeamManagement::OnRotateButtonEvent().Remove(this);
        _animator = nullptr;
    }
}

// Looks only at whether the object and its parents are active. A card scrolled out of its list
// still counts as shown; IsInsideViewport tells that apart.
bool PlayerCardView::IsShownOnScreen() const {
    return Object().IsActiveInHierarchy();
}

void PlayerCardView::RotateCard(bool toAttributes) {
    // The wish is recorded before the early return, so a card that cannot turn now is put on the
    // right face by Update later, without the turning motion.
    _wantFaceUp = !toAttributes;
    Engine::Log::Info(std::string("Should be face ") + (toAttributes ? "down" : "up"));
    if (!_animator || !IsShownOnScreen()) return;
    _animator->SetEnabled(true);
    // Cards answering the same event turn at slightly different speeds, up to a tenth slower or
    // faster than normal.
    _animator->speed = Engine::Random::Range(0.9f, 1.1f);
    // A card still turning the other way turns back from where it is.
    const Engine::AnimatorStateInfo state = _animator->CurrentState();
    const bool turning = state.IsName(kTurnToAttributes) || state.IsName(kTurnToPlayer);
    // The clamp matters for a finished turn, whose time may run past 1: it gives t = 1 and the
    // opposite turn starts at 0. A turn 0.3 of the way through starts the opposite one at 0.7.
    const float t = turning ? std::clamp(state.normalizedTime, 0.0f, 1.0f) : 0.0f;
    _animator->Play(toAttributes ? kTurnToAttributes : kTurnToPlayer, t > 0 ? 1 - t : 0);
    _faceUp = _wantFaceUp;
}

// Plays the turn from its end, at normalized time 1, so the face appears at once. Update uses it
// to catch up, whereas RotateCard plays the motion.
void PlayerCardView::ShowFace(bool front) {
    if (!_animator || !IsShownOnScreen()) return;
    _animator->SetEnabled(true);
    _animator->Play(front ? kTurnToPlayer : kTurnToAttributes, 1);
    _faceUp = front;
}

bool PlayerCardView::IsInsideViewport() {
    // The search through the parents is made once, even if it finds nothing, so a card moved into
    // another list later keeps its first answer.
    if (!_viewportLookedUp) {
        _viewportLookedUp = true;
        if (auto* scroll = Object().GetComponentInParent<Engine::UI::ScrollView>())
            _viewport = &scroll->Viewport();
    }
    // Outside a scroll view, every card counts as in view.
    if (!_viewport) return true;
    auto corners = [](Engine::UI::RectTransform& rect) {
        const Engine::UI::Box box = rect.Rect();
        return std::pair{rect.LocalToScreen(box.Min), rect.LocalToScreen(box.Max)};
    };
    const auto [min, max] = corners(Engine::UI::RectTransform::Of(Object()));
    const auto [viewMin, viewMax] = corners(*_viewport);
    // The boxes must truly overlap; touching edges do not count. With a view from x = 0 to 300, a
    // card from 300 to 400 is outside and one from 299 is inside, provided they also overlap in
    // height.
    return max.x > viewMin.x && min.x < viewMax.x && max.y > viewMin.y && min.y < viewMax.y;
}

void PlayerCardView::Update() {
    // A card without a turning animator has only the one face to show.
    if (_wantFaceUp != _faceUp && _animator) {
        Engine::Log::Info(std::string("Update: should be face ") + (_wantFaceUp ? "up" : "down") +
                          " but apparently isn't");
        ShowFace(_wantFaceUp);
    }
    // Once laid out, a card of a scrolling list that is in view asks for its portrait.
    if (_thumbnailDeferred && std::exchange(_laidOut, true) && IsInsideViewport()) {
        _thumbnailDeferred = false;
        RequestThumbnail();
    }
    // An animator that has finished its turn rests: a screen of cards would otherwise pose them
    // all in every frame.
    if (_animator && _animator->IsEnabled() && _animator->CurrentState().normalizedTime >= 1) {
        // Advancing by no time comes before disabling, so the end of the turn is evaluated while
        // the animator still runs. RotateCard and ShowFace enable it again before they play.
        _animator->Advance(0);
        _animator->SetEnabled(false);
    }
}

// Looks the cache up by name at most once; if none is found, later calls return null without
// searching again.
HockeyBase::PlayerThumbnailsCache* PlayerCardView::ThumbnailCache() {
    if (!_cacheLookedUp && !_thumbnailCache) {
        _cacheLookedUp = true;
        _thumbnailCache = HockeyBase::PlayerThumbnailsCache::GetCache(ThumbnailCacheName);
    }
    return _thumbnailCache.Get();
}

// The card owns the handle it is given: the one before is disposed of unless it is the same one,
// which would otherwise be lost while still in use. Without a sprite the face object is hidden, so
// no blank image shows.
void PlayerCardView::SetThumbnail(HockeyBase::PlayerThumbnailsCache::Handle thumbnail) {
    if (_thumbnail && _thumbnail != thumbnail) _thumbnail->Dispose();
    _thumbnail = std::move(thumbnail);
    if (!PlayerFace) return;
    PlayerFace->PreserveAspect = true;
    PlayerFace->Sprite = _thumbnail ? _thumbnail->Sprite() : Engine::UI::Sprite();
    PlayerFace->Object().SetActive(static_cast<bool>(PlayerFace->Sprite));
}

void PlayerCardView::RefreshThumbnail(bool forceCache) {
    // An inactive card loads nothing unless forced, as OnEnable will ask again when it appears.
    if (!_card || !PlayerFace || (!IsActiveAndEnabled() && !forceCache)) return;
    // Called for its side effect of finding _viewport, which the next test reads; the result is
    // not needed.
    IsInsideViewport();
    // Inside a list the request is left to Update, since the card may not have its final place
    // yet. Forcing skips the wait and asks at once, in view or not.
    if (!forceCache && _viewport) {
        _thumbnailDeferred = true;
        _laidOut = false;
        return;
    }
    RequestThumbnail();
}

// Tells that a visible card still lacks its portrait, not that one is on its way: it stays true
// when RequestThumbnail had to give up, for instance without a cache.
bool PlayerCardView::AwaitsPortrait() {
    return _card && PlayerFace && IsActiveAndEnabled() && !_thumbnail && IsInsideViewport();
}

void PlayerCardView::RequestThumbnail() {
    HockeyBase::PlayerThumbnailsCache* cache = ThumbnailCache();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!cache || !manager || !manager->GetFranchise().OriginalSource) return;
    const TeamList& source = *manager->GetFranchise().OriginalSource;
    const auto player = _card->GetOriginalPlayer(source);
    if (!player) return;
    const int wanted = HockeyBase::PlayerThumbnailsCache::GetCacheID(*player);
    // The id is set when asking, not on arrival, so a matching id alone does not prove that the
    // portrait is here; both are tested, and a missing one is asked for again.
    if (_thumbnail && wanted == _thumbnailFor) return;
    // Set before the call, so the callback's comparison holds even if the cache answers at once.
    _thumbnailFor = wanted;
    const auto team = _card->GetOriginalTeam(&source);
    cache->GetThumbnail(player, team ? team->HomeKit() : nullptr, ThumbnailWidth.GetValue(),
                        ThumbnailHeight.GetValue(),
                        [self = Engine::Ref(this),
                         wanted](const HockeyBase::PlayerThumbnailsCache::Handle& portrait) {
                            // The card may be gone or may show someone else by now. If id 12 was
                            // asked for and then 15, the portrait for 12 is disposed of here, as
                            // nobody else would take it. The id is compared only after self is
                            // known to exist.
                            if (!self || self->_thumbnailFor != wanted) {
                                if (portrait) portrait->Dispose();
                                return;
                            }
                            self->SetThumbnail(portrait);
                        });
}

// Makes up for the portrait given up in OnDisable, and for a SetPlayer made while the card was
// inactive.
void PlayerCardView::OnEnable() {
    if (_card) RefreshThumbnail(false);
}

// A hidden card holds no portrait. Resetting the id turns away one that arrives afterwards, and
// clearing the deferral stops an old request from resuming; OnEnable starts afresh.
void PlayerCardView::OnDisable() {
    SetThumbnail(nullptr);
    _thumbnailFor = 0;
    _thumbnailDeferred = false;
}

// The rotate event was given this object's pointer, so it has to be removed before the card goes,
// or the event would call into a destroyed one. The portrait is disposed of here too.
void PlayerCardView::OnDestroy() {
    TeamManagement::OnRotateButtonEvent().Remove(this);
    _animator = nullptr;
    _thumbnailCache = nullptr;
    SetThumbnail(nullptr);
}

}  // namespace Club
