#pragma once

#include <string>

namespace Club {

/// The store as the club's screens send the user to it. The economy's store answers.
class IStoreFront {
public:
    virtual ~IStoreFront() = default;

    /// Opens at the tab, by its number, once it is shown, and tells the analytics of the visit and
    /// where it came from.
    virtual void ExpectVisit(int tab, const std::string& from) = 0;
};

}  // namespace Club
