/*
 * Registers the card types under their stored names and turns a card's rarity into colours and a
 * translated name. The three getters go through `LookOf`, so one table decides how a rarity looks.
 */
#include "club/cards/card.h"

#include "engine/core/type_table.h"
#include "engine/text/localization.h"

namespace Club {

ENGINE_ENUM(Card::CardType).StoredAs("Card+CardType").Values({"Player", "Currency"});
ENGINE_ENUM(Card::Rarity)
    .StoredAs("Card+Rarity")
    .Values({"Initial", "Common", "Bronze", "Silver", "Gold", "Legendary"});

ENGINE_ENUM(CurrencyCard::CurrencyType)
    .StoredAs("CurrencyCard+CurrencyType")
    .Values({"Cash", "Pucks", "Arena", "Training", "Medical", "Contracts", "Strategy"});
ENGINE_TYPE(Card)
    .Field("_type", &Card::_type, Engine::kProtected)
    .Field("_rarity", &Card::_rarity, Engine::kProtected);

namespace {

using Engine::Color;

struct RarityLook {
    Color frame, contrast;
    const char* term;
};

// A rarity out of range gives grey and the Common name. The cast makes a negative value very
// large, so the one comparison rejects both ends.
const RarityLook& LookOf(Card::Rarity rarity) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr RarityLook kUnknown{kGrey, kGrey, "PlayerQuality/Common"};
    // Indexed by `Rarity`, so the rows have to keep the enum's order: Gold is 4 and finds the
    // fifth row. Raising `kRarityLevels` without adding a row here would leave a null `term`.
    static constexpr RarityLook kLooks[Card::kRarityLevels] = {
        {Color::FromHex(0x0000FF), Color::FromHex(0xA0FFFF), "PlayerQuality/Common"},
        {Color::FromHex(0x707070), Engine::kWhite, "PlayerQuality/Common"},
        {Color::FromHex(0xCD7F32), Engine::kBlack, "PlayerQuality/Bronze"},
        {Color::FromHex(0xC8C8C8), Engine::kBlack, "PlayerQuality/Silver"},
        {Color::FromHex(0xFFD700), Engine::kBlack, "PlayerQuality/Gold"},
        {Color::FromHex(0xB01376), Engine::kBlack, "PlayerQuality/Legend"},
    };
    const auto index = static_cast<std::size_t>(rarity);
    return index < std::size(kLooks) ? kLooks[index] : kUnknown;
}

}  // namespace

Color Card::GetRarityUIColour() const {
    return LookOf(_rarity).frame;
}

Color Card::GetRarityUIContrastColour() const {
    return LookOf(_rarity).contrast;
}

std::string Card::GetRarityName() const {
    return Engine::Localization::Translate(LookOf(_rarity).term);
}

}  // namespace Club
