// hockey-lab figures: contact sheets of the players, built and drawn as a match would.

#include <map>

#include "engine/animation/animator.h"
#include "engine/content/formats/model_file.h"
#include "engine/content/resources.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/window.h"
#include "engine/render/assets/material.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_target.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text/world_text.h"
#include "lab/verb.h"
#include "match/teams/kit_data.h"
#include "players/player_data.h"
#include "presentation/characters/player_generator.h"

namespace Lab {
namespace {

using Engine::SceneObject;
using HockeyBase::KitData;
using HockeyBase::PlayerAppearance;

// Frames in a row of the sheet, and also the number of colour pairs in `SampleKit`. The sheets
// that fill whole rows loop in multiples of it, so a sheet that takes another number of shots
// shifts the rows after it.
constexpr int kColumns = 8;

struct Settings {
    std::string role = "skater";
    std::vector<std::string> clips;
    int cell = 240;
    float bearing = 40.0f;
};

/// Where the camera stands: its bearing from the way he faces, and how much it takes in.
struct Shot {
    // In degrees; 0 looks him in the face. `viewHeight` is how much of the scene, from bottom to
    // top, fills the frame at the point aimed at.
    float bearing = 0.0f;
    float aimHeight = 1.0f;
    float viewHeight = 2.7f;
    float pitch = 12.0f;
};

// Two strips for each pair of colours: the colours repeat after eight, while the first digit of
// the name changes. Index 0 gives kit_001, 7 gives kit_008, 8 gives kit_101 with the colours of 0,
// and 16 is kit_001 again.
KitData SampleKit(int index) {
    constexpr unsigned kColours[kColumns][2] = {
        {0xC8202F, 0x14213D}, {0x1746A2, 0xFFC233}, {0x0E7A4B, 0xF2C14E}, {0x16181D, 0xF26A1B},
        {0x5B2C8F, 0x2EC4B6}, {0xF26A1B, 0x16181D}, {0x0F8B9E, 0x14213D}, {0xFFC233, 0x7A1626}};
    const auto& colours = kColours[index % kColumns];
    return {fmt::format("kit_{}0{}", index / kColumns % 2, index % kColumns + 1), true,
            Engine::Color::FromHex(colours[0]), Engine::Color::FromHex(colours[1])};
}

/// Runs through the heads, beards, haircuts and tones at different paces.
PlayerAppearance SampleAppearance(int index) {
    PlayerAppearance looks;
    looks.FaceType = static_cast<PlayerAppearance::ModelGroup>(index % 4 == 3);
    // The extra index / 4 moves the heads on by one every four figures. Without it each figure of
    // the second face type, at 3, 7 and 11, would get head 3; with it they get 3, 0 and 1.
    looks.HeadModel = (index + index / 4) % 4;
    looks.HairStyle = (index + 2) % 5;
    looks.FacialHair = static_cast<PlayerAppearance::FacialHairType>(index % 3);
    // The number of hair colours depends on the face type, so `FaceType` has to be set before
    // this.
    looks.HairColour = index / 2 % PlayerAppearance::GetHairColours(looks.FaceType);
    looks.SkinToneOverlay = index / 3 % 4;
    return looks;
}

class Studio {
public:
    // Keeps a reference to the settings, which must outlive the studio. The camera is looked up
    // inside the set, so `_set` has to stay declared before `_camera`.
    explicit Studio(const Settings& settings)
        : _settings(settings),
          _set(Engine::Instantiate("characters/studio")),
          _camera(*_set.GetComponentInChildren<Engine::Camera>()),
          _generator(*Engine::Instantiate("characters/" + settings.role + "_generator")
                          .GetComponent<HockeyBase::PlayerGenerator>()) {
        _camera.Target = std::make_shared<Engine::RenderTarget>(settings.cell, settings.cell, 4);
    }

    // Lets a sheet change what the generator puts on; a change shows from the next `Dress` on.
    HockeyBase::PlayerGenerator& Generator() const { return _generator; }

