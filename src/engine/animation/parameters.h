#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct TypeInfo;

class Node;

enum class ParameterKind { Trigger, Bool, Int, Float };

/// The parameters that a graph declares. An animator keeps the value of each as a float.
class ParameterTable {
public:
    void Read(const Node& declarations);

    /// -1 if there is none.
    int Find(int nameHash) const {
        const auto found = _indexByHash.find(nameHash);
        return found == _indexByHash.end() ? -1 : found->second;
    }
    int Require(std::string_view name, const Node& where) const;
    /// A value of an integer parameter by the name of an enumerator of one of the enumerations
    /// that the graph gave it: "ChasePuck", or "Enumeration.Name" where two have the name.
    float NamedValue(int parameter, std::string_view name, const Node& where) const;
    ParameterKind KindOf(int index) const { return _kinds[index]; }
    const std::vector<float>& Defaults() const { return _defaults; }

private:
    void Declare(const Node& name, ParameterKind kind);

    std::unordered_map<int, int> _indexByHash;
    std::unordered_map<int, std::vector<const TypeInfo*>> _namingEnums;
    std::vector<ParameterKind> _kinds;
    std::vector<float> _defaults;
};

/// Tests of parameters, such as "Pass and not Blocked or Mode == 3". An empty one holds.
class Condition {
public:
    static Condition Read(const Node& text, const ParameterTable& parameters);

    enum class Outcome { Fails, Holds, ConsumedTrigger };
    /// Resets the triggers of the first alternative that holds.
    Outcome Consume(std::span<float> values) const {
        // Most conditions are a single test, and a graph tries dozens of them in every frame.
        if (_tests.size() != 1) return ConsumeAlternatives(values);
        const Test& test = _tests.front();
        if (!test.Passes(values[test.parameter])) return Outcome::Fails;
        if (!test.consumes) return Outcome::Holds;
        values[test.parameter] = 0;
        return Outcome::ConsumedTrigger;
    }

private:
    /// The results of a comparison that a test accepts.
    enum Accepts : unsigned char { kLess = 1, kEqual = 2, kGreater = 4 };
    struct Test {
        int parameter;
        float value;
        unsigned char accepts;
        bool consumes;
        bool endsAlternative;

        bool Passes(float given) const {
            return (accepts & (given < value ? kLess : given == value ? kEqual : kGreater)) != 0;
        }
    };

    Outcome ConsumeAlternatives(std::span<float> values) const;

    std::vector<Test> _tests;
};

}  // namespace Engine
