#pragma once

#include <vector>

#include "backend/economy/ledger.h"

namespace Backend {

/// The offers of the current period, highest priority first. They follow from the period alone, so
/// they are the same after a restart and on every device.
std::vector<const OfferDefinition*> CurrentOffers(const Ledger& ledger);
bool HasReachedLimit(const Ledger& ledger, const OfferDefinition& offer);
/// Counts a purchase. False if the offer is of another period or sold out.
bool TakeOffer(Ledger& ledger, const OfferDefinition& offer, int64_t period);

int32_t SalePrice(const Catalogue& catalogue, const FlashSaleDefinition& sale);
bool CanBeOffered(const Ledger& ledger, const FlashSaleDefinition& sale, bool overrideDependency);
/// Of the group's sales that can be offered, the first with the highest priority.
const FlashSaleDefinition* PreferredSale(const Ledger& ledger, const std::string& group,
                                         bool overrideDependency);

}  // namespace Backend