    // Builds a new figure in place of the last one. The new one has no pose yet, so `Pose` comes
    // between this and `Shoot`.
    void Dress(const KitData& kit, const PlayerAppearance& looks) {
        HockeyBase::PlayerData data;
        data.Appearance = looks;
        if (_settings.role == "goalie") data.position = HockeyBase::PlayerPosition::Goalie;
        // Colours a copy of the material, so that one figure's kit does not carry over to the next
        // through the loaded resource.
        const auto coloured = [&](std::string name) {
            auto material =
                Engine::Resources::Require<Engine::Material>("characters/materials/" + name)
                    ->Copy();
            // `ApplyTo` may put the kit's picture on the material. That is wanted for the kit
            // alone, so pads and mask get their own picture back afterwards.
            const auto picture = material->MainTexture();
            kit.ApplyTo(*material);
            if (name != "kit") material->SetMainTexture(picture);
            // There is no team sheet here, so the number is 27 from the strip of digits.
            material->SetVector("_RemapOffset", Engine::Vector4(0.2f, 0, 0.75f, 0));
            return HockeyBase::MaterialList{material};
        };
        // The old figure has to go at once: no frame is run between shots, and two figures would
        // stand in one picture.
        Engine::DestroyImmediate(_figure.Get());
        _figure = &Engine::Instantiate("characters/studio_" + _settings.role);
        _generator.GenerateAndCombineMeshes(
            *_generator.GenerateDefinition(data, 0, coloured("kit"), coloured("pads"),
                                           coloured("mask")),
            *_figure);
    }

    /// `phase` runs from 0 to 1.
    void Pose(const std::string& clip, float phase) const {
        auto& animator = *_figure->GetComponent<Engine::Animator>();
        // The phase is a share of the clip's length: 0.4 of a clip of 2 seconds samples it at 0.8.
        animator.SampleClip(clip, animator.ClipLength(clip) * phase);
        // The puck belongs to the set and not to the figure, so it is moved to the bone by hand,
        // after the sampling that puts the bone in its place.
        _set.Find("Puck")->SetPosition(_figure->FindDescendant("PuckBone")->Position());
    }

    void Shoot(const Shot& shot, const std::string& caption = {}) {
        // Half the view height over the tangent of half the field of view. At 30 degrees, a view
        // of 2.7 gives 1.35 / 0.268, so the camera stands about 5 units away.
        const float distance =
            shot.viewHeight / 2 / std::tan(_camera.FieldOfView / 2 * Engine::kDegToRad);
        // The half turn makes the camera look back at him, so that a bearing of 0 is his front.
        const Engine::Quaternion facing = Engine::FromEuler(shot.pitch, 180 + shot.bearing, 0);
        // Aims a little ahead of him, in proportion to the view: 0.216 for a height of 2.7.
        const Engine::Vector3 aim(0, shot.aimHeight, 0.08f * shot.viewHeight);
        _camera.Object().SetPose(aim - facing * Engine::kForward * distance, facing);
        // Written for every shot, even when empty, as the text would otherwise keep the caption of
        // the shot before.
        _set.GetComponentInChildren<Engine::UI::WorldText>()->Value = caption;
        _camera.Render();
        _frames.push_back(_camera.Target->ReadPixels());
    }

