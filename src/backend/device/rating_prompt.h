#pragma once

#include <optional>
#include <string>

#include "backend/core/context.h"

namespace Backend {

/// Decides when to ask for a rating, by counts that are kept across runs.
class RatingPrompt {
public:
    struct Rules {
        std::string supportEmail;
        int32_t dismissalsUntilOff = 0;
        int32_t installFirstTime = 0, install = 0, updateFirstTime = 0, update = 0;  ///< events
    };

    explicit RatingPrompt(Context& context) : _context(context) {}

    /// Returns whether the prompt is due. It never is without rules, or after a review.
    bool RaiseSignificantEvent();
    bool HasShown() const;
    void Dismiss();
    void Review();

    std::optional<Rules> rules;

private:
    Context& _context;
};

}  // namespace Backend
