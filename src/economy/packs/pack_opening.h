#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/cards/card.h"
#include "economy/packs/pack.h"
#include "economy/packs/pack_escrow.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "online/metrics.h"
#include "sdk/economy/currency.h"

namespace Club {
class PlayerCard;
class PlayerCardView;
}  // namespace Club

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CardItem;
class CurrencyReceivedPopup;

/// Where every pack the user gets is drawn, given and shown: a swipe tears the wrapper, the top
/// slides off, the cards spread to their places and turn one after another, and a tap closes it.
/// The cards are the user's before the first frame is drawn; the show only tells of them.
class PackOpening : public Engine::Component {
public:
    enum class State { Wrapped, Tearing, SpreadingCards, RevealingCards, CardsRevealed, Finished };

    struct CurrencyCardInfo {
        std::string Currency;  ///< the kind's name, as "Cash"
        std::string NameKey, DesciptionKey, CardImage;
    };

    Engine::Ref<CurrencyReceivedPopup> ReceivedPopup;
    Engine::Ref<Engine::SceneObject> PackContainer, PackTearTop, PackBottom, ButtonContainer,
        CardsContainer, CardTargetGroup, AddPlayersButton, Finger;
    Engine::Ref<Engine::UI::Image> PackTopRenderer, PackBottomRenderer, PackTopStripe,
        PackBottomStripe;
    std::string CardContainerPrefab, CardTargetPrefab, GenericCardPrefab;
    /// Bursts put on a card as it is revealed: on every card, and also on cash and on pucks.
    std::string CardParticlesGeneric, CardParticlesCash, CardParticlesPucks;
    Engine::Ref<Engine::Animator> PackAnimator, ParticleAnimator, FingerAnimator;
    Engine::Ref<Engine::UI::Text> TapOrSwipeMessage;
    /// Says what a Club pack is for, over the club's first one.
    Engine::Ref<Engine::SceneObject> ClubPackIntroPopup;
    std::vector<std::string> RarityI2Name;
    std::vector<CurrencyCardInfo> CurrencyCardSettings;
    /// Raised as the screen closes.
    Engine::Event<> PackOpeningCompleteEvent;

    std::string PackTearStateName = "PackTear", TearParticleStateName = "PackOpeningParticle";
    std::string PacketSlideOffStateName = "PackSlideOff",
                SlideParticleStateName = "PackSlideParticle";
    std::string CardStartStateName = "InitialFlipped", CardRevealStateName = "RevealFlip";
    std::string CardSlideOffStateName = "SlideOff";
    /// By rarity. Without any, revealed cards play no rarity state, and the screen never finishes.
    std::map<Club::Card::Rarity, std::string> CardRarityStateName;
    std::string FingerTapStateName = "Tap", FingerPointStateName = "Point";
    /// Canvas units a card moves towards its place in a frame, and how near counts as there.
    float SpreadStep = 60, SpreadArrival = 0.3f;
    float RevealInterval = 0.25f;
    /// The rip, a card turning over, and one flourish for each rarity as the rarity states go.
    Engine::Ref<Engine::AudioSource> Sound;
    std::shared_ptr<Engine::AudioClip> TearSound, FlipSound, BoughtSound;
    std::map<Club::Card::Rarity, std::shared_ptr<Engine::AudioClip>> RaritySounds;

    /// Draws a pack, gives it to the user and shows it. Nothing is shown if there is no such pack.
    void OpenPack(Pack::PackType packType, int tier, Online::Metrics::PackSource source,
                  std::optional<std::vector<Tolvane::Economy::Currency::CurrencyPair>>
                      awardCurrencies = std::nullopt);
    /// Draws a pack and gives it to the user, to be shown once the screen is switched on. False if
    /// there is no such pack.
    bool GivePack(Pack::PackType packType, int tier, Online::Metrics::PackSource source);
    /// Shown once the screen closes.
    void KeepAwardCurrencies(std::vector<Tolvane::Economy::Currency::CurrencyPair> currencies) {
        _awardCurrencies = std::move(currencies);
    }
    /// Shows a pack that has already been given, or is given before the screen is switched on. Its
    /// currencies show in the balances as their cards turn, and whatever is left once all are
    /// shown.
    void SetPack(std::shared_ptr<Pack> pack);

