// Saves and uploaded teams. Seed the corpus with tests/engine/serial/samples and any saved club.

#include "club/decks/transferable_deck.h"
#include "club/franchise.h"
#include "engine/serial/nrbf.h"

using Club::Franchise;
using Club::TransferableDeck;

namespace {

template <class Root>
void TryAs(std::span<const std::uint8_t> bytes) {
    try {
        Engine::ToNrbf(*Engine::FromNrbf<Root>(bytes));
    } catch (const Engine::NrbfError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TryAs<TransferableDeck>({data, size});
    TryAs<Franchise::SaveData>({data, size});
    return 0;
}
