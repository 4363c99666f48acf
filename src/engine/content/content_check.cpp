/*
 * Gathers faults in a report by loading all that the content index lists and noting what is
 * thrown. CheckContent goes through the languages, the script order and the files, then looks for
 * unset required fields in the scenes and templates that did load, and ends with the steps that
 * ContentCheck objects have registered. Each load runs in its own Try, so one bad file does not
 * hide the faults of the next.
 */
#include "engine/content/content_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_index.h"
#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/template_library.h"
#include "engine/text/localization.h"

namespace Engine {
namespace {

std::vector<void (*)(ContentReport&)>& AddedChecks() {
    // Local to the function, so that it exists by the time a ContentCheck in another source file
    // registers during static initialization, whose order across files is not fixed.
    static std::vector<void (*)(ContentReport&)> checks;
    return checks;
}

// Kinds other than Ref and Shared never count as unfilled, so kRequired has no effect on a number,
// for example.
bool IsUnfilled(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Ref) return !static_cast<const UntypedRef*>(value)->Exists();
    return type.kind == TypeKind::Shared && !type.getShared(value);
}

void CheckRequiredFields(const ResourceFile& file, const SceneObject& root, ContentReport& report) {
    for (const Component* component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        const TypedValue described = Describe(*component);
        described.type->ForEachField(described.address, [&](const FieldInfo& field, void* value) {
            if (!(field.flags & kRequired) || !IsUnfilled(*field.type, value)) return;
            report.Add(fmt::format("{}: {}.{} on {} is not set", file.path.string(),
                                   described.type->name, field.name, component->Object().Path()));
        });
    }
}

/// The root of a scene or template; null for other files.
SceneObject* LoadFile(const ResourceFile& file) {
    ContentIndex& index = ContentIndex::Get();
    const auto kind = index.KindOf(file);
    if (kind == DocumentKind::Scene) return &TemplateLibrary::Get().BuildScene(file.name);
    if (kind == DocumentKind::Template) return Resources::LoadTemplate(file.name);
    // The loaded asset is dropped; the call is made for what it throws.
    if (kind == DocumentKind::Asset)
        Resources::Load(ReadTypeName((*index.Document(file))["type"]), file.name);
    return nullptr;
}

void CheckScriptOrder() {
    const auto file = Resources::FindFile("engine/script_order", ".yaml");
    if (!file) return;
    for (const Node& entry : (*ContentIndex::Get().Document(*file))["order"].Entries())
        ReadTypeName(entry.KeyNode());
}

}  // namespace

void ContentReport::Try(const std::function<void()>& step) {
    try {
        // What the step added before it threw stays in the report.
        step();
    } catch (const std::exception& failure) {
        Add(failure.what());
    }
}

void ContentReport::Add(std::string fault) {
    // A faulty file fails again in every file that uses it.
    if (std::ranges::count(_faults, fault) == 0) _faults.push_back(std::move(fault));
}

ContentCheck::ContentCheck(void (*check)(ContentReport&)) {
    AddedChecks().push_back(check);
}

ContentReport CheckContent() {
    ContentReport report;
    for (const std::string& language : Localization::Languages()) {
        report.Try([&] { Localization::SetLanguage(language); });
    }
    // The loop leaves the last language set, and the files below are to load under a fixed one.
    report.Try([] { Localization::SetLanguage("en"); });
    report.Try(&CheckScriptOrder);

    // Kept until every file has had its turn, so that IsBuiltOn is asked after all the loading.
    std::vector<std::pair<ResourceFile, SceneObject*>> roots;
    for (const ResourceFile& file : ContentIndex::Get().Files()) {
        report.Try([&] {
            if (SceneObject* root = LoadFile(file)) roots.emplace_back(file, root);
        });
    }
    // What others build on may leave fields for them to fill.
    for (const auto& [file, root] : roots) {
        if (!TemplateLibrary::Get().IsBuiltOn(file)) CheckRequiredFields(file, *root, report);
    }
    for (const auto check : AddedChecks()) report.Try([&] { check(report); });
    return report;
}

}  // namespace Engine
