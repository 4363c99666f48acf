#pragma once

#include <string>

namespace Club {

/// A team as far as a competition knows it: the club's own, one of the database, or a mode's.
class ITeamData {
public:
    virtual ~ITeamData() = default;

    virtual int GetTeamId() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace Club
