/*
 * Runs a pack from its draw to the closing of the screen, as a state machine moved on partly by
 * input and partly by animation events. GivePack draws, reports and applies the pack, and SetPack
 * puts it in escrow and builds its cards, so the user owns the contents before any animation runs.
 * From there the path is Wrapped, Tearing, SpreadingCards, RevealingCards, Finished, and the
 * handlers that move it on test the state first, so a late or repeated event does nothing.
 * TearStrip, PackTearEventHandler and CardItem sit lower in the scene and pass swipes and
 * animation events up to the PackOpening above them. The escrow in _unshown holds back currencies
 * until their cards turn, and _movedCards counts cards in two different phases.
 */
#include "economy/packs/pack_opening.h"

#include <cmath>
#include <map>

#include "club/cards/player_card.h"
#include "club/decks/franchise_squad.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/online_league.h"
#include "club/screens/player_card_view.h"
#include "controls/input/control_wording.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/pack_events.h"
#include "economy/packs/pack_metrics.h"
#include "economy/store/currency_received_popup.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

using Online::Metrics;

namespace Economy {

using Club::Card;
using Club::CurrencyCard;
using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using WexmoorGameControls::TutorialEvents;

using State = PackOpening::State;

// Each string is separate from the C++ identifier beside it, so renaming a member does not rename
// its entry here.
ENGINE_TYPE(PackOpening::CurrencyCardInfo)
    .Field("Currency", &PackOpening::CurrencyCardInfo::Currency)
    .Field("NameKey", &PackOpening::CurrencyCardInfo::NameKey)
    .Field("DesciptionKey", &PackOpening::CurrencyCardInfo::DesciptionKey)
    .Field("CardImage", &PackOpening::CurrencyCardInfo::CardImage);

// PackBottom and TapOrSwipeMessage are used below without a null test, unlike the optional parts,
// which go through Show, Play or an explicit check. Keep them marked as required.
ENGINE_TYPE(PackOpening, Engine::Component)
    .Method("ButtonPressed", &PackOpening::ButtonPressed)
    .Method("TearCardPack", &PackOpening::TearCardPack)
    .Method("AddPlayersButtonPressed", &PackOpening::AddPlayersButtonPressed)
    .Field("ReceivedPopup", &PackOpening::ReceivedPopup)
    .Field("PackContainer", &PackOpening::PackContainer, Engine::kRequired)
    .Field("PackTearTop", &PackOpening::PackTearTop, Engine::kRequired)
    .Field("PackBottom", &PackOpening::PackBottom, Engine::kRequired)
    .Field("ButtonContainer", &PackOpening::ButtonContainer, Engine::kRequired)
    .Field("CardsContainer", &PackOpening::CardsContainer, Engine::kRequired)
    .Field("CardTargetGroup", &PackOpening::CardTargetGroup, Engine::kRequired)
    .Field("AddPlayersButton", &PackOpening::AddPlayersButton)
    .Field("Finger", &PackOpening::Finger)
    .Field("PackTopRenderer", &PackOpening::PackTopRenderer)
    .Field("PackBottomRenderer", &PackOpening::PackBottomRenderer)
    .Field("PackTopStripe", &PackOpening::PackTopStripe)
    .Field("PackBottomStripe", &PackOpening::PackBottomStripe)
    .Field("CardContainerPrefab", &PackOpening::CardContainerPrefab)
    .Field("CardTargetPrefab", &PackOpening::CardTargetPrefab)
    .Field("GenericCardPrefab", &PackOpening::GenericCardPrefab)
    .Field("PackAnimator", &PackOpening::PackAnimator, Engine::kRequired)
    .Field("ParticleAnimator", &PackOpening::ParticleAnimator)
    .Field("FingerAnimator", &PackOpening::FingerAnimator)
    .Field("TapOrSwipeMessage", &PackOpening::TapOrSwipeMessage, Engine::kRequired)
    .Field("ClubPackIntroPopup", &PackOpening::ClubPackIntroPopup)
    .Field("RarityI2Name", &PackOpening::RarityI2Name)
    .Field("CurrencyCardSettings", &PackOpening::CurrencyCardSettings)
    .Field("PackTearStateName", &PackOpening::PackTearStateName)
    .Field("CardParticlesGeneric", &PackOpening::CardParticlesGeneric)
    .Field("CardParticlesCash", &PackOpening::CardParticlesCash)
    .Field("CardParticlesPucks", &PackOpening::CardParticlesPucks)
    .Field("Sound", &PackOpening::Sound)
    .Field("TearSound", &PackOpening::TearSound)
    .Field("FlipSound", &PackOpening::FlipSound)
    .Field("BoughtSound", &PackOpening::BoughtSound)
    .Field("RaritySounds", &PackOpening::RaritySounds)
    .Field("TearParticleStateName", &PackOpening::TearParticleStateName)
    .Field("PacketSlideOffStateName", &PackOpening::PacketSlideOffStateName)
    .Field("SlideParticleStateName", &PackOpening::SlideParticleStateName)
    .Field("CardStartStateName", &PackOpening::CardStartStateName)
    .Field("CardRevealStateName", &PackOpening::CardRevealStateName)
    .Field("CardSlideOffStateName", &PackOpening::CardSlideOffStateName)
    .Field("CardRarityStateName", &PackOpening::CardRarityStateName)
    .Field("FingerTapStateName", &PackOpening::FingerTapStateName)
    .Field("FingerPointStateName", &PackOpening::FingerPointStateName)
    .Field("SpreadStep", &PackOpening::SpreadStep)
    .Field("SpreadArrival", &PackOpening::SpreadArrival)
    .Field("RevealInterval", &PackOpening::RevealInterval);

ENGINE_TYPE(TearStrip, Engine::Component)
    .Field("SwipeSegmentWidth", &TearStrip::SwipeSegmentWidth)
    .Field("Opening", &TearStrip::Opening);

ENGINE_TYPE(PackTearEventHandler, Engine::Component)
    .Method("EventTearFinished", &PackTearEventHandler::EventTearFinished)
    .Method("EventSlideFinished", &PackTearEventHandler::EventSlideFinished);

ENGINE_TYPE(CardItem, Engine::Component)
    .Method("EventCardFlipOnEdge", &CardItem::EventCardFlipOnEdge)
    .Method("EventCardRevealed", &CardItem::EventCardRevealed)
    .Method("EventRarityAnimFinished", &CardItem::EventRarityAnimFinished)
    .Method("EventShrinkToCorner", &CardItem::EventShrinkToCorner)
    .Method("EventShrinkToCornerFinished", &CardItem::EventShrinkToCornerFinished)
    .Method("EventExpandFromCorner", &CardItem::EventExpandFromCorner)
    .Method("EventSlideOffFinished", &CardItem::EventSlideOffFinished)
    .Field("Index", &CardItem::Index)
    .Field("CardInsert", &CardItem::CardInsert)
    .Field("PlayerFace", &CardItem::PlayerFace)
    .Field("Back", &CardItem::Back)
    .Field("CardText", &CardItem::CardText)
    .Field("CardItemText", &CardItem::CardItemText)
    .Field("CardAmount", &CardItem::CardAmount)
    .Field("CardImage", &CardItem::CardImage)
    .Field("RarityColour1", &CardItem::RarityColour1)
    .Field("RarityColour2", &CardItem::RarityColour2)
    .Field("CardAnimator", &CardItem::CardAnimator)
    .Field("PlayerView", &CardItem::PlayerView);

ENGINE_TYPE(CardSineWobble, Engine::Component)
    .Field("SpeedX", &CardSineWobble::SpeedX)
    .Field("SpeedY", &CardSineWobble::SpeedY)
    .Field("AmplitudeX", &CardSineWobble::AmplitudeX)
    .Field("AmplitudeY", &CardSineWobble::AmplitudeY);

namespace {

// Accepts an empty reference, so a screen laid out without an optional part, such as the finger or
// the intro popup, runs through the same code.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An empty state name switches that animation off without touching the callers.
void Play(const Engine::Ref<Engine::Animator>& animator, const std::string& state) {
    if (animator && !state.empty()) animator->Play(state);
}

void Play(const Engine::Ref<Engine::AudioSource>& source,
          const std::shared_ptr<Engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// The pack is given before the object is switched on, so OnEnable already finds the cards built.
// The bought sound comes last, once the screen is active.
void PackOpening::OpenPack(
    Pack::PackType packType, int tier, Metrics::PackSource source,
    std::optional<std::vector<Tolvane::Economy::Currency::CurrencyPair>> awardCurrencies) {
    // Assigned only when the caller passes a list, so one stored earlier through
    // KeepAwardCurrencies is not wiped by the default argument.
    if (awardCurrencies) _awardCurrencies = std::move(awardCurrencies);
    if (!GivePack(packType, tier, source)) return;
    Object().SetActive(true);
    if (source == Metrics::PackSource::Bought) Play(Sound, BoughtSound);
}

bool PackOpening::GivePack(Pack::PackType packType, int tier, Metrics::PackSource source) {
    const std::shared_ptr<Pack> pack = Pack::GenerateCardPack(packType, tier);
    // Leaves before anything is reported or changed, so a failed draw counts as no pack in the
    // metrics and keeps the pack shown before.
    if (!pack) return false;
    PackMetrics::PackReceived(packType, source, tier);
    PackMetrics::PackOpened(*pack, source);
    PackEvents::Opened()(*pack, source);
    // SetPack enters the amounts in the escrow before Apply pays them out. Hold is then called
    // again after Apply, because the first call ran before the pack's currencies had been given.
    SetPack(pack);
    pack->Apply();
    _unshown.Hold();
    return true;
}

void PackOpening::SetPack(std::shared_ptr<Pack> pack) {
    _rewardPack = std::move(pack);
    // Frees what is still held for the previous pack, so that its amounts do not mix with the new
    // ones.
    _unshown.ReleaseAll();
    // Currency comes both from the pack itself and from its currency cards, and both are entered.
    // A pack with Cash 500 and a Cash card of 200 enters 700: turning the card releases 200, and
    // the other 500 waits for EnterFinished.
    _unshown.Add(CurrencyCard::CurrencyType::Cash, _rewardPack->Cash);
    _unshown.Add(CurrencyCard::CurrencyType::Pucks, _rewardPack->Pucks);
    for (const auto& card : _rewardPack->Cards) {
        if (const auto* money = dynamic_cast<const CurrencyCard*>(card.get()))
            _unshown.Add(money->Currency, money->Amount);
    }
    _unshown.Hold();
    EnterWrapped();
    bool firstClubPack = false;
    if (_rewardPack->Type == Pack::PackType::Club) {
        Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
        // The result of AddEvent tells whether this is the club's first Club pack, and the club is
        // saved at once so that the intro is not repeated. For other packs firstClubPack stays
        // false, and the Show below hides an intro left over from before.
        firstClubPack = club.Tutorials().AddEvent(TutorialEvents::kClubPackOpened);
        if (firstClubPack) club.Save();
    }
    Show(ClubPackIntroPopup, firstClubPack);
}

// Every state change goes through here so that StateTime counts from the start of the current
// state.
void PackOpening::Enter(State state) {
    _state = state;
    _stateTimer = 0;
}

void PackOpening::ShowHint() {
    using WexmoorGameControls::ControlDevice;
    // Anything short of Finished counts as wrapped, but Update asks for the hint just in Wrapped
    // and Finished, so the wording does not change in the middle of the animations.
    const bool wrapped = _state != State::Finished;
    std::string term;
    switch (WexmoorGameControls::CurrentControlDevice()) {
        case ControlDevice::Keyboard:
            term = wrapped ? "Generic/KeysToOpen" : "Generic/KeysToContinue";
            break;
        case ControlDevice::Pad:
            term = wrapped ? "Generic/PadToOpen" : "Generic/PadToContinue";
            break;
        case ControlDevice::Touch:
            term = wrapped ? "Generic/SwipeToOpen" : "Generic/TapToContinue";
            break;
    }
    // Update calls this every frame while the screen waits, so the text and the finger are touched
    // only when the term differs from the last one set.
    if (term == _hintTerm) return;
    _hintTerm = term;
    TapOrSwipeMessage->SetTerm(term);
    // The finger shows the swipe, so it goes with a hint that names a key or a button, and comes
    // back with a touch; a lesson over the pack keeps both hidden.
    if (_state == State::Wrapped && TapOrSwipeMessage->Object().IsActiveSelf())
        Show(Finger, FingerWanted());
}

bool PackOpening::FingerWanted() const {
    return _state == State::Wrapped &&
           WexmoorGameControls::CurrentControlDevice() == WexmoorGameControls::ControlDevice::Touch;
}

// The state is set first because ShowHint and FingerWanted read it. Old cards are cleared before
// new ones are made, so that containers, targets and items start again from index 0.
void PackOpening::EnterWrapped() {
    Enter(State::Wrapped);
    ClearCards();
    Show(PackTearTop, true);
    Show(PackContainer, true);
    ShowHint();
    TapOrSwipeMessage->Object().SetActive(true);
    // The slide-off animation belongs to the previous showing, so the lower half of the wrapper is
    // put back at the origin for this one.
    if (auto* bottom = PackBottom->GetComponent<Engine::UI::RectTransform>()) bottom->Position = {};
    Show(ButtonContainer, true);
    _movedCards = 0;
    Show(AddPlayersButton, false);
    for (int index = 0; index < std::ssize(_rewardPack->Cards); ++index)
        CreateCard(index, _rewardPack->Cards[index]);
    Show(Finger, FingerWanted());
    ApplyPackLook();
}

void PackOpening::ApplyPackLook() {
    // OnEnable calls this too, and the screen may be switched on before it has a pack.
    if (!_rewardPack) return;
    const PackLook look = PackLookOf(_rewardPack->Type);
    for (Engine::UI::Image* wrapper : {PackTopRenderer.Get(), PackBottomRenderer.Get()}) {
        if (wrapper) wrapper->Color = look.Wrapper;
    }
    for (Engine::UI::Image* stripe : {PackTopStripe.Get(), PackBottomStripe.Get()}) {
        if (stripe) stripe->Color = look.Stripe;
    }
}

// Builds three things for a card: a container that moves, a target that marks its place in the
// layout, and the card itself inside the container. MoveCard pairs container and target by index,
// so both lists must grow together.
void PackOpening::CreateCard(int index, const std::shared_ptr<Card>& card) {
    Engine::SceneObject& container = Engine::Instantiate(CardContainerPrefab, CardsContainer);
    // Each new container goes in front of its siblings, so the first card of the pack ends up last
    // among them.
    container.SetSiblingIndex(0);
    Engine::SceneObject& target = Engine::Instantiate(CardTargetPrefab, CardTargetGroup);
    _cardContainers.emplace_back(&container);
    _cardTargets.emplace_back(&target);

    Engine::SceneObject& object = Engine::Instantiate(GenericCardPrefab, &container);
    auto* item = object.GetComponent<CardItem>();
    if (!item) {
        Engine::Log::Error("The card template {} has no CardItem", GenericCardPrefab);
        return;
    }
    item->Index = index;
    item->Shown = card;
    if (const auto* money = dynamic_cast<const CurrencyCard*>(card.get())) {
        const std::string currency = Engine::NameOf(money->Currency);
        // The plain currency name is a fallback. A matching row in CurrencyCardSettings replaces
        // it with a localised term chosen by the amount, and with no matching row the plain name
        // stays.
        if (item->CardText) item->CardText->SetValue(currency);
        if (item->CardAmount) item->CardAmount->SetValue(Engine::FormatNumber(money->Amount, "N0"));
        for (const CurrencyCardInfo& settings : CurrencyCardSettings) {
            if (settings.Currency != currency) continue;
            if (item->CardText)
                item->CardText->SetTerm(
                    EconomyController::CurrencyNameTerm(settings.NameKey, money->Amount));
            if (item->CardItemText) item->CardItemText->SetTerm(settings.DesciptionKey);
            if (item->CardImage)
                item->CardImage->Sprite = Engine::UI::Sprite::Find(settings.CardImage);
        }
    } else if (auto* player = dynamic_cast<PlayerCard*>(card.get())) {
        item->ShowPlayer(*player);
    }
    for (Engine::UI::Image* band : {item->RarityColour1.Get(), item->RarityColour2.Get()}) {
        if (band) band->Color = card->GetRarityUIColour();
    }
    _cardItems.emplace_back(item);
    object.SetActive(true);
}

// The cards are children of their containers, so destroying the containers and the targets is
// enough, and the item references are simply dropped.
void PackOpening::ClearCards() {
    for (const auto& container : _cardContainers) Engine::Destroy(container.Get());
    for (const auto& target : _cardTargets) Engine::Destroy(target.Get());
    _cardContainers.clear();
    _cardTargets.clear();
    _cardItems.clear();
}

void PackOpening::OnEnable() {
    // A pack handed over before it was given is held in full by now.
    _unshown.Hold();
    ApplyPackLook();
    // OpenPack builds the cards while the object may still be off, so their starting pose is
    // played here, once the screen is on.
    for (const auto& card : _cardItems) {
        if (card) Play(card->CardAnimator, CardStartStateName);
    }
    Show(Finger, FingerWanted());
    Play(FingerAnimator, FingerPointStateName);
}

// Releases whatever is still held, so closing the screen early does not leave currency missing
// from the balances. The cards are gone after this, and showing a pack again takes a new SetPack.
void PackOpening::OnDisable() {
    ClearCards();
    _unshown.ReleaseAll();
    if (_awardCurrencies && !_awardCurrencies->empty() && ReceivedPopup) {
        ReceivedPopup->Show(*_awardCurrencies);
    }
    // Cleared whether or not the popup was shown, so a list is offered for one closing and does
    // not turn up after the next pack.
    _awardCurrencies.reset();
}

void PackOpening::Update() {
    // Unscaled time keeps the timer running when the game's time is slowed or paused.
    _stateTimer += Engine::Time::UnscaledDelta();
    if (Engine::Input::KeyDown(Engine::Key::Escape)) ButtonPressed();
    // The hint follows the hands: a pad picked up while the pack waits is named at once.
    if (_state == State::Wrapped || _state == State::Finished) ShowHint();
    // The cards report their arrival by raising _movedCards in MoveCard. Once all are in place the
    // counter goes back to 0, since EventCardRarityAnimFinished uses it again for the cards that
    // have finished their reveal.
    if (_state == State::SpreadingCards && _movedCards >= std::ssize(_cardTargets)) {
        Enter(State::RevealingCards);
        _movedCards = 0;
        for (int index = 0; index < std::ssize(_cardItems); ++index) {
            // The routine takes its data as parameters and captures nothing: a coroutine copies
            // its parameters into its own frame, while captures would die with this temporary
            // lambda. With RevealInterval at 0.25, cards 0, 1 and 2 turn after 0, 0.25 and 0.5
            // seconds. The card is tested after the wait because ClearCards may have destroyed it
            // meanwhile.
            StartRoutine([](Engine::Ref<CardItem> card, float delay,
                            std::string state) -> Engine::Routine {
                co_await Engine::WaitForRealSeconds(delay);
                if (card) Play(card->CardAnimator, state);
            }(_cardItems[index], static_cast<float>(index) * RevealInterval, CardRevealStateName));
        }
    }
}

// Moves a card a fixed distance each frame until it is within SpreadArrival of its target. With a
// step of 60 and a gap of 150 the gap shrinks to 90, then 30, and then the card is set right on
// the target, as a full step would overshoot. The target is read afresh each frame, so a layout
// change on the way is followed.
Engine::Routine PackOpening::MoveCard(int index) {
    const Engine::Ref<Engine::SceneObject> container = _cardContainers[index];
    const Engine::Ref<Engine::SceneObject> target = _cardTargets[index];
    while (container && target) {
        const Engine::Vector3 from = container->Position(), to = target->Position();
        const Engine::Vector3 gap = to - from;
        const float distance = Engine::Length(gap);
        if (distance <= SpreadArrival) break;
        container->SetPosition(distance <= SpreadStep ? to : from + gap * (SpreadStep / distance));
        co_await Engine::NextFrame();
    }
    // Reached also when the container or the target has been destroyed, so a card that vanishes
    // does not hold up the count.
    ++_movedCards;
}

// Serves the button, a tap on the wrapper and Escape alike. It closes a finished screen and tears
// a wrapped pack, and in the states between it does nothing, so an impatient press cannot skip or
// restart an animation.
void PackOpening::ButtonPressed() {
    if (_state == State::Finished) {
        Object().SetActive(false);
        PackOpeningCompleteEvent();
    } else if (_state == State::Wrapped) {
        TearCardPack();
    }
}

// The amount is the total torn so far, not the part added since the last call, so a fast swipe
// that jumps from 4 to 7 segments still passes the limit of 6.
void PackOpening::TearSegment(int amount) {
    if (amount >= _tearSegments && _state == State::Wrapped) TearCardPack();
}

// The state changes before any animation starts, so a second call from the same drag, or a press
// in the same frame, is turned away by the test above it.
void PackOpening::TearCardPack() {
    if (_state != State::Wrapped) return;
    Enter(State::Tearing);
    Show(ButtonContainer, false);
    Show(PackContainer, true);
    Show(Finger, false);
    Play(PackAnimator, PackTearStateName);
    Play(ParticleAnimator, TearParticleStateName);
    Play(Sound, TearSound);
}

// First of two steps within Tearing: the torn top is hidden and the rest of the wrapper slides
// off. The state stays as it is until EventSlideFinished, which expects it.
void PackOpening::EventTearFinished() {
    if (_state != State::Tearing) return;
    Show(PackTearTop, false);
    Play(PackAnimator, PacketSlideOffStateName);
    Play(ParticleAnimator, SlideParticleStateName);
}

void PackOpening::EventSlideFinished() {
    if (_state != State::Tearing) return;
    Show(PackContainer, false);
    Enter(State::SpreadingCards);
    // Each card needs its place laid out before it can head there.
    Engine::UI::ForceUpdateCanvases();
    // The state is already SpreadingCards here, so Update can pick up the arrivals as the routines
    // count them.
    for (int index = 0; index < std::ssize(_cardContainers); ++index) StartRoutine(MoveCard(index));
}

// Called when the card is seen edge-on, so the swap from back to face is not noticed. A player
// card without a PlayerFace falls back to the plain insert. A currency card's amount is let into
// the balance at this moment, as its face comes up.
void PackOpening::EventCardFlipOnEdge(CardItem& card) {
    const bool isPlayer = card.PlayerFace && dynamic_cast<const PlayerCard*>(card.Shown.get());
    Show(card.CardInsert, !isPlayer);
    Show(card.PlayerFace, isPlayer);
    Show(card.Back, false);
    Play(Sound, FlipSound);
    if (const auto* money = dynamic_cast<const CurrencyCard*>(card.Shown.get()))
        _unshown.Release(money->Currency, money->Amount);
}

void PackOpening::EventCardRevealed(CardItem& card) {
    if (CardRarityStateName.empty() || !card.Shown) return;
    const Club::Card::Rarity rarity = card.Shown->RarityType();
    // The rarity animation set off here is what later raises EventCardRarityAnimFinished, and so
    // what brings the screen to Finished. A rarity missing from the map plays no state.
    if (const auto state = CardRarityStateName.find(rarity); state != CardRarityStateName.end())
        Play(card.CardAnimator, state->second);
    if (const auto sound = RaritySounds.find(rarity); sound != RaritySounds.end())
        Play(Sound, sound->second);
    // The copy becomes a child of the card, so it goes away with it in ClearCards, and index 0
    // puts it before the card's other children.
    const auto burst = [&card](const std::string& particles) {
        if (particles.empty()) return;
        Engine::SceneObject& copy = Engine::Instantiate(particles, &card.Object());
        copy.SetSiblingIndex(0);
        copy.SetActive(true);
    };
    burst(CardParticlesGeneric);
    if (const auto* money = dynamic_cast<const CurrencyCard*>(card.Shown.get())) {
        if (money->Currency == CurrencyCard::CurrencyType::Cash) burst(CardParticlesCash);
        if (money->Currency == CurrencyCard::CurrencyType::Pucks) burst(CardParticlesPucks);
    }
}

void PackOpening::EventCardRarityAnimFinished(CardItem&) {
    if (_state != State::RevealingCards) return;
    // The screen finishes on the last card to end its rarity animation, whichever that is: with
    // five cards, on the fifth call.
    if (++_movedCards >= std::ssize(_cardTargets)) EnterFinished();
}

void PackOpening::EnterFinished() {
    Enter(State::Finished);
    // Frees what no card stood for, such as the pack's own Cash and Pucks.
    _unshown.ReleaseAll();
    ShowHint();
    Show(ButtonContainer, true);
    if (!AddPlayersButton) return;
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    bool shown = true;
    // Hides the button for a single pack: the event is recorded and saved here, so the next pack
    // fails this test and may show it. The squad test below runs separately, so the event is
    // recorded even when the cards would have hidden the button anyway.
    if (club.Tutorials().HasEventFired(TutorialEvents::kInitialPackGiven) &&
        !club.Tutorials().HasEventFired(TutorialEvents::kCardPackShowAddPlayers)) {
        Engine::Log::Info(
            "Hide Add to Squad button because showAddPlayers is not set (ie. we "
            "think it's the first-time flow)");
        club.Tutorials().AddEvent(TutorialEvents::kCardPackShowAddPlayers);
        club.Save();
        shown = false;
    }
    if (!club.PackHasPlayersGoodEnoughForSquad(_rewardPack->Cards)) {
        Engine::Log::Info(
            "Hide Add to Squad button because the pack does not have players good "
            "enough");
        shown = false;
    }
    Show(AddPlayersButton, shown);
}

void PackOpening::AddPlayersButtonPressed() {
    // Raw pointers are enough here, because _rewardPack keeps sharing ownership of the cards while
    // they are used.
    std::vector<PlayerCard*> players;
    for (const auto& card :
         _rewardPack ? _rewardPack->Cards : std::vector<std::shared_ptr<Card>>{}) {
        if (auto* player = dynamic_cast<PlayerCard*>(card.get())) players.push_back(player);
    }
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        bool placed = false;
        // The call stands to the left of the || so that it runs for every player. The other way
        // round, the first player placed would stop the rest from being tried.
        for (PlayerCard* player : players)
            placed = manager->AddPlayerToSquadIfBetter(*player) || placed;
        // Averages are worked out before the change is announced, so listeners find them up to
        // date, and the club is saved only if somebody was placed.
        if (placed) {
            Franchise& club = manager->GetFranchise();
            club.Squad().RecalculateAverages();
            manager->AnnounceSquadChange();
            club.Save();
        }
    }
    // The online league gets the same players whatever the club's own squad made of them. The
    // press that follows closes the screen, as the button belongs to the Finished state.
    Club::OnlineLeague::Answer().AddPlayersIfBetter(players);
    ButtonPressed();
}

// Hiding the message also tells ShowHint that a lesson is open, as it checks whether the message
// is active before bringing the finger back. OnTutorialClosed undoes both.
void PackOpening::OnTutorialShow() {
    if (_state != State::Wrapped) return;
    Show(Finger, false);
    TapOrSwipeMessage->Object().SetActive(false);
}

void PackOpening::OnTutorialClosed() {
    if (_state != State::Wrapped) return;
    Show(Finger, FingerWanted());
    TapOrSwipeMessage->Object().SetActive(true);
}

void TearStrip::OnEnable() {
    _mSwipeCurrent = 0;
    _mTornSegments = 0;
    if (!Opening) Opening = Object().GetComponentInParent<PackOpening>();
}

void TearStrip::OnDrag(const Engine::UI::PointerEvent& event) {
    // Adds up sideways travel in either direction, so rubbing back and forth tears as well as one
    // long swipe. At 50 pixels a segment, moves of +180 and -130 make 310, which is 6 segments and
    // enough to tear. The sum carries over between drags until the strip is enabled again.
    _mSwipeCurrent += std::abs(event.Delta.x);
    _mTornSegments = static_cast<int>(_mSwipeCurrent / SwipeSegmentWidth);
    if (_mTornSegments > 0 && Opening) Opening->TearSegment(_mTornSegments);
}

void TearStrip::OnPointerClick(const Engine::UI::PointerEvent& event) {
    // A click that ends a drag is ignored, so a swipe too short to tear the wrapper does not open
    // it as a tap would.
    if (Opening && !event.IsDragging) Opening->ButtonPressed();
}

void PackTearEventHandler::EventTearFinished() {
    if (auto* screen = Object().GetComponentInParent<PackOpening>()) screen->EventTearFinished();
}

void PackTearEventHandler::EventSlideFinished() {
    if (auto* screen = Object().GetComponentInParent<PackOpening>()) screen->EventSlideFinished();
}

// Looked up through the parents on each event, so a card needs no link to its screen. With no
// screen above it the result is null and the event is dropped.
PackOpening* CardItem::Screen() const {
    return Object().GetComponentInParent<PackOpening>();
}

void CardItem::ShowPlayer(PlayerCard& card) {
    if (!PlayerView) return;
    PlayerView->SetPlayer(&card);
    if (PlayerFace) PlayerFace->SetActive(false);
}

void CardItem::EventCardFlipOnEdge() {
    if (PackOpening* screen = Screen()) screen->EventCardFlipOnEdge(*this);
}

void CardItem::EventCardRevealed() {
    if (PackOpening* screen = Screen()) screen->EventCardRevealed(*this);
}

void CardItem::EventRarityAnimFinished() {
    if (PackOpening* screen = Screen()) screen->EventCardRarityAnimFinished(*this);
}

// Both angles follow a sine whose phase grows by a fixed step each frame. At the default speeds X
// swings 5 degrees either way in about 209 frames (2π / 0.03) and Y 2.25 degrees in about 90, and
// the unequal periods keep the motion from looking like a simple loop.
void CardSineWobble::Update() {
    _x += SpeedX;
    _y += SpeedY;
    Object().SetLocalRotation(
        Engine::FromEuler(std::sin(_x) * AmplitudeX, std::sin(_y) * AmplitudeY, 0));
}

}  // namespace Economy
