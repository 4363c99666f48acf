#pragma once

#include <memory>

#include "engine/core/answered.h"

namespace Tolvane::Economy {
class Currency;
}  // namespace Tolvane::Economy

namespace HockeyBase {

/// The currencies in which a match pays its rewards. The economy answers; with no economy, as in
/// a match that the tools start, there are none.
class RewardCurrencies : public Engine::Answered<RewardCurrencies> {
public:
    using Currency = std::shared_ptr<Tolvane::Economy::Currency>;

    virtual ~RewardCurrencies() = default;

    virtual Currency Cash() const { return nullptr; }
    /// What the online league, the play-offs and the winter games pay in.
    virtual Currency Contracts() const { return nullptr; }
};

}  // namespace HockeyBase
