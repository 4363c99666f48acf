#pragma once

#include <string>

#include "engine/math/color.h"

namespace Club {

/// Anything that the user collects or that a pack holds.
class Card {
public:
    enum class CardType { Player, Currency };
    /// `Initial` is for the players that a new club starts with; packs never give it.
    enum class Rarity { Initial, Common, Bronze, Silver, Gold, Legendary };
    static constexpr int kRarityLevels = 6;

    Card(CardType type, Rarity rarity) : _type(type), _rarity(rarity) {}
    virtual ~Card() = default;

    CardType Type() const { return _type; }
    Rarity RarityType() const { return _rarity; }
    virtual float GetSortValue() const { return static_cast<float>(_rarity); }

    /// The frame's colour, and that of text drawn on it.
    Engine::Color GetRarityUIColour() const;
    Engine::Color GetRarityUIContrastColour() const;
    std::string GetRarityName() const;

protected:
    template <class>
    friend struct TypeTable;

    CardType _type;
    Rarity _rarity;
};

/// An amount of currency in a pack. It is never stored: opening the pack pays it out.
class CurrencyCard : public Card {
public:
    enum class CurrencyType { Cash, Pucks, Arena, Training, Medical, Contracts, Strategy };
    static constexpr int kCurrencyTypes = 7;

    CurrencyCard(Rarity rarity, CurrencyType currency, int amount)
        : Card(CardType::Currency, rarity), Currency(currency), Amount(amount) {}

    CurrencyType Currency;
    int Amount;

    /// By rarity, then by amount.
    float GetSortValue() const override {
        return Card::GetSortValue() * 100000 + static_cast<float>(Amount);
    }
};

}  // namespace Club