    void ButtonPressed();
    /// The wrapper tears once enough of it has been swiped.
    void TearSegment(int amount);
    void TearCardPack();
    void AddPlayersButtonPressed();
    void OnTutorialShow();
    void OnTutorialClosed();

    // From the animations.
    void EventTearFinished();
    void EventSlideFinished();
    void EventCardFlipOnEdge(CardItem& card);
    void EventCardRevealed(CardItem& card);
    void EventCardRarityAnimFinished(CardItem& card);

    State CurrentState() const { return _state; }
    float StateTime() const { return _stateTimer; }
    const std::shared_ptr<Pack>& ShownPack() const { return _rewardPack; }
    const std::vector<Engine::Ref<CardItem>>& Cards() const { return _cardItems; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Enter(State state);
    void EnterWrapped();
    void EnterFinished();
    /// Names what opens the pack, or closes the screen, on the device in use.
    void ShowHint();
    /// Whether the swiping finger shows: on the wrapped pack, when a touch is the way to open it.
    bool FingerWanted() const;
    void CreateCard(int index, const std::shared_ptr<Club::Card>& card);
    Engine::Routine MoveCard(int index);
    void ClearCards();
    void ApplyPackLook();

    static constexpr int _tearSegments = 6;
    State _state = State::Wrapped;
    std::string _hintTerm;
    float _stateTimer = 0;
    std::shared_ptr<Pack> _rewardPack;
    int _movedCards = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> _cardContainers, _cardTargets;
    std::vector<Engine::Ref<CardItem>> _cardItems;
    std::optional<std::vector<Tolvane::Economy::Currency::CurrencyPair>> _awardCurrencies;
    PackEscrow _unshown;
};

/// The part of the wrapper that a finger drags across.
class TearStrip : public Engine::Component,
                  public Engine::UI::DragHandler,
                  public Engine::UI::PressHandler {
public:
    float SwipeSegmentWidth = 50;  ///< screen pixels
    Engine::Ref<PackOpening> Opening;

    void OnDrag(const Engine::UI::PointerEvent& event) override;
    /// A tap tears it too.
    void OnPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    void OnEnable() override;

    float _mSwipeCurrent = 0;
    int _mTornSegments = 0;
};

/// Passes the wrapper's animation events to the screen above it.
class PackTearEventHandler : public Engine::Component {
public:
    void EventTearFinished();
    void EventSlideFinished();
};

/// One card of an opened pack: its face, its back, and the events of its turning.
class CardItem : public Engine::Component {
public:
    int Index = 0;
    Engine::Ref<Engine::SceneObject> CardInsert, PlayerFace, Back;
    Engine::Ref<Engine::UI::Text> CardText, CardItemText, CardAmount;
    Engine::Ref<Engine::UI::Image> CardImage, RarityColour1, RarityColour2;
    Engine::Ref<Engine::Animator> CardAnimator;
    /// The club's card view, for a player.
    Engine::Ref<Club::PlayerCardView> PlayerView;

    std::shared_ptr<Club::Card> Shown;

    /// Fills the face; it stays hidden until the card turns.
    void ShowPlayer(Club::PlayerCard& card);
    void EventCardFlipOnEdge();
    void EventCardRevealed();
    void EventRarityAnimFinished();
    void EventShrinkToCorner() {}
    void EventShrinkToCornerFinished() {}
    void EventExpandFromCorner() {}
    void EventSlideOffFinished() {}

private:
    PackOpening* Screen() const;
};

/// Rocks a card gently, by frames.
class CardSineWobble : public Engine::Component {
public:
    float SpeedX = 0.03f, SpeedY = 0.07f, AmplitudeX = 5, AmplitudeY = 2.25f;

private:
    void Update() override;

    float _x = 0, _y = 0;
};

}  // namespace Economy
