/*
 * Holds one value for each of the four device classes and picks the one that suits the current
 * device, stepping down past empty ones. The class is asked for anew on each call, so a result can
 * change once the device is classed differently.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/type_table.h"
#include "shell/quality/benchmark_classification.h"

namespace WexmoorPackages::AutoQualitySettings {

/// A value that depends on how capable the device is. An empty text, list or reference falls back
/// to the next lower class.
///
///     IntroEmissionRate: {Low: 10, Medium: 20, High: 40, VeryHigh: 60}
template <class T>
struct QualityField {
    T Low{}, Medium{}, High{}, VeryHigh{};

    // The reference points into this field, so it must not outlive it.
    const T& GetValue() const { return GetValueForQuality(CurrentBenchmarkClassification()); }
    const T& GetValueForQuality(BenchmarkClassification quality) const {
        return Variant(GetActualQualityForQuality(quality));
    }

    BenchmarkClassification GetActualQuality() const {
        return GetActualQualityForQuality(CurrentBenchmarkClassification());
    }
    BenchmarkClassification GetActualQualityForQuality(BenchmarkClassification quality) const {
        using Class = BenchmarkClassification;
        // Tries the classes from the top down and skips those above the one asked for. With Low
        // "a", Medium "b" and High empty, asking for High gives Medium. Low is returned unchecked,
        // so the value may still be empty.
        for (const Class lower : {Class::VeryHigh, Class::High, Class::Medium}) {
            if (lower <= quality && IsValid(Variant(lower))) return lower;
        }
        return Class::Low;
    }

    // Numbers have neither test and are always valid, so a variant left at 0 is used as 0.
    static bool IsValid(const T& value) {
        if constexpr (requires { value.empty(); }) return !value.empty();
        if constexpr (requires { value.Exists(); }) return value.Exists();
        return true;
    }

private:
    // The order of the array has to follow the numbering of the classes, from Low at 0 to VeryHigh
    // at 3.
    const T& Variant(BenchmarkClassification quality) const {
        const T* variants[] = {&Low, &Medium, &High, &VeryHigh};
        return *variants[static_cast<int>(quality)];
    }
};

using QualityFieldInt = QualityField<int>;
using QualityFieldFloat = QualityField<float>;
using QualityFieldString = QualityField<std::string>;

/// Describes a further kind: `ENGINE_TABLE(Kind) = QualityFieldTable<Kind>("Kind");`.
template <class Field>
Engine::TableEntry QualityFieldTable(const char* name) {
    return Engine::ClassTable<Field>()
        .Named(name)
        .Field("Low", &Field::Low)
        .Field("Medium", &Field::Medium)
        .Field("High", &Field::High)
        .Field("VeryHigh", &Field::VeryHigh);
}

}  // namespace WexmoorPackages::AutoQualitySettings