    Engine::Image Sheet() const {
        const int count = static_cast<int>(_frames.size());
        const int cell = _settings.cell;
        // Rounds the rows up: 9 frames need (9 + 7) / 8 = 2 rows, and at 240 pixels a cell the
        // sheet is 1920 by 480. Frames lie in the order they were shot.
        Engine::Image sheet(kColumns * cell, (count + kColumns - 1) / kColumns * cell);
        for (int i = 0; i < count; ++i)
            sheet.Paste(_frames[i], i % kColumns * cell, i / kColumns * cell);
        return sheet;
    }

private:
    const Settings& _settings;
    SceneObject& _set;
    Engine::Camera& _camera;
    HockeyBase::PlayerGenerator& _generator;
    Engine::Ref<SceneObject> _figure;
    std::vector<Engine::Image> _frames;
};

/// A row for each level of detail.
void Turntable(Studio& studio, const Settings& settings) {
    studio.Dress(SampleKit(1), SampleAppearance(1));
    studio.Pose(settings.clips.empty() ? "Stand" : settings.clips[0], 0);
    for (int level = 0; level < 4; ++level) {
        Engine::Quality().MaximumLodLevel = level;
        // Eight steps of 45 degrees around him. The bearing from the settings plays no part here.
        for (int i = 0; i < kColumns; ++i) studio.Shoot({i * 360.0f / kColumns, 0.85f, 2.15f});
    }
}

/// A row for each clip.
void Clips(Studio& studio, const Settings& settings) {
    std::vector<std::string> names = settings.clips;
    // Without named clips, all those in the role's model file are shown, in the file's order.
    if (names.empty()) {
        const auto file =
            Engine::Resources::FindFile("figures/" + settings.role + "_clips", ".glb");
        for (const auto& clip : Engine::LoadModelFile(file.value().path).Clips)
            names.push_back(clip.Name);
    }
    studio.Dress(SampleKit(0), SampleAppearance(0));
    for (const std::string& name : names) {
        for (int i = 0; i < kColumns; ++i) {
            // Phases run from 0 to 0.875. The end is left out, since in a looping clip it would
            // repeat the first frame.
            studio.Pose(name, static_cast<float>(i) / kColumns);
            studio.Shoot({settings.bearing}, i == 0 ? name : "");
        }
    }
}

/// One frame of each of the named clips.
void Poses(Studio& studio, const Settings& settings) {
    studio.Dress(SampleKit(0), SampleAppearance(0));
    for (const std::string& name : settings.clips) {
        studio.Pose(name, 0.4f);
        studio.Shoot({settings.bearing}, name);
    }
}

void Kits(Studio& studio, const Settings& settings) {
    // Sixteen figures, which is as far as `SampleKit` goes before it repeats itself.
    for (int i = 0; i < 2 * kColumns; ++i) {
        studio.Dress(SampleKit(i), SampleAppearance(i));
        studio.Pose(settings.role == "goalie" ? "Upright" : "MenuIdle", 0);
        studio.Shoot({settings.bearing, 1.0f, 2.2f, 5.0f});
    }
}

/// A row in helmets, then three without.
void Faces(Studio& studio, const Settings& settings) {
    for (int i = 0; i < 4 * kColumns; ++i) {
        // The generator keeps these changes for the rest of the run, so the row in helmets has to
        // come first. They are made before `Dress`, which builds the figure from them.
        if (i == kColumns) {
            std::erase(studio.Generator().KitObjectNames, "helmet");
            studio.Generator().MaskObjectsNames.clear();
            studio.Generator().IgnoreObjects.clear();
        }
        studio.Dress(SampleKit(i), SampleAppearance(i));
        studio.Pose(settings.role == "goalie" ? "Upright" : "Portrait", 0);
        // Four views in turn: a bearing of 40 gives -40, 0, 40 and 80 degrees. The small view
        // height fills the frame with the head.
        studio.Shoot({settings.bearing * static_cast<float>(i % 4 - 1), 1.74f, 0.46f, 2.0f});
    }
}

int Run(int count, char** arguments) {
    const std::map<std::string, void (*)(Studio&, const Settings&)> sheets = {
        {"turntable", Turntable},
        {"clips", Clips},
        {"poses", Poses},
        {"kits", Kits},
        {"faces", Faces}};
    Settings settings;
    std::string sheet, file;
    int quality = Engine::QualitySettings::kLevelCount - 1;
    Engine::CommandLine line("hockey-lab figures", "Draws a contact sheet of the players.");
    line.Option("sheet", sheet, "turntable, clips, poses, kits or faces");
    line.Option("file", file, "the PNG file to write");
    line.Option("clips", settings.clips, "the clips to show");
    line.Option("--role", settings.role, "skater or goalie");
    line.Option("--cell", settings.cell, "pixels along a frame's side");
    line.Option("--bearing", settings.bearing, "degrees from his front to the camera");
    line.Option("--quality", quality, "0 to 3");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    // Checked before the window and the engine start. `main` catches the exception, prints it and
    // returns 1.
    if (!sheets.contains(sheet)) throw std::invalid_argument("there is no sheet called " + sheet);

    // The order matters: locals are destroyed in reverse, so the studio goes before the
    // application, and the application before the folder whose path it was given.
    const Engine::ScratchFolder data;
    const Engine::Window window({.isOffScreen = true});
    const Engine::Application application({data.Path(), Engine::ShippedContentFolders(), 1});
    Engine::Quality().SetLevel(quality);
    Studio studio(settings);
    sheets.at(sheet)(studio, settings);
    studio.Sheet().SavePng(file);
    return 0;
}

const Verb kVerb("figures", "Draws contact sheets of the players and their clips", &Run);

}  // namespace
}  // namespace Lab
